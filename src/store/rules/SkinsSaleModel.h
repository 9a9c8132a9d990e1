#pragma once

#include "engine/core/DateTime.h"

namespace Tavrelo::Game {

struct SkinsConfig;

// A skin that is on sale now.
struct SkinsSaleModel {
    const SkinsConfig* config = nullptr;
    // What is left of a limited sale; zero for a skin that is always sold.
    TimeSpan onSellTime;
};

} // namespace Tavrelo::Game
