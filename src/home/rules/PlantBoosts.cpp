/*
 * Ends a plant's wait early, for rubies or for a video. WaitOfPlant sorts the wait into a merge or
 * growth to the next stage, and the price, the seconds left and the controller that finishes it
 * follow from that. Both boosts note the wait when they start and compare it again in their
 * callback, because the plant may have finished by itself in between.
 */
#include "home/rules/PlantBoosts.h"

#include "app/rules/Analytics.h"
#include "app/rules/TrackingUtil.h"
#include "state/rules/PlantGrowthController.h"
#include "state/rules/PlantSynthesisController.h"
#include "state/rules/Player.h"
#include "store/rules/AdController.h"
#include "ui/alerts/AlertController.h"

namespace Tavrelo::Game {
namespace {

enum class PlantWait { None, Merge, Growth };

// A merge goes before growth. A plant in any state other than these two, such as Locked, has no
// wait, and neither has a Normal one that cannot grow.
PlantWait WaitOfPlant(const PlantModel& plant) {
    if (plant.State == EnumPlantState::Synthesising) {
        return PlantWait::Merge;
    }
    return plant.State == EnumPlantState::Normal && plant.IsGrowable() ? PlantWait::Growth : PlantWait::None;
}

// Everything but Merge is read as growth, None included, so a caller about to change the plant has
// to rule None out first.
int SecondsLeftOf(const PlantModel& plant, PlantWait wait) {
    return wait == PlantWait::Merge ? plant.SynthesisRemainSeconds() : plant.GrowthNextRemainSeconds();
}

void FinishWait(const PlantPtr& plant, PlantWait wait) {
    if (wait == PlantWait::Merge) {
        Player().GetPlantSynthesisController().MakePlantBoostSynthesisComplete(plant);
    } else {
        Player().GetPlantGrowthController().MakePlantBoostGrowthNextComplete(plant);
    }
}

// The caller must have made sure that the plant is still in this wait; no test is made here before
// the rubies go.
void PayAndFinishWait(const PlantPtr& plant, PlantWait wait, int price) {
    const bool isMerge = wait == PlantWait::Merge;
    Player().SpendCurrency(CurrencyType::Ruby, price);
    if (!isMerge) {
        TrackingUtil::TrackEconomyTransactions("Speedup", CurrencyPriceModel(0, price, 0), "Home",
                                               {"Plant", plant->GetPlantConfig()->Name(), "1"});
    }
    FinishWait(plant, wait);
    Analytics::LogEvent(
        isMerge ? "synthesis_accelerated" : "grow_accelerated",
        {{"total_rubies", Player().GetPossessedCurrency(CurrencyType::Ruby).ToString()},
         {"spent_rubies", std::to_string(price)},
         {isMerge ? "saved_sces" : "saved_secs", std::to_string(SecondsLeftOf(*plant, wait))}});
}

} // namespace

// A plant without a wait gets the growth price, which is why BoostWithRubies turns such plants
// away first.
int PlantBoosts::PriceOf(const PlantModel& plant) {
    return WaitOfPlant(plant) == PlantWait::Merge ? plant.RubyNeededForSynthesisBoost()
                                                  : plant.RubyNeededForGrowthBoost();
}

bool PlantBoosts::IsVideoOffered(const PlantModel& plant) {
    // The seconds are those of the present wait, so a growable plant that is merging is judged by
    // its merge time.
    return plant.IsGrowable() && Player().IsPlayRewardedVideoByTime(SecondsLeftOf(plant, WaitOfPlant(plant)));
}

void PlantBoosts::BoostWithRubies(const PlantPtr& plant) {
    const PlantWait wait = WaitOfPlant(*plant);
    if (wait == PlantWait::None) {
        return;
    }
    // Fixed before the callback is made, so the price asked is the price paid, however much time
    // has passed by then.
    const int price = PriceOf(*plant);
    AlertController::SpendRubies(price, [plant, wait, price] {
        // If the plant has finished meanwhile, no rubies are spent, as the spending happens inside
        // PayAndFinishWait.
        if (WaitOfPlant(*plant) == wait) {
            PayAndFinishWait(plant, wait, price);
        }
    });
}

void PlantBoosts::BoostWithVideo(const PlantPtr& plant) {
    const PlantWait wait = WaitOfPlant(*plant);
    AdController* ads = Player().adController();
    if (wait == PlantWait::None || !ads) {
        return;
    }
    const bool isMerge = wait == PlantWait::Merge;
    const std::string placement = isMerge ? "ad_plant_synthesised" : "ad_plant_growed";
    // Captures by value, since the callback may run after this method has returned.
    const auto reward = [plant, wait, ads, placement] {
        if (WaitOfPlant(*plant) != wait) {
            return;
        }
        FinishWait(plant, wait);
        // The wait is finished in either case, but only a video that was not skipped is logged.
        if (!ads->AdSkipped()) {
            Analytics::LogEvent(placement);
        }
    };
    ads->ShowAd(reward, isMerge ? AdVideoType::SpeedUp_Synthesis : AdVideoType::SpeedUp_Growth, placement);
}

} // namespace Tavrelo::Game
