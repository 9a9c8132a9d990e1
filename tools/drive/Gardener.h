#pragma once

#include "drive/Driver.h"

#include <string>
#include <vector>

namespace Tavrelo::Game {
struct MergePlan;
struct PlantModel;
} // namespace Tavrelo::Game

namespace Tavrelo::Drive {

// Plays the current world by pointer alone, as a player would who wants new kinds. It reads the player's
// record to decide, and never changes it. It fails when it gets stuck, or when two popups show at once.
class Gardener {
public:
    // With a prefix, every popup and tutorial step on the way is saved as a picture.
    Gardener(Driver& driver, std::string shotPrefix);

    // Takes a walk and a break whenever there is nothing left to do.
    void GardenUntil(int kinds);
    // Two things that only the curious do: merging plants of different levels, and planting every free spot.
    void WitherAPlant();
    void FillTheGarden();

private:
    // Each chore answers whether it found anything to do.
    bool DoAChore();
    bool Unlock();
    bool TradeSteps(const Game::PlantModel& lockedPlant);
    bool WorkTowardsDiscovery();
    bool MakeRoom();
    void CollectBubbles();
    void TakeABreak();

    void Plant(const std::vector<std::string>& kinds);
    void TapNurseryCard(const std::string& kind);
    void Merge(const Game::MergePlan& plan);
    void DragOnto(const Game::PlantModel& plant, const std::string& path);

    // Answers popups and follows tutorials until home has been left alone for that long.
    void ReturnHome(double calmSeconds);
    void FollowTutorial();
    void ReadAndAnswer();
    std::string NextShotName(std::string_view subject);

    Driver& m_driver;
    std::string m_shotPrefix;
    int m_shots = 0;
};

} // namespace Tavrelo::Drive
