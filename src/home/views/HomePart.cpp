/*
 * Finds the page by requiring a HomePage on the root node of the tree the part belongs to.
 */
#include "home/views/HomePart.h"

#include "home/views/HomePage.h"

namespace Tavrelo::Game {

HomePage& HomePart::Page() const {
    return GetNode().Root().Require<HomePage>();
}

} // namespace Tavrelo::Game
