#pragma once

#include "framework/BaseBehaviour.h"
#include "worlds/rules/SeedBagModel.h"

namespace Tavrelo::Game {

// Deals a card for each chip of an opened bag into the child "cells", one a frame. The cards are as large as
// their number allows.
class SeedsItemContentView : public BaseBehaviour {
public:
    void UpdateContents(std::vector<SeedSubBagModel> plantSubBags, const std::string& worldId);

private:
    Routine DealCards(std::vector<SeedSubBagModel> plantSubBags, std::string worldShortName);
};

} // namespace Tavrelo::Game
