/*
 * Turns the server's entries about players into friend records, visit details, residents and
 * orders. The statistics are plain values under "gameData", while worlds, residents and orders are
 * JSON texts inside the answer, which ReadEmbedded parses a second time. Each reader checks what
 * it got and falls back to a default, an empty list or null, so callers need to handle those but
 * no exceptions. FriendData and FriendDetailModel share the template readers, so both must keep
 * the same member names.
 */
#include "social/rules/PlayerEntry.h"

#include "app/rules/AppContext.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Math.h"
#include "framework/LocalizationService.h"
#include "framework/LogUtil.h"
#include "social/rules/SocialTaskOrderDatabase.h"
#include "store/rules/SkinsConfigDatabase.h"
#include "worlds/rules/WorldModel.h"

namespace Tavrelo::Game::PlayerEntry {

namespace {

// A missing level reads as 1 and a missing plant count as 2; the other counts fall back to 0.
template <typename Profile>
void ReadProfile(const Json& gameData, Profile& profile) {
    profile.userLevel = ReadInt(gameData["userLevel"], 1);
    // A name that is there but no text stays empty; only a missing or empty one takes the default.
    const Json& name = gameData["userName"];
    profile.userName = name.StringOr();
    if (name.IsNull() || (name.IsString() && profile.userName.empty())) {
        profile.userName = Tr("setting.account.defualtname");
    }
    profile.userProfileImage = gameData["userProfileImage"].StringOr();
    profile.discoveredPlantsCount = ReadInt(gameData["discoveredPlantsCount"], 2);
    profile.unlockedWorldsCount = ReadInt(gameData["unlockedWorldsCount"]);
    profile.variationCollectCount = ReadInt(gameData["VariationCollectCount"]);
}

// An unreadable date becomes the default DateTime. Local times are turned into UTC, so that dates
// from different players can be compared when friends are sorted.
DateTime ReadLastLogin(const Json& entry) {
    const DateTime date = DateTime::Parse(entry["lastLoginDate"].StringOr()).value_or(DateTime());
    return date.Kind() == DateTimeKind::Local ? date.ToUniversalTime() : date;
}

// Residents and last login stand beside "gameData" in the entry, not in it, so this needs the
// whole entry.
template <typename Profile>
void OnReceiveResidentInfo(const Json& entry, Profile& profile) {
    profile.seedPackInfoV2 = ParseFriendSeedPackModel(entry);
    profile.lastLoginDate = ReadLastLogin(entry);
}

// A record that travels as JSON text inside the answer; empty when it cannot be read.
template <typename Record>
Record ReadEmbedded(const Json& text) {
    try {
        return text.IsString() ? FromJsonText<Record>(text.AsString()) : Record();
    } catch (const JsonError& error) {
        LogUtil::Log(SectionFlags::Social, error.what());
        return Record();
    }
}

// What a donation may pay, as a friend's game writes it: one currency, none of it below 0, and no more rubies
// or purple gems than the donors' table gives for any plant; so that another player's order can neither take
// from the donor nor pay without end in the dearer currencies.
bool IsPossibleDonorReward(const CurrencyPriceModel& price) {
    constexpr int LONGEST_GROWTH_SECONDS = 999999;
    const FinishFriendsOrderAwardConfig* most =
        SocialTaskOrderDatabase::GetDonorAward(LONGEST_GROWTH_SECONDS);
    int paid = 0;
    for (const CurrencyType type : price.enabledCurrencyTypes()) {
        const double amount = price[type];
        const double limit = type == CurrencyType::Energy      ? std::numeric_limits<double>::max()
                             : type == CurrencyType::Ruby      ? most->RubyCount
                             : type == CurrencyType::Purplegem ? most->PurplegemCount
                                                               : 0;
        // Written as a negated range check so that NaN, for which every comparison is false, is
        // refused too. A currency with limit 0 may be present only with the amount 0.
        if (!(amount >= 0 && amount <= limit)) {
            return false;
        }
        paid += amount > 0 ? 1 : 0;
    }
    // A price of 5 energy and 1 ruby counts 2 and is refused; a price of nothing at all counts 0
    // and passes.
    return paid <= 1;
}

bool CanShowSubOrder(const SocialSubOrderPtr& subOrder) {
    return subOrder && subOrder->PlantQuantity > 0 && IsPossibleDonorReward(subOrder->Price) &&
           AppContext::Instance().GetPlantConfigForConfigId(subOrder->PlantConfigId);
}

// The name is compared without regard to case, and the type has to fit as well: a tree skin named
// in the other slot gives the fallback.
SkinsRef ReadSkin(const Json& name, SkinsType type, SkinsRef fallback) {
    for (const SkinsConfig& skin : SkinsConfigDatabase::Instance().skinConfigs()) {
        if (skin.type == type && ToLower(ToString(skin.id)) == ToLower(name.StringOr())) {
            return skin.id;
        }
    }
    return fallback;
}

// Leaves out worlds and plants that this version of the game does not know.
FriendDetailModel::WorldList ReadWorlds(const Json& text) {
    auto worlds = ReadEmbedded<FriendDetailModel::WorldList>(text);
    // Null worlds have to go first, as the loop below uses each one unchecked.
    std::erase_if(worlds, [](const WorldPtr& world) { return !world || !world->GetWorldConfig(); });
    for (const WorldPtr& world : worlds) {
        world->Id = world->ConfigId;
        // Cuts a long list and fills up a short one, so that each cell of the grid has an entry.
        // The added entries are null, so this has to come before the replacement, which gives all
        // empty cells the same null plant.
        world->Plants.resize(AppConstants::WORLD_ROWS * AppConstants::WORLD_COLUMNS);
        std::ranges::replace_if(
            world->Plants, [](const PlantPtr& plant) { return !plant || !plant->GetPlantConfig(); },
            PlantModel::NullPlantModel());
    }
    return worlds;
}

} // namespace

// Whole numbers are taken as they are, fractions are rounded with halves going to the even
// neighbour (2.5 gives 2, 3.5 gives 4), and text such as "12" is parsed. The fallback serves
// whatever is left.
std::int64_t ReadWholeNumber(const Json& value, std::int64_t fallback) {
    if (value.IsInteger()) {
        return value.AsInt64();
    }
    if (value.IsNumber()) {
        return TruncateTo<std::int64_t>(RoundHalfToEven(value.AsDouble()));
    }
    return ParseInt64(value.StringOr()).value_or(fallback);
}

int ReadInt(const Json& value, int fallback) {
    // A double holds every 32-bit integer exactly, so the way through it loses nothing within the
    // range of int.
    return TruncateTo(static_cast<double>(ReadWholeNumber(value, fallback)));
}

FriendData OnReceiveFriendDataMessage(const Json& gameData) {
    FriendData data;
    ReadProfile(gameData, data);
    return data;
}

// The order is not read here, so UnFinishedFriendOrderModels is null in the result.
FriendData ReadFriendData(const Json& entry) {
    FriendData data = OnReceiveFriendDataMessage(entry["gameData"]);
    OnReceiveResidentInfo(entry, data);
    return data;
}

// A missing status stays empty here; ParseFriendSeedPackModel is what turns it into awake.
FriendSeedPackModel ReadResident(const Json& state) {
    return {DateTime::FromUnixMilliseconds(ReadWholeNumber(state["returnTime"])), ReadInt(state["sendTimes"]),
            state["status"].StringOr()};
}

ResidentList ParseFriendSeedPackModel(const Json& entry) {
    const Json states = ReadEmbedded<Json>(entry["socialResidents"]);
    ResidentList residents;
    for (const Json& state : states.GetItems()) {
        if (!state.IsObject()) {
            // One malformed entry discards the whole list. An entry's position tells its world, so
            // skipping the first would hand the resident of world 2 to world 1.
            return {};
        }
        residents.push_back(std::make_shared<FriendSeedPackModel>(ReadResident(state)));
        if (residents.back()->status.empty()) {
            residents.back()->status = FriendSeedPackModel::AwakeStatus;
        }
    }
    return residents;
}

// One unfit part is enough to refuse the whole order, as is having more parts than SubOrderCount.
SocialOrderPtr ReadOrder(const Json& text) {
    const auto order = ReadEmbedded<SocialOrderPtr>(text);
    const bool canShow = order &&
                         std::ssize(order->AllSubOrders()) <= SocialTaskOrderDefines::SubOrderCount &&
                         std::ranges::all_of(order->AllSubOrders(), CanShowSubOrder);
    return canShow ? order : nullptr;
}

// The id comes from the caller, not from the entry. Worlds may end up empty here, which
// FriendDetailModel::Worlds makes up for, and unknown skins become the first of their type.
std::shared_ptr<FriendDetailModel> OnReceiveFriendDetailMessage(const Json& entry,
                                                                const std::string& userId) {
    const Json& gameData = entry["gameData"];
    const auto detail = std::make_shared<FriendDetailModel>();
    detail->userID = userId;
    ReadProfile(gameData, *detail);
    detail->SetWorlds(ReadWorlds(gameData["m_Worlds"]));
    detail->is_collectAllCurrencyButton_Possessed =
        gameData["is_collectAllCurrencyButtonHasProssessed"].BoolOr();
    detail->is_collectPurplegemButton_Possessed = gameData["is_collectPurplegemButton_Possessed"].BoolOr();
    detail->EquipedZavirovaVkin =
        ReadSkin(gameData["EquipedZavirovaVkin"], SkinsType::Zeveradu, SkinsRef::Zeveradu_01);
    detail->EquipedAmethystTreeSkin =
        ReadSkin(gameData["EquipedAmethystTreeSkin"], SkinsType::AmethystTree, SkinsRef::AmethystTree_01);
    OnReceiveResidentInfo(entry, *detail);
    return detail;
}

} // namespace Tavrelo::Game::PlayerEntry
