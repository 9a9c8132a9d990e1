/*
 * Runs the payment for unlocking a plant and for an upgrade. Each checks whether the player can
 * afford the price: if so, it is spent and the result delivered at once, and if not, the missing
 * part goes to OfferToCoverShortfall with a callback that delivers later. For a plant, an alert
 * shows the price first, and PayForUnlock makes the check when its button is tapped. The price is
 * read once and carried through the callbacks, so the amount shown is also the amount checked and
 * spent.
 */
#include "app/rules/AppContext.h"
#include "app/rules/TrackingUtil.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "social/rules/SocialTaskOrderController.h"
#include "state/rules/Player.h"
#include "tasks/rules/TaskAchievementController.h"
#include "ui/alerts/AlertController.h"
#include "ui/alerts/AlertPage.h"
#include "ui/alerts/Shortfall.h"
#include "worlds/rules/WorldModel.h"

namespace Tavrelo::Game {
namespace {

// The alert pictures the plant at this stage, whatever stage the plant itself is in.
constexpr int GROWN_STAGE = 2;

void TrackOutflow(std::string_view type, const CurrencyPriceModel& price, std::string_view context,
                  const std::vector<std::string>& items = {}) {
    // The sign is turned, so a price of 300 energy is reported as -300. A missing price has its
    // short currencies below zero, so those come out positive.
    TrackingUtil::TrackEconomyTransactions(type, price * -1, context, items);
}

// Called after the plants are unlocked and RecountUnlocked has run, since the achievements would
// otherwise read the old count.
void TellOfUnlock(UserContext& player) {
    player.GetTaskAchievementController().UpdateAchievementForPlantsCountUnlocked(true);
    player.GetTaskAchievementController().UpdateAchievementForFullyUnlockedWorldCount(true);
    player.ProcessUnlockNewWorldBadge();
    player.GetSocialTaskOrderController().OnNewPlantUnlock();
}

void SendUnlocked() {
    Send(MessageType::Plant_UnlockSuccess);
    Send(MessageType::TutorialTask_CheckPlantsCount, {{"Type", 0}});
}

void UnlockPlantsOfKind(UserContext& player, const PlantConfig& kind) {
    player.FindAllPlantModelsWithConfigIdThenUnlockThemAndChangePlantStateTo(
        kind.ConfigId, EnumPlantState::Locked, EnumPlantState::Normal, false);
}

// The count that the achievement of unlocked plants reads.
void RecountUnlocked(UserContext& player) {
    // Both counters are set from one fresh count rather than raised by one, so they agree with
    // each other and unlocking a plant twice cannot inflate them.
    UserModel& record = player.GetUserModel();
    record.PlantsCountUnlocked = player.GetAllPossessedPlantsCount(true);
    record.discoveredPlantsCount = record.PlantsCountUnlocked;
}

void UnlockPaidInFull(const PlantConfig& kind, const CurrencyPriceModel& price,
                      const std::vector<std::string>& items, const Action& unlocked) {
    UserContext& player = Player();
    UserModel& record = player.GetUserModel();
    // Relies on the AffordSpendCurrency check in PayForUnlock, as the result of spending is not
    // looked at here.
    player.SpendCurrency(price);
    TrackOutflow("Speedup", price, "Home", items);
    player.GetWorldModelForId(kind.WorldId)->UnlockProssessedPlant(kind.ConfigId);
    RecountUnlocked(player);
    record.HasUnlcokedPlants = true;
    record.home_showElements = true;
    if (unlocked) {
        unlocked();
    }
    UnlockPlantsOfKind(player, kind);
    TellOfUnlock(player);
    // Saved after the changes to the record and before the messages, so listeners are told only
    // once the unlock is complete.
    player.SaveUserModel_DB_All();
    SendUnlocked();
}

// The missing part has been exchanged for rubies or a video.
void UnlockWithMissing(const PlantConfig& kind, const CurrencyPriceModel& missing,
                       const CurrencyPriceModel& price, const std::vector<std::string>& items) {
    UserContext& player = Player();
    TrackOutflow("Buy_missing_resrouce", missing, "Home", items);
    player.GetWorldModelForId(kind.WorldId)->UnlockProssessedPlant(kind.ConfigId);
    player.GetUserModel().HasUnlcokedPlants = true;
    UnlockPlantsOfKind(player, kind);
    TrackOutflow("Speedup", price, "Home", items);
    RecountUnlocked(player);
    TellOfUnlock(player);
    SendUnlocked();
}

void PayForUnlock(const PlantConfig& kind, CurrencyPriceModel price, Action unlocked) {
    // The unlock alert goes first, since the offer for a shortfall is shown in the same page.
    AlertPage::OnCloseClicked();
    const std::vector<std::string> items{"Plant", kind.Name(), "1"};
    if (Player().AffordSpendCurrency(price)) {
        UnlockPaidInFull(kind, price, items, unlocked);
        return;
    }
    const CurrencyPriceModel missing = Player().GetMissingPrice(price);
    // The callback holds a pointer to the plant's configuration, which must therefore outlive the
    // dialog or video. The prices and the item list are copied.
    OfferToCoverShortfall(
        {missing, price, AdVideoType::BuyMissingResources_Plant, "ad_plant_unlocked",
         [kind = &kind, missing, price, items] { UnlockWithMissing(*kind, missing, price, items); }});
}

} // namespace

void AlertController::ShowPlantLockedDailog(std::shared_ptr<PlantModel> plant, Action unlocked) {
    const PlantConfig* kind = plant->GetPlantConfig();
    const CurrencyPriceModel price = kind->UnlockPrice();
    Params params = AlertPage::MakeParams(Tr("dish.popup.title"), Tr("dish.popup.desc", kind->Name()),
                                          AlertPage::ButtonStyle::Single_MultiCurrency);
    params.Add("SpecialStyle", AlertPage::SpecialStyle::HomePlantUnlockNotEnoughCurrency);
    params.Add("SpecialStyleData", price);
    params.Add("CurrencyModel", price);
    params.Add("ShowFreeEnergy", true);
    params.Add("Plant", kind->GetPlantImageViewModel(GROWN_STAGE, EnumPlantEmotionType::Happy));
    params.Add("LeftAction",
               Guard(&Player(), [kind, price, unlocked] { PayForUnlock(*kind, price, unlocked); }));
    AlertPage::Open(std::move(params));
}

void AlertController::ShowUpgradeDailog(const CurrencyPriceModel& missingPrice,
                                        const CurrencyPriceModel& upgradePrice, Action ok, Action refresh,
                                        const std::string& type) {
    // Holds copies of both actions, because it may run long after this method has returned. The
    // order is fixed, ok before refresh, and either may be empty.
    const auto upgrade = [ok, refresh] {
        for (const Action& action : {ok, refresh}) {
            if (action) {
                action();
            }
        }
    };
    if (Player().AffordSpendCurrency(upgradePrice)) {
        Player().SpendCurrency(upgradePrice);
        upgrade();
        return;
    }
    // Only "level_step" gets the step placement; any other type, an unknown one included, falls to
    // the storage one. The choice also sets the analytics event's name.
    OfferToCoverShortfall({missingPrice, upgradePrice, AdVideoType::BuyMissingResources_Upgrade,
                           type == "level_step" ? "ad_step_levelled" : "ad_storage_levelled",
                           [missingPrice, upgrade] {
                               TrackOutflow("Buy_missing_resrouce", missingPrice, "Upgrade");
                               upgrade();
                           }});
}

} // namespace Tavrelo::Game
