/*
 * Turns activity into random offers and delivers the ones that are bought. EarnRandomPackVitality
 * refreshes the day, adds the points and, if the model allows it, draws an offer and hands its id
 * to the controller for display. A purchase comes back through ClaimRandomPackRewards, which
 * relies on the controller's pending number when the offer has already left the list. All of this
 * works on the one RandomPackModel held in the user's model.
 */
#include "store/rules/RandomPackRules.h"

#include "app/rules/APIManager.h"
#include "app/rules/Analytics.h"
#include "app/rules/AppContext.h"
#include "engine/core/Log.h"
#include "framework/MessageCenter.h"
#include "state/rules/GetRewardsModel.h"
#include "state/rules/Player.h"
#include "store/rules/RandomPackConfigDatabase.h"
#include "store/rules/RandomPackController.h"
#include "store/rules/RandomPackDefines.h"
#include "store/rules/RandomPackModel.h"
#include "ui/alerts/GetRewardsPage.h"

namespace Tavrelo::Game {

namespace {

// Creates the model on first use, so the methods below can take the reference without a null
// check.
RandomPackModel& OffersOf(UserModel& model) {
    if (!model.randomPackModel) {
        model.randomPackModel = std::make_shared<RandomPackModel>();
    }
    return *model.randomPackModel;
}

} // namespace

void RandomPackRules::InitRandomPack() {
    CheckRandomPackRefresh();
}

RandomPackController& RandomPackRules::GetRandomPackController() {
    if (!m_randomPackController) {
        m_randomPackController = std::make_shared<RandomPackController>();
    }
    return *m_randomPackController;
}

void RandomPackRules::CheckRandomPackRefresh() {
    RandomPackModel& offers = OffersOf(Model());
    const DateTime now = AppContext::UtcNow();
    // Even where the feature does not run: a chest asks for this refresh until its expired offer is gone.
    bool changed =
        std::erase_if(offers.ChestList, [now](const auto& offer) { return offer->HasExpired(now); }) > 0;

    if (!APIManager::IsChinaModify() && User().CheckUnlockRandomPack() && offers.NeedReset()) {
        // Open offers and LastDrawTime outlive the reset: an offer drawn before midnight keeps its
        // three hours, and the pause between draws still counts.
        offers.Vitality = 0;
        offers.DrawCount = 0;
        offers.CheckTime = now;
        changed = true;
    }
    if (changed) {
        SaveRandomPackModel();
    }
}

void RandomPackRules::EarnRandomPackVitality(float count) {
    // Must come first: it may set CheckTime, which IsValid needs, and it clears the previous day's
    // total before new points are added.
    CheckRandomPackRefresh();
    RandomPackModel& offers = OffersOf(Model());
    if (!offers.IsValid()) {
        return;
    }
    offers.Vitality += count;
    // Checked once for each call, even if the total passes two thresholds: a jump from 0 to 150
    // draws by the row for 42, and the row for 135 waits for a later call, after the interval.
    if (offers.CanDrawChest()) {
        GetRandomPackController().SetDisplayRandomPack(DrawRandomPack());
        Send(MessageType::Random_Pack_Chest_Update);
    }
    SaveRandomPackModel();
}

// Expects CanDrawChest to have just been true. At most one offer is open then and the narrowest
// range has seven ids, so at least six candidates remain for the weighted pick.
std::string RandomPackRules::DrawRandomPack() {
    RandomPackModel& offers = OffersOf(Model());
    const RandomPackCondition& draw = RandomPackDefines::PACK_DRAW_CONDITION.at(offers.DrawCount);
    std::vector<const RandomPackConfig*> candidates;
    for (int number = draw.startId; number <= draw.endId; ++number) {
        const std::string packId = std::to_string(number);
        if (!offers.ContainChest(packId)) {
            candidates.push_back(RandomPackConfigDatabase::Instance().GetConfigByID(packId));
        }
    }
    const std::string& packId = RandomPackConfigDatabase::GetRandomPackByWeight(candidates)->id;
    offers.LastDrawTime = AppContext::UtcNow();
    // Raised after the row for this draw was read and before the offer is built, so that times
    // counts from 1.
    ++offers.DrawCount;
    offers.ChestList.push_back(std::make_shared<RandomPackItemModel>(
        RandomPackItemModel{packId, offers.LastDrawTime, offers.DrawCount}));
    Log::Info(">> draw random pack {}", packId);
    return packId;
}

void RandomPackRules::RecordPurchasedRandomPack(const std::string& packId) {
    constexpr size_t REMEMBERED_PURCHASES = 10;
    std::vector<std::string>& purchased = OffersOf(Model()).PurchasedList;
    if (purchased.size() >= REMEMBERED_PURCHASES) {
        purchased.erase(purchased.begin());
    }
    purchased.push_back(packId);
    SaveRandomPackModel();
}

void RandomPackRules::ClaimRandomPackRewards(const std::string& productId) {
    // Read ahead of the clear, as the fallback for an offer that expired during the purchase and
    // is gone from the list.
    int times = GetRandomPackController().PendingTimes();
    GetRandomPackController().ClearPendingPurchase();
    const RandomPackConfig* config = RandomPackConfigDatabase::Instance().GetConfigByProductID(productId);
    if (!config) {
        return;
    }
    RandomPackModel& offers = OffersOf(Model());
    if (const std::shared_ptr<RandomPackItemModel> offer = offers.FindChest(config->id)) {
        times = offer->times;
        std::erase(offers.ChestList, offer);
    }

    GetRewardsModel granted;
    User().EarnRewards(User().GetParsePassRewards(config->rewards), &granted);
    User().SaveUserModel_DB_All();
    GetRewardsPage::OpenPackageAlert(granted, "alert.reward.title");
    Send(MessageType::Random_Pack_Chest_Update);
    // Still zero when neither the list nor the pending purchase knew the draw; the rewards are
    // granted all the same, and just the event is left out.
    if (times > 0) {
        Analytics::LogEvent("purchase_discount", {{"id", config->id}, {"times", std::to_string(times)}});
    }
}

void RandomPackRules::SaveRandomPackModel() {
    User().SaveUserColumns({"randomPackModel"});
}

} // namespace Tavrelo::Game
