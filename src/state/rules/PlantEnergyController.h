#pragma once

#include "engine/core/Object.h"

namespace Tavrelo::Game {

// Decides whether the steps container can be upgraded, and pays for it.
class PlantEnergyController : public Object {
public:
    bool AffordUpgradeStepsContainer() const;
    bool CanUpgradeStepsContainer() const;
    void DoUpgradeEnergy();
};

} // namespace Tavrelo::Game
