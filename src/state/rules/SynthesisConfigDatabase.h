#pragma once

#include "state/rules/SynthesisConfig.h"

#include <optional>
#include <string>
#include <vector>

namespace Tavrelo::Game {

struct PlantConfig;

// The merge rules. A world's growing kinds form seven levels of three positions; two kinds of one level give
// the kind at the third position of that level or of one of the next two. Recipes depend on the player's
// history and lab, so they are computed afresh for every question.
class SynthesisConfigDatabase {
public:
    // Both counted from 1.
    struct LevelAndPos {
        int level = 0;
        int pos = 0;
    };

    // None when the two do not merge.
    std::optional<SynthesisConfig> GetSynthesisConfigForPlants(const std::string& sourcePlant1,
                                                               const std::string& sourcePlant2, int stage1,
                                                               int stage2,
                                                               bool sourcePlant1IsVariation = false,
                                                               bool sourcePlant2IsVariation = false) const;
    // The recipes worth trying for a kind; empty for the withered plant and for an unknown id.
    std::vector<SynthesisConfig> GetSynthesisConfigsCanGetPlant(const std::string& toPlantConfigId) const;

    static std::optional<LevelAndPos> GetPlantLevelAndPos(int plantOrder);
    // The candidate results, and their weights in the same order.
    static std::vector<std::string> GetSynthesisToPlants(int level, int source1Pos, int source2Pos,
                                                         const std::string& worldName, int worldLevel);
    static std::vector<int> GetProbablities(int level, int worldLevel, int source1Stage, int source2Stage);
    static int GetNeedTime(const PlantConfig& plantConfig);

private:
    // Adds the recipe of that level which leads to the target's position.
    void Handle_AddSynthesisConfigs(std::vector<SynthesisConfig>& recipes, int level,
                                    const PlantConfig& target) const;
};

} // namespace Tavrelo::Game
