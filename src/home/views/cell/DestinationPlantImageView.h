#pragma once

#include "framework/BaseBehaviour.h"
#include "framework/Namespaces.h"
#include "state/rules/PlantImageViewModel.h"

#include <optional>

namespace Tavrelo::Game {

// One kind that a merge may give, in a ring that shows its chance.
class DestinationPlantImageView : public BaseBehaviour {
public:
    // None for a kind that the player has yet to find.
    void UpdateContentsWith(const std::optional<PlantImageViewModel>& plant);
    void SetProgress(int percent);
};

} // namespace Tavrelo::Game
