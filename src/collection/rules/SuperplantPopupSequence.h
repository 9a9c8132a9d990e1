#pragma once

#include "collection/rules/SuperplantUpgradeModel.h"
#include "engine/scene/Routine.h"

#include <vector>

// Shows a batch of collect levels: a celebration for each super plant won, a dialog for the further levels.
namespace Tavrelo::Game::SuperplantPopupSequence {

using Upgrades = std::vector<SuperplantUpgradeModel>;

// Each plant won with its further levels right after it, then the levels of plants won earlier.
Upgrades Arrange(const Upgrades& batch);

// Opens the pages one after another, each when the one before has closed.
Routine OpenProgress(Upgrades sequence);

} // namespace Tavrelo::Game::SuperplantPopupSequence
