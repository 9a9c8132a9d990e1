#pragma once

#include "lab/rules/LabPowerupEffectType.h"
#include "state/rules/UserContextPart.h"

#include <memory>
#include <string>

namespace Tavrelo::Game {

struct LabPowerupModel;

// The player's power-ups, and the factors by which they scale rates, times and prices all over the game.
class LabPowerupRules : public UserContextPart {
public:
    // Adds a record for every power-up that has none.
    void SetupInitLabPowerupModels();
    void CheckThenInitLabPowerupModels() { SetupInitLabPowerupModels(); }

    // Null when there is none. Without a world, the first power-up of that effect is found.
    std::shared_ptr<LabPowerupModel> GetPowerupModelForConfigId(const std::string& configId) const;
    std::shared_ptr<LabPowerupModel> GetPowerupModelByType(LabPowerupEffectType type,
                                                           const std::string& worldId = {}) const;

    // A signed fraction, to be applied as 1 + factor; 0 while the player does not own the power-up.
    float GetPowerupEffectRewardFactorForType(LabPowerupEffectType type,
                                              const std::string& worldId = {}) const;

    // Sends one Lab_PowerupLevelUp however many levels are gained.
    void MakePowerupEarnQuantity(const std::shared_ptr<LabPowerupModel>& powerup, int quantity);
};

} // namespace Tavrelo::Game
