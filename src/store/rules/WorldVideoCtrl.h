#pragma once

#include "store/rules/GroMoreCtrl.h"

namespace Tavrelo::Game {

// The adapter of the world edition's network, which the consent step chooses by the login's test group. It
// loads and shows videos as the China edition's does, through the phone's video network.
class WorldVideoCtrl : public GroMoreCtrl {
public:
    std::string_view NetworkName() const override { return "Mediation"; }
};

} // namespace Tavrelo::Game
