#pragma once

namespace Tavrelo::Game {

// The two ways to exchange the season's tasks for new ones. Neither does anything outside the season.
class PassTaskRefresh {
public:
    // Uses the day's free refresh; false when it has been used.
    static bool TryFree();
    // False when the player lacks the rubies.
    static bool TryWithRubies();
};

} // namespace Tavrelo::Game
