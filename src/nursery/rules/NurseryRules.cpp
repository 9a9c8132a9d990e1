/*
 * Carries out the nursery's actions: planting a super plant, planting for an order, and revealing
 * an order after an ad. Each checks its conditions first, and several refusals are explained in a
 * toast.
 */
#include "nursery/rules/NurseryRules.h"

#include "app/rules/Analytics.h"
#include "app/rules/AppContext.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "state/rules/Player.h"
#include "store/rules/AdController.h"
#include "tasks/rules/TaskOrderModel.h"
#include "ui/alerts/AlertController.h"
#include "ui/alerts/TinyTipsPage.h"
#include "worlds/rules/WorldConfig.h"
#include "worlds/rules/WorldModel.h"

namespace Tavrelo::Game {

// A world that is not owned, or a plant not yet collected, returns false without a toast.
bool NurseryRules::PlantSuperPlant(const PlantPtr& plant) {
    UserContext& user = Player();
    const WorldPtr world = user.GetWorldModelForId(plant->GetPlantConfig()->WorldId);
    if (!world || plant->variationCollectLevel == 0) {
        return false;
    }
    // Cleared before the remaining checks, so the mark goes even if the plant then finds no room.
    plant->showNEW = false;
    if (user.HasPlantedThisVariationPlant(*plant)) {
        TinyTipsPage::OpenWithTips(Tr("tinytips.dish.plant.alreadyplanted"));
        return false;
    }
    if (user.GetEmptySlotCountInWorld(*world) < 1) {
        ExplainNoRoom(world->ConfigId);
        return false;
    }
    // The store and its clock start afresh before the plant enters the world, so time before
    // planting earns nothing.
    plant->StoredCurrency = {};
    plant->StoredActivedSeconds = 0;
    plant->GenerateCurrencyCheckPointTime = AppContext::UtcNow();
    user.AddPlantModelIntoWorldToSortedPosition(plant, *world);
    return true;
}

void NurseryRules::PlantForOrder(const std::vector<NurseryCard>& cards) {
    AlertController::ShowDishPlantDailog({}, cards);
    // The exchange sets the flag and returns its old value, so the event is logged only for the
    // first time.
    if (!std::exchange(Player().GetUserModel().HasOpendTinyDishBefore, true)) {
        Analytics::LogEvent("first_plant_nurseried_from_order");
    }
}

void NurseryRules::RevealOrder(std::shared_ptr<TaskOrderModel> order, Action revealed) {
    constexpr const char* PLACEMENT = "ad_show_plant_watched";
    AdController* ads = Player().adController();
    if (!ads || !ads->HasAd()) {
        TinyTipsPage::OpenWithTips(Tr("iap.alert.watchLater.desc"));
        return;
    }
    // Holds the order by shared pointer, which keeps it alive until the ad is over.
    const auto reveal = [ads, order, revealed] {
        order->IsKnownDetailWaitingOrder = true;
        Send(MessageType::View_Task_UnknownSubmitWatchButton);
        // A skipped ad still reveals the order; only the event for a watched one is left out.
        if (!ads->AdSkipped()) {
            Analytics::LogEvent(PLACEMENT);
        }
        revealed();
    };
    ads->ShowAd(Guard(ads, reveal), AdVideoType::RevealPlants, PLACEMENT);
}

void NurseryRules::ExplainNoRoom(const std::string& worldId) {
    const WorldConfig* world = AppContext::Instance().GetWorldConfigByID(worldId);
    TinyTipsPage::OpenWithTips(Tr("tinytips.dish.noteoughslot", world->WorldName()));
}

} // namespace Tavrelo::Game
