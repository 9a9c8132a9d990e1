#pragma once

namespace Tavrelo::Game {

// The gifts from the companion watch app that wait in the app model.
class LuckyPacks {
public:
    static constexpr int ENERGY_LEVEL = 0;
    static constexpr int HIGHEST_LEVEL = 4;

    // The energy of all energy packs, or the number of seed bags of another level.
    static double Waiting(int level);
    // Opens all energy packs together, or else one seed bag. A bag of a level that does not exist stays
    // unopened, and a bag waits while the player has no world. False when no pack could be opened.
    static bool OpenNext();
};

} // namespace Tavrelo::Game
