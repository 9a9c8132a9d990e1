/*
 * Upgrades the player's steps container if it is below its maximum and the energy is there to pay,
 * then announces the change and logs it.
 */
#include "state/rules/PlantEnergyController.h"

#include "app/rules/Analytics.h"
#include "energy/rules/EnergyModel.h"
#include "framework/MessageCenter.h"
#include "state/rules/Player.h"

namespace Tavrelo::Game {

bool PlantEnergyController::AffordUpgradeStepsContainer() const {
    return Player().AffordSpendCurrency(Player().GetNeededEnergyForUpgradeStepsContainer());
}

bool PlantEnergyController::CanUpgradeStepsContainer() const {
    return !Player().IsStepsReachedMax() && AffordUpgradeStepsContainer();
}

void PlantEnergyController::DoUpgradeEnergy() {
    // Checked again here, so a call that cannot be met spends nothing and sends no message.
    if (!CanUpgradeStepsContainer()) {
        return;
    }
    UserContext& player = Player();
    player.SpendCurrency(player.GetNeededEnergyForUpgradeStepsContainer());
    player.UpgradeStepsContainer();
    Send(MessageType::View_Energy_EnergyStateChanged);
    const int level = player.GetUserModel().GetEnergyModel().StepsCollectionLevel;
    // The number is one above the level read after the upgrade call: level 3 logs
    // "energy_levelup_started_4".
    Analytics::LogEvent(fmt::format("energy_levelup_started_{}", level + 1));
}

} // namespace Tavrelo::Game
