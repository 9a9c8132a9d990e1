#pragma once

#include "energy/rules/EnergyProductionConfig.h"
#include "engine/core/Params.h"

#include <vector>

// What the current player can get for the steps in the container.
namespace Tavrelo::Game::StepOffers {

// In table order. The amounts are whole, so that a card pays exactly what it shows.
std::vector<EnergyProductionCellModel> List();
// The container is too small ever to hold the cost.
bool IsLocked(const EnergyProductionCellModel& offer);
bool IsAffordable(const EnergyProductionCellModel& offer);

// How much the container holds at its present level, and how much of that is used, from 0 to 1.
CustomDouble Capacity();
float Fullness();

// Pays for the next container, or offers to cover what is missing.
void BuyLargerContainer(Action refresh);

} // namespace Tavrelo::Game::StepOffers
