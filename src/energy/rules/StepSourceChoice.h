#pragma once

#include "energy/rules/EnergySync.h"
#include "engine/core/Params.h"

#include <vector>

// The list of step sources, and what picking one does.
namespace Tavrelo::Game::StepSourceChoice {

std::vector<EnergySyncOptionCellViewModel> List();

// Connects the source. A change to a new one waits for midnight, and all but the player's first ask for
// confirmation; going back to the last one that worked is immediate. `changed` runs unless nothing happens.
void Choose(EnergySyncOptions option, Action changed);

} // namespace Tavrelo::Game::StepSourceChoice
