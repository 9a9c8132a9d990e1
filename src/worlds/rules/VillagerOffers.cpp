/*
 * Turns a press on a villager's price button into one of three sales, chosen by the slot's state.
 * The price or video is dealt with first, then the matching action on Player() changes the slot,
 * and the caller's callback runs last. The lambdas hold the slot's shared pointer by value,
 * because a dialog or video can answer after Buy has returned.
 */
#include "worlds/rules/VillagerOffers.h"

#include "app/rules/Analytics.h"
#include "state/rules/Player.h"
#include "ui/alerts/AlertController.h"
#include "ui/alerts/Shortfall.h"
#include "worlds/rules/VillagerController.h"
#include "worlds/rules/VillagerSlotModel.h"

namespace Tavrelo::Game {

namespace {

using VillagerSlotPtr = std::shared_ptr<VillagerSlotModel>;

constexpr int TUTORIAL_TRIP_SECONDS = 10;
constexpr const char* TRIP_VIDEO_PLACEMENT = "ad_resident_sent";

void BuyTrip(const VillagerSlotPtr& slot, const Action& bought) {
    const CurrencyPriceModel price = slot->researchPrice;
    const auto setOut = [slot, bought] {
        Player().VillagerBeginResearchSeedBag(*slot);
        bought();
    };
    // VillagerBeginResearchSeedBag takes no money, so the price is spent here, before that call
    // starts the trip and saves the model.
    if (Player().AffordSpendCurrency(price)) {
        Player().SpendCurrency(price);
        setOut();
        return;
    }
    // The villager may have set out by the time the shortfall is covered, so the offer carries a
    // test that the slot is still idle.
    OfferToCoverShortfall(
        {.missing = Player().GetMissingPrice(price),
         .price = price,
         .videoType = AdVideoType::BuyMissingResources_Explore,
         .placement = TRIP_VIDEO_PLACEMENT,
         .deliver = setOut,
         .isStillWanted = [slot] { return slot->slotStatus == VillagersSlotStatus::Idle; }});
}

void BuyEarlyReturn(const VillagerSlotPtr& slot, const Action& bought) {
    if (!VillagerOffers::IsFinishedByVideo(*slot)) {
        // The rubies are taken inside VillagerClickBoostTime, which works out the price again from
        // the time left at that moment.
        AlertController::SpendRubies(slot->NeedRubyToBoostComplete(), [slot, bought] {
            Player().VillagerClickBoostTime(*slot, false);
            bought();
        });
        return;
    }
    const auto onReward = [slot, bought] {
        // Passing true leaves out the ruby charge. AdSkipped decides only whether the event is
        // logged, not whether the trip ends.
        Player().VillagerClickBoostTime(*slot, true);
        bought();
        if (!Player().adController()->AdSkipped()) {
            Analytics::LogEvent(TRIP_VIDEO_PLACEMENT);
        }
    };
    Player().adController()->ShowAd(Guard(&Player(), onReward), AdVideoType::BuyMissingResources_Explore,
                                    TRIP_VIDEO_PLACEMENT);
}

void BuyServices(const VillagerSlotPtr& slot, const Action& bought) {
    AlertController::SpendRubies(slot->unlockPrice[CurrencyType::Ruby], [slot, bought] {
        Player().PurchaseVillagerSlot(*slot);
        bought();
    });
}

} // namespace

// A villager that is asleep or already back fits no branch, and then bought is not called.
void VillagerOffers::Buy(std::shared_ptr<VillagerSlotModel> slot, Action bought) {
    const bool isIdle = slot->slotStatus == VillagersSlotStatus::Idle;
    if (slot->slotStatus == VillagersSlotStatus::Researching) {
        BuyEarlyReturn(slot, bought);
    } else if (isIdle && slot->isOpened) {
        BuyTrip(slot, bought);
    } else if (isIdle) {
        BuyServices(slot, bought);
    }
}

bool VillagerOffers::IsFinishedByVideo(const VillagerSlotModel& slot) {
    return Player().IsPlayRewardedVideoByTime(slot.remainSeconds());
}

// The list is drawn again when the tutorial's bag is collected, while the tutorial is still on, and sets the
// free price anew: without this the trip after the tutorial would cost nothing as well.
void VillagerOffers::ApplyTutorialTerms(VillagerSlotModel& slot) {
    if (!Player().GetUserModel().hasVillagerTutorialFinished) {
        slot.researchPrice = CurrencyPriceModel(0, 0, 0);
        // Setting out draws a new NeedSeconds, so the ten seconds hold for a trip only when this
        // runs after it has begun.
        slot.NeedSeconds = TUTORIAL_TRIP_SECONDS;
    } else if (!slot.researchPrice.HasAnyCurrencyGreaterOrEqualTo(1)) {
        VillagerController::SetResearchPrices(slot);
    }
}

} // namespace Tavrelo::Game
