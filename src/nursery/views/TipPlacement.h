#pragma once

#include "engine/scene/Node.h"

namespace Tavrelo::Game {

// Stands a tip panel on a card, whose middle is at that point of the world. Its child "content" goes below
// the card if there is room above the page's close button, else above, and stays on the screen; the child
// "tail" points at the card.
void PlaceTipAtCard(Node& panel, Vec2 cardPosition);

} // namespace Tavrelo::Game
