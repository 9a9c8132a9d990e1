#pragma once

#include "framework/BaseBehaviour.h"
#include "framework/Namespaces.h"

namespace Tavrelo::Game {

// The button over a plant that finishes its growth or merge for rubies.
class PlantRubyBoostButton : public BaseBehaviour {
public:
    // Marks a price that the player cannot pay.
    void ShowPrice(int rubies);
};

} // namespace Tavrelo::Game
