/*
 * Keeps one record per power-up in the player's model and answers what factor an effect has now.
 * MakePowerupEarnQuantity is the path by which items arrive: it adds them, announces a level
 * gained and refreshes plant rates where they depend on the power-up.
 */
#include "lab/rules/LabPowerupRules.h"

#include "app/rules/AppContext.h"
#include "framework/MessageCenter.h"
#include "lab/rules/LabConfigDatabase.h"
#include "lab/rules/LabPowerupModel.h"
#include "state/rules/PlantConfigDatabase.h"
#include "state/rules/Player.h"

namespace Tavrelo::Game {

void LabPowerupRules::SetupInitLabPowerupModels() {
    for (const LabPowerupConfig& config : AppContext::Instance().labConfigDatabase().LabPowerupConfigs()) {
        // Existing records keep their progress, so this can run repeatedly; power-ups new to the
        // table are appended at the end.
        if (GetPowerupModelForConfigId(config.configId)) {
            continue;
        }
        auto powerup = std::make_shared<LabPowerupModel>();
        powerup->configId = config.configId;
        Model().labPowerupModels_v2.push_back(std::move(powerup));
    }
}

std::shared_ptr<LabPowerupModel>
LabPowerupRules::GetPowerupModelForConfigId(const std::string& configId) const {
    for (const auto& powerup : Model().labPowerupModels_v2) {
        if (powerup->configId == configId) {
            return powerup;
        }
    }
    return nullptr;
}

std::shared_ptr<LabPowerupModel> LabPowerupRules::GetPowerupModelByType(LabPowerupEffectType type,
                                                                        const std::string& worldId) const {
    for (const auto& powerup : Model().labPowerupModels_v2) {
        const LabPowerupConfig* config = powerup->config();
        // With an empty world the first record of the effect wins, so effects that have a row per
        // world need the world given. Records whose config is gone are skipped.
        if (config && config->effectType == type && (worldId.empty() || config->effetcUserData == worldId)) {
            return powerup;
        }
    }
    return nullptr;
}

float LabPowerupRules::GetPowerupEffectRewardFactorForType(LabPowerupEffectType type,
                                                           const std::string& worldId) const {
    const auto powerup = GetPowerupModelByType(type, worldId);
    return powerup ? powerup->GetCurrentRewardFactor() : 0.0f;
}

void LabPowerupRules::MakePowerupEarnQuantity(const std::shared_ptr<LabPowerupModel>& powerup, int quantity) {
    // Level and factor are taken first because AddItems changes the record in place.
    const int oldLevel = powerup->powerupLevel;
    const float oldFactor = powerup->GetCurrentRewardFactor();
    powerup->AddItems(quantity);
    // Going from level 1 to 3 sends one message with both ends, and items that gain no level send
    // none.
    if (powerup->powerupLevel > oldLevel) {
        Send(MessageType::Lab_PowerupLevelUp, {{"oldLevel", oldLevel},
                                               {"newLevel", powerup->powerupLevel},
                                               {"powerupModel", powerup},
                                               {"oldFactor", oldFactor}});
    }

    // The first item changes the factor without a level being gained.
    const LabPowerupConfig* config = powerup->config();
    // Runs even without a level gained, and after AddItems, so that the update sees the new
    // factor. Just the world of this row is refreshed.
    if (config && config->effectType == LabPowerupEffectType::IncreasePlantEnergyRateWithWorld) {
        AppContext::Instance().GetPlantConfigDatabase().UpdatePlantConfigsCurrencyRateInWorld(
            config->effetcUserData);
    }
}

} // namespace Tavrelo::Game
