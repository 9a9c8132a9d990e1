#pragma once

#include <string>

namespace Tavrelo::Game {

// A view inside a list that a tutorial may have to pick out from among its like.
class TutorialListItem {
public:
    virtual ~TutorialListItem() = default;

    // What a step asks for: the id of the plant or world shown, or the name of a lab slot's status.
    virtual std::string TutorialKey() const = 0;
};

} // namespace Tavrelo::Game
