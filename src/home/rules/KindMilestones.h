#pragma once

namespace Tavrelo::Game {

// What starts by itself once the player possesses enough kinds of plant.
class KindMilestones {
public:
    // After each new kind: the free try of collecting everything, the reward pack, events and offers.
    static void OpenWhatIsDue();
    // The festival's countdown runs while the festival lasts and its host, the collect-all button, is there.
    static void UpdateFestivalTimer();
};

} // namespace Tavrelo::Game
