#pragma once

#include "state/rules/PlantModel.h"

#include <array>
#include <optional>

namespace Tavrelo::Game {

struct WorldModel;

// Which merge a player would try next in a world, going by the recipes that the nursery hints at.
struct MergePlan {
    std::array<std::string, 2> kinds;
    // The plants of those kinds that stand in the world and are free to merge; null where there is none.
    std::array<PlantPtr, 2> plants;

    std::vector<std::string> KindsToPlant() const;

    // A merge that may give a kind which is neither found nor on its way, using standing plants if it can.
    static std::optional<MergePlan> ForDiscovery(const WorldModel& world);
    // Two standing plants that merge, whatever comes of it. With `withering` they are of different levels.
    static std::optional<MergePlan> OfStandingPlants(const WorldModel& world, bool withering);
    // The plants that may be lifted, lowest kind first. Super plants are left alone.
    static PlantList LoosePlants(const WorldModel& world);
};

} // namespace Tavrelo::Game
