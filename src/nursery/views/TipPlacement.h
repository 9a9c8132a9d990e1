#pragma once

#include "engine/scene/Node.h"

namespace Tavrelo::Game {

// The part of the screen where a tip can be read whole, in world units: the screen less a margin.
Rect TipArea();
// Where a tip over a list can be read whole: what shows of the list, and no more than the screen less a
// margin.
Rect TipAreaOver(const Node& list);

// Stands a tip panel on a card, whose middle is at that point of the world, with its child "content" that far
// from the card's middle. A tip that would reach out of the area moves in just as far as it must to show
// whole; one taller than the area keeps its top in it.
void PlaceTipAtCard(Node& panel, Vec2 cardPosition, Vec2 contentPosition = {}, const Rect& area = TipArea());

} // namespace Tavrelo::Game
