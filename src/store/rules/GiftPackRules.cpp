/*
 * Delivers a paid gift pack: finds it by product id, grants its rewards, counts the purchase in
 * the player's records, saves, and logs an event for the weekly packs. The counts kept here are
 * what GiftPackShelf reads to hide or mark a pack.
 */
#include "store/rules/GiftPackRules.h"

#include "app/rules/Analytics.h"
#include "engine/core/Log.h"
#include "framework/LocalizationService.h"
#include "state/rules/GetRewardsModel.h"
#include "state/rules/Player.h"
#include "store/rules/GiftPackConfigDatabase.h"
#include "store/rules/GiftPackModel.h"
#include "store/rules/IAPStoreAssets.h"

namespace Tavrelo::Game {

void GiftPackRules::BuyGiftPack(const std::string& productId) {
    const GiftPackConfig* config = GiftPackConfigDatabase::Instance().GetConfigByProductID(productId);
    // A product that is not a gift pack leaves the player untouched.
    if (!config) {
        return;
    }
    GetRewardsModel granted;
    User().EarnRewards(User().GetParsePassRewards(config->rewards), &granted);

    auto& records = Model().GiftPackModels();
    // The projection reads packId through the shared_ptr, because std::invoke dereferences smart
    // pointers.
    auto found = std::ranges::find(records, config->id, &GiftPackModel::packId);
    if (found == records.end()) {
        // The first purchase of a pack creates its record. Inserting can move the vector's
        // storage, so the iterator must be taken from insert.
        found = records.insert(found, std::make_shared<GiftPackModel>(GiftPackModel{.packId = config->id}));
    }
    const std::shared_ptr<GiftPackModel> record = *found;
    // The shop tests purchaseCount, while the event reports purchaseTimes. A weekly pack bought
    // once in each of three weeks stands at 1 and 3.
    ++record->purchaseCount;
    ++record->purchaseTimes;

    User().SendBoostTimer(BoostRules::GIFT_PACK_SEND_BOOST_TIMER_SECONDS);
    // Saved after the grant and the counting, so that both are in what is written.
    User().SaveUserModel_DB_All();
    TrackGiftPackPurchase(*record);
}

void GiftPackRules::SaveGiftPackModels() {
    User().SaveUserColumns({"GiftPackLastSyncTime", "m_giftPackModels"});
}

std::string GiftPackRules::GetGiftPackName(const std::string& packId) {
    return Tr("giftpack.name." + packId);
}

void GiftPackRules::TrackGiftPackPurchase(const GiftPackModel& record) {
    static const std::map<std::string, std::string> weeklyEvents{
        {IAPStoreAssets::ProductID_Gift_Pack_4, "purchase_weekly1"},
        {IAPStoreAssets::ProductID_Gift_Pack_5, "purchase_weekly2"},
        {IAPStoreAssets::ProductID_Gift_Pack_6, "purchase_weekly3"},
    };
    // BuyGiftPack copied the record's id from a config row, so the lookup finds that row. The
    // newbie packs are not in the map and log nothing.
    const auto event = weeklyEvents.find(record.GetConfig()->productId);
    if (event != weeklyEvents.end()) {
        Analytics::LogEvent(event->second, {{"times", std::to_string(record.purchaseTimes)}});
        Log::Info("tracking gift pack {} purchase times {} ", event->second, record.purchaseTimes);
    }
}

} // namespace Tavrelo::Game
