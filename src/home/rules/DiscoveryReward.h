#pragma once

#include "engine/core/Params.h"

namespace Tavrelo::Game {

class DiscoveryReward {
public:
    // Grants the experience for a kind possessed for the first time, and the reward of any level that this
    // gains. The result describes both, as the parameters of the discovery popup.
    static Params Grant(const std::string& plantConfigId);
};

} // namespace Tavrelo::Game
