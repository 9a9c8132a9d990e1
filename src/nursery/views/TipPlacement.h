#pragma once

#include "engine/scene/Node.h"

namespace Tavrelo::Game {

// Stands a tip panel on a card, whose middle is at that point of the world, with its child "content" that far
// from the card's middle. A card at the edge of the screen moves the content in just as far as it must to
// show whole.
void PlaceTipAtCard(Node& panel, Vec2 cardPosition, Vec2 contentPosition = {});

} // namespace Tavrelo::Game
