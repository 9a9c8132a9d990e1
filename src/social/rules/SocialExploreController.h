#pragma once

#include "engine/core/Object.h"

namespace Tavrelo::Game {

struct SocialSeedPackModel;
struct VillagerConfig;

// Draws explorers' trips, notices their return, and tells the server when the player gains a resident.
class SocialExploreController : public Object {
public:
    SocialExploreController();

    // Draws the explorer's seed bag and gives the trip's seconds, or -1 without a villager.
    static int SetSeedPackIngrediantConfigIds(SocialSeedPackModel& explorer, const VillagerConfig* villager);

    // Notes how many residents the collection has earned, for the next upload.
    static void UpdateResidentLevel();

    void CheckThenStartExplore();
    void StartWaitingTimer();
    void StopWaitingTimer();

private:
    void OnTimedEvent();
    void OnPlantUnlockMessage();
};

} // namespace Tavrelo::Game
