#pragma once

#include "engine/assets/Sprite.h"
#include "engine/core/Color.h"

namespace Tavrelo::Game {

struct LabPowerupConfig;

// The pictures of a power-up, and the colour of its rarity.
struct PowerupLook {
    Sprite icon;
    Sprite frame;
    Sprite back;
    Sprite badge;
    Color color;

    static PowerupLook Of(const LabPowerupConfig& powerup);
};

} // namespace Tavrelo::Game
