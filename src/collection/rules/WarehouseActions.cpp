/*
 * Carries out the warehouse page's actions by calling the player's rules, which move plants and
 * raise the level. Taking plants out stamps them with the present time, so what is done to their
 * times must come after it. An upgrade is handed to the alert as a function, so the level changes
 * only when the alert runs it.
 */
#include "collection/rules/WarehouseActions.h"

#include "app/rules/AppContext.h"
#include "social/rules/SocialTaskOrderController.h"
#include "state/rules/Player.h"
#include "tasks/rules/TaskOrderController.h"
#include "ui/alerts/AlertController.h"

namespace Tavrelo::Game {

void WarehouseActions::GrowBack(PlantList plants) {
    // Cut the list before either call, so that both get the same plants. With 5 chosen and room
    // for 3, the last 2 stay stored.
    plants.resize(std::min<size_t>(plants.size(), Player().GetCurrentWorldEmptySpaceCount()));
    Player().RemovePlantModelsFromWarehouse(plants);
    Player().AddPlantModelsIntoCurrentWorld(plants);
}

void WarehouseActions::Recycle(PlantList plants) {
    if (plants.empty()) {
        return;
    }
    UserContext& player = Player();
    player.GetUserModel().HasPlantsSoldBefore = true;
    player.RemovePlantModelsFromWarehouse(plants);
    player.IncreasePlantsCountSelled();
    player.GetTaskOrderController().UpdateAllTaskOrders();
    player.GetSocialTaskOrderController().UpdateSocialSubOrderState();

    PlantList discarded;
    for (const PlantPtr& plant : plants) {
        if (plant->isVariationPlant) {
            plant->StoredCurrency = {};
            plant->StoredActivedSeconds = 0;
            // Clearing must follow the removal above, which sets this time to now.
            plant->GenerateCurrencyCheckPointTime = {};
        } else {
            discarded.push_back(plant);
        }
    }
    player.SaveAndDeletePlants(discarded);
}

void WarehouseActions::BuyUpgrade(Action upgraded) {
    if (Player().IsWarehouseReachedMax()) {
        return;
    }
    // Read before the upgrade: at level 1 this is 10000 energy, but after it the same call gives
    // level 2's 50000.
    const CurrencyPriceModel price = Player().GetNeededEnergyForUpgradeWarehouse();
    const auto upgrade = [price] {
        Player().UpgradeWarehouse();
        Player().AddActiveExp(AppContext::GetExpForAction(UserActionType::WarehouseUpgradeComplete, price));
    };
    AlertController::ShowUpgradeDailog(Player().GetMissingPrice(price), price, upgrade, std::move(upgraded),
                                       "level_storage");
}

} // namespace Tavrelo::Game
