/*
 * Keeps the current player's owned and worn skins in the user model and derives the generators'
 * totals from them. Ownership lives in one list for each generator; a total adds up one column of
 * the owned skins' configurations and multiplies it by a factor for the number of worlds. The
 * controller itself holds just the two change flags, which equipping raises. Announced limited
 * sales are written into the sale cache after it has been dropped.
 */
#include "store/rules/SkinsController.h"

#include "engine/core/Statics.h"
#include "engine/core/Strings.h"
#include "state/rules/Player.h"
#include "store/rules/SkinsConfigDatabase.h"
#include "store/rules/SkinsSaleModel.h"

namespace Tavrelo::Game {

namespace {

// Gives the list by reference, so adding or erasing an id changes the player's model directly. Any
// type but AmethystTree means the dinosaur's list.
std::vector<SkinsRef>& OwnedSkins(SkinsType type) {
    UserModel& model = Player().GetUserModel();
    return type == SkinsType::AmethystTree ? model.ActivityAmethystSkins() : model.ActivityZavirovaVkins();
}

// The column is a pointer to a member, so one loop serves both the rate and the limit. An id
// without a configuration adds nothing.
CurrencyPriceModel SumOverOwnedSkins(SkinsType type, CurrencyPriceModel SkinsConfig::*column) {
    CurrencyPriceModel sum(0, 0, 0);
    for (const SkinsRef id : OwnedSkins(type)) {
        if (const SkinsConfig* skin = SkinsConfigDatabase::Instance().GetSkinsConfigById(id)) {
            sum = sum + skin->*column;
        }
    }
    return sum;
}

// One world gives index 0 and ten give 9. The rate looks its factor up with at(), which throws
// outside that range, so the player needs at least one world and at most ten.
int SkinFactorIndex() {
    return static_cast<int>(Player().GetUserModel().Worlds().size()) - 1;
}

} // namespace

SkinsController& SkinsController::Instance() {
    return Static<SkinsController>();
}

bool SkinsController::IsNoneSkinActivity() const {
    return IsNoneSkinActivity(SkinsType::Zeveradu) && IsNoneSkinActivity(SkinsType::AmethystTree);
}

bool SkinsController::IsNoneSkinActivity(SkinsType type) const {
    return OwnedSkins(type).empty();
}

bool SkinsController::IsSkinActivity(SkinsRef id) const {
    return std::ranges::count(OwnedSkins(SkinsType::Zeveradu), id) > 0 ||
           std::ranges::count(OwnedSkins(SkinsType::AmethystTree), id) > 0;
}

void SkinsController::ActivateSkin(SkinsRef id, SkinsType type, bool save) {
    std::vector<SkinsRef>& owned = OwnedSkins(type);
    // Without this test a skin delivered twice would stand in the list twice and count twice in
    // the totals.
    if (std::ranges::count(owned, id) == 0) {
        owned.push_back(id);
    }
    if (save) {
        Player().SaveUserModel_DB_All();
    }
}

// Ends ownership only: the field for the equipped skin keeps its value.
void SkinsController::InactivateSkin(SkinsRef id, SkinsType type) {
    std::erase(OwnedSkins(type), id);
    Player().SaveUserModel_DB_All();
}

void SkinsController::ExchangeequippedSkin(SkinsType type, SkinsRef id, bool save) {
    UserModel& model = Player().GetUserModel();
    if (type == SkinsType::Zeveradu) {
        model.EquipedZavirovaVkin = id;
        ZavirovaVkinChanged = true;
    } else {
        model.EquipedAmethystTreeSkin = id;
        AmethystTreeSkinChanged = true;
    }
    if (save) {
        Player().SaveUserModel_DB_All();
    }
}

CurrencyPriceModel SkinsController::GetActivityTotalRate(SkinsType type) const {
    return SumOverOwnedSkins(type, &SkinsConfig::rateInHours) *
           SkinsConfigDatabase::CONVERT_FACTORY.at(SkinFactorIndex());
}

CurrencyPriceModel SkinsController::GetActivityTotalLimit(SkinsType type) const {
    const CurrencyPriceModel* factors = SkinsConfigDatabase::GetStorageLimitFactory(type, SkinFactorIndex());
    return factors ? SumOverOwnedSkins(type, &SkinsConfig::limit) * *factors : CurrencyPriceModel(0, 0, 0);
}

std::string SkinsController::GetAnimatonAsset(SkinsType type, SkinsRef id) {
    // Only the part after the last underscore is used: Zeveradu_04 becomes
    // "zavirovav_04_SkeletonData" and AmethystTree_07 becomes "tree_07_SkeletonData".
    const std::string number = Split(ToString(id), '_').back();
    return fmt::format("{}_{}_SkeletonData", type == SkinsType::Zeveradu ? "zavirovav" : "tree", number);
}

bool SkinsController::IsSkinOnSell(SkinsRef id) const {
    return Player().GetUserModel().OnSaleSkins().contains(id);
}

void SkinsController::RefreshSkinsSaleData() {
    // The next read builds it anew.
    Player().GetUserModel().m_onSellCache.reset();
}

void SkinsController::SetSkinsLimitedSaleMessage(const Json& limitedSales) {
    // Has to come before the loop, since dropping the cache afterwards would lose the sales just
    // entered.
    RefreshSkinsSaleData();
    for (const Json& sale : limitedSales.GetItems()) {
        const std::optional<SkinsRef> id = ParseEnum<SkinsRef>(sale["itemId"].StringOr());
        // An unknown skin name or a missing number skips this entry alone; the rest of the list
        // still counts.
        if (!id || !sale["secsLeft"].IsNumber()) {
            continue;
        }
        // Fractions are cut off, so 90.7 seconds count as 90. If a skin is listed twice, the later
        // entry wins.
        const TimeSpan left = TimeSpan::FromSeconds(std::trunc(sale["secsLeft"].AsDouble()));
        Player().GetUserModel().OnSaleSkins()[*id] = std::make_shared<SkinsSaleModel>(
            SkinsSaleModel{SkinsConfigDatabase::Instance().GetSkinsConfigById(*id), left});
    }
}

} // namespace Tavrelo::Game
