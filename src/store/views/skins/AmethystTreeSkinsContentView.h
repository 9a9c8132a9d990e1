#pragma once

#include "store/views/skins/SkinsContentView.h"

namespace Tavrelo::Game {

// The shop's tab of trees.
class AmethystTreeSkinsContentView : public SkinsContentView {
public:
    AmethystTreeSkinsContentView() : SkinsContentView(SkinsType::AmethystTree, CurrencyType::Purplegem) {}
};

} // namespace Tavrelo::Game
