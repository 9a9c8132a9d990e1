/*
 * Builds the parts of a player's record when they are first asked for, and answers questions about
 * its worlds, plants, accounts and skins. An optional member without a value means the part was
 * not made yet: its accessor fills in the starting content, stores it and returns a reference to
 * it, so later calls see the same object. A part that is present but empty is left as it is. A
 * loaded record has to pass through AfterRead, which restores what the rest relies on: an energy
 * model and plants shared between their lists. The world and plant queries all go through
 * Worlds(), so even a lookup can create the starting world.
 */
#include "state/rules/UserModel.h"

#include "app/rules/AppContext.h"
#include "collection/rules/WarehouseModel.h"
#include "energy/rules/EnergyModel.h"
#include "engine/core/Log.h"
#include "social/rules/SocialTaskOrderSlotModel.h"
#include "social/rules/SystemFriendModel.h"
#include "store/rules/SkinsConfigDatabase.h"
#include "store/rules/SkinsSaleModel.h"
#include "worlds/rules/WorldModel.h"

#include <algorithm>
#include <iterator>
#include <map>

namespace Tavrelo::Game {
namespace {

constexpr const char* STARTING_WORLD_ID = "world_greenbelt";
constexpr int STARTING_ENERGY = 930;
constexpr int STARTING_RUBIES = 20;
constexpr int SOCIAL_ORDER_SLOTS = 6;

// The pairs of world level and plant row that analytics follows, by their bit in UnlockWorldRowFlag.
constexpr std::pair<int, int> UnlockWorldRowList[] = {{2, 2}, {2, 4}, {2, 6}, {3, 2}, {3, 4},
                                                      {3, 6}, {4, 2}, {4, 4}, {4, 6}, {5, 2},
                                                      {5, 4}, {5, 6}, {6, 2}, {6, 4}, {6, 6}};

// The member pointer picks which list to gather, so one loop serves plants and config ids alike.
// Duplicates are kept.
template <typename Item>
std::vector<Item> FromAllWorlds(const std::vector<WorldPtr>& worlds, std::vector<Item> WorldModel::*list) {
    std::vector<Item> items;
    for (const WorldPtr& world : worlds) {
        std::ranges::copy((*world).*list, std::back_inserter(items));
    }
    return items;
}

} // namespace

UserModel::UserModel(std::string id, std::string shortUserId) {
    Id = std::move(id);
    shortId = std::move(shortUserId);
    createdAt = AppContext::UtcNow().ToString();
    m_EnergyModel = std::make_shared<EnergyModel>();
}

void UserModel::AfterRead() {
    // GetEnergyModel() dereferences this pointer without a check, so a record that was read
    // without an energy model needs one here.
    if (!m_EnergyModel) {
        m_EnergyModel = std::make_shared<EnergyModel>();
    }
    SharePlantsById();
}

// The first plant met with a given Id wins, and every later pointer with that Id is redirected to
// it. If plants A and B both have Id "x" and A is met first, try_emplace keeps A and returns it
// for B's place too, and B's own values are dropped from that list.
void UserModel::SharePlantsById() {
    std::map<std::string, PlantPtr> plantsById;
    const auto share = [&](PlantPtr& plant) {
        // Null plants are handled before the map, so empty positions are not merged by Id with
        // real plants.
        plant = PlantModel::IsNullPlantModel(plant) ? PlantModel::NullPlantModel()
                                                    : plantsById.try_emplace(plant->Id, plant).first->second;
    };
    if (m_Worlds) {
        // Null worlds have to go first, since the loops below and the lookup by Id dereference
        // each entry.
        std::erase(*m_Worlds, nullptr);
        // The collection comes first, because its copy is the one that gathers the chips.
        for (const WorldPtr& world : *m_Worlds) {
            std::ranges::for_each(world->VariationPlants, [&](auto& entry) { share(entry.second); });
        }
        for (const WorldPtr& world : *m_Worlds) {
            std::ranges::for_each(world->Plants, share);
            std::ranges::for_each(world->PlantedVariationPlants, [&](auto& entry) { share(entry.second); });
        }
    }
    // The warehouse comes last, so a plant also listed in a world takes the world's object.
    if (m_WarehouseModel) {
        std::ranges::for_each(m_WarehouseModel->Plants, share);
    }
}

int UserModel::GetDaysFromCreate() const {
    const std::optional<DateTime> created = DateTime::Parse(createdAt);
    return created ? (AppContext::UtcNow().ToLocalTime() - created->ToLocalTime()).Days() : -1;
}

bool UserModel::isIAPUser() const {
    return unlockedWorldsCount < 3 || TrackingTotalInPurchaseTimes > 0;
}

// Reads the member directly, because BindedSNSUsers() would create the list and this method is
// const.
bool UserModel::IsSNSUserExisted(const SNSUserModel& user) const {
    return m_BindedSNSUsers && std::ranges::count(*m_BindedSNSUsers, user) > 0;
}

void UserModel::AddSNSUser(const SNSUserModel& user) {
    if (!IsSNSUserExisted(user)) {
        BindedSNSUsers().push_back(user);
    }
    // Checked apart from the account: a second account on the same platform adds a user but no
    // second platform entry.
    if (std::ranges::count(BindedSNSPlantforms(), user.snsPlatform) == 0) {
        BindedSNSPlantforms().push_back(user.snsPlatform);
    }
}

// Taken by value so that a caller may pass an element of BindedSNSUsers() itself; the platform is
// still needed after that element is erased.
void UserModel::RemoveSNSUser(SNSUserModel user) {
    std::erase(BindedSNSUsers(), user);
    std::erase(BindedSNSPlantforms(), user.snsPlatform);
}

// The raised value is also stored, so a saved level of 0 becomes 1 in the record.
int UserModel::UserLevel() {
    userLevel = std::max(userLevel, 1);
    return userLevel;
}

// The starting amounts are given only when there is no purse at all; an existing purse with
// nothing left is not refilled.
CurrencyPropertyModel& UserModel::currencyProperty() {
    if (!m_CurrencyProperty) {
        CurrencyPropertyModel& purse = m_CurrencyProperty.emplace();
        purse[CurrencyType::Energy].Earned = STARTING_ENERGY;
        purse[CurrencyType::Ruby].Earned = STARTING_RUBIES;
        purse[CurrencyType::Purplegem].Earned = 0;
    }
    return *m_CurrencyProperty;
}

VersatileProperties& UserModel::VersatileChips() {
    return m_versatileChips ? *m_versatileChips : m_versatileChips.emplace();
}

WarehouseModel& UserModel::GetWarehouseModel() {
    if (!m_WarehouseModel) {
        m_WarehouseModel = std::make_shared<WarehouseModel>();
    }
    return *m_WarehouseModel;
}

UserModel::List<WorldModel>& UserModel::Worlds() {
    if (!m_Worlds) {
        auto world = std::make_shared<WorldModel>(STARTING_WORLD_ID);
        // The world is in the list before its plants are added, so a call to Worlds() from that
        // step would find it instead of creating another.
        m_Worlds.emplace().push_back(world);
        world->AddStartingPlantConfigIds();
    }
    return *m_Worlds;
}

WorldPtr UserModel::FindWorldForId(const std::string& id) {
    const auto found = std::ranges::find(Worlds(), id, &WorldModel::Id);
    return found == Worlds().end() ? nullptr : *found;
}

void UserModel::MendCurrentWorld() {
    // With an empty list there is nothing to fall back on, and the saved id stays unchanged.
    if (!CurrentWorld() && !Worlds().empty()) {
        Log::Warning("The saved current world \"{}\" is not the player's", m_CurrentWorldId);
        m_CurrentWorldId = Worlds().back()->Id;
    }
}

PlantList UserModel::GetAllPlantsInWorlds() {
    return FromAllWorlds(Worlds(), &WorldModel::Plants);
}

std::vector<std::string> UserModel::AllPossessedPlantConfigs() {
    return FromAllWorlds(Worlds(), &WorldModel::PossessedPlantConfigIds);
}

std::vector<std::string> UserModel::AllLockedPossessedPlantConfigs() {
    return FromAllWorlds(Worlds(), &WorldModel::LockedProssessedPlantConfigIds);
}

// Counts list entries, so a config id held in two worlds counts twice.
int UserModel::GetAllPossessedProcessedPlantsCount() {
    size_t count = 0;
    for (const WorldPtr& world : Worlds()) {
        count += world->PossessedPlantConfigIds.size();
    }
    return static_cast<int>(count);
}

int UserModel::GetAllPossessedAndLockedProcessedPlantsCount() {
    return GetAllPossessedProcessedPlantsCount() + static_cast<int>(AllLockedPossessedPlantConfigs().size());
}

// The pair's position in the list is its bit: {3, 2} is at index 3 and gives 1 << 3 = 8, and an
// unlisted pair gives 0. Since UnlockWorldRowFlag collects these bits, reordering the list would
// change the meaning of flags already set.
std::int64_t UserModel::GetUnlockWorldRowValue(int worldLevel, int row) {
    const auto* found = std::ranges::find(UnlockWorldRowList, std::pair(worldLevel, row));
    return found == std::end(UnlockWorldRowList) ? 0 : std::int64_t{1} << (found - UnlockWorldRowList);
}

bool UserModel::NeedTrackUnlockWorldRow(int worldLevel, int row) const {
    // With a flag of 1, the pair {2, 4} has value 2 and still needs tracking; once added, the flag
    // is 3 and the result is false. An unlisted pair is 0 and never needs it.
    return (GetUnlockWorldRowValue(worldLevel, row) & ~UnlockWorldRowFlag) != 0;
}

void UserModel::AddUnlockWorldRow(int worldLevel, int row) {
    UnlockWorldRowFlag |= GetUnlockWorldRowValue(worldLevel, row);
}

OrderedMap<SkinsType, CurrencyPriceModel>& UserModel::SkinTypesStoredCurrency() {
    if (!m_skinTypesStoredCurrency) {
        auto& stored = m_skinTypesStoredCurrency.emplace();
        stored[SkinsType::AmethystTree] = CurrencyPriceModel(0, 0, 0);
        stored[SkinsType::Zeveradu] = CurrencyPriceModel(0, 0, 0);
    }
    return *m_skinTypesStoredCurrency;
}

OrderedMap<SkinsRef, std::shared_ptr<SkinsSaleModel>>& UserModel::OnSaleSkins() {
    if (!m_onSellCache) {
        auto& sales = m_onSellCache.emplace();
        for (const SkinsRef id : EnumValues<SkinsRef>()) {
            const SkinsConfig* skin = SkinsConfigDatabase::Instance().GetSkinsConfigById(id);
            // Skins without a config and limited ones get no entry, so callers must expect missing
            // ids. The choice is made once and kept with the list.
            if (skin && skin->saleState != SkinSaleState::Limited) {
                sales[id] = std::make_shared<SkinsSaleModel>(SkinsSaleModel{.config = skin});
            }
        }
    }
    return *m_onSellCache;
}

SystemFriendModel& UserModel::GetSystemFriendModel() {
    if (!m_systemFriendModelChange) {
        m_systemFriendModelChange = std::make_shared<SystemFriendModel>();
        // The waiting time starts at the first call, not when the player was created.
        m_systemFriendModelChange->CheckDonatePointTime = AppContext::UtcNow();
        m_systemFriendModelChange->WaitingDonateNeedSeconds =
            SystemFriendDefines::DefaultTimeDonateableSeconds;
    }
    return *m_systemFriendModelChange;
}

UserModel::List<SocialTaskOrderSlotModel>& UserModel::SocialTaskOrderSlotModels() {
    if (!m_socialTaskOrderSlotModels) {
        auto& slots = m_socialTaskOrderSlotModels.emplace();
        for (int index = 0; index < SOCIAL_ORDER_SLOTS; ++index) {
            // This refers to an element inside the vector, so it is used only until the next
            // emplace_back, which may move the elements.
            const auto& slot = slots.emplace_back(std::make_shared<SocialTaskOrderSlotModel>());
            slot->slotIndex = index;
            slot->CheckPointTime = AppContext::UtcNow();
        }
    }
    return *m_socialTaskOrderSlotModels;
}

} // namespace Tavrelo::Game
