/*
 * Computes what merging two plants gives, how likely each result is and how long the merge takes.
 * GetSynthesisConfigForPlants refuses or withers unsuitable pairs, then turns the two orders into
 * positions, the positions into candidate ids and the lower growth stage into a row of weights.
 * The search the other way, GetSynthesisConfigsCanGetPlant, picks source pairs for a target and
 * puts each through that same method, so both directions follow one set of rules. Candidates and
 * weights are matched by index, so the level limits, SYNTHESIS_MAP and MERGE_WEIGHTS have to
 * change together.
 */
#include "state/rules/SynthesisConfigDatabase.h"

#include "app/rules/AppContext.h"
#include "state/rules/PlantConfigDatabase.h"
#include "state/rules/Player.h"
#include "worlds/rules/WorldConfig.h"

#include <algorithm>

namespace Tavrelo::Game {
namespace {

constexpr int MERGE_LEVELS = 7;
constexpr int MERGE_POSITIONS = 3;
constexpr int CERTAIN = 100;
constexpr int WITHERING_SECONDS = 1;
// Below this level every merge of the first world climbs a level.
constexpr int FIRST_WORLD_CHANCE_LEVEL = 5;

// The plant order at each level and position.
constexpr int SYNTHESIS_MAP[MERGE_LEVELS][MERGE_POSITIONS] = {
    {1, 2, 3}, {5, 4, 6}, {9, 7, 8}, {12, 11, 10}, {15, 13, 14}, {16, 18, 17}, {19, 19, 19},
};

// The weights of the candidates, while a source is still young and when both are grown.
struct SynthesisProbabilityConfig {
    // One weight for each candidate, the candidate of the lowest level first.
    std::vector<int> ProbabilityLevel1;
    std::vector<int> ProbabilityLevel2;
};

// By plant level, for worlds 1, 2, 3 and all later ones.
const SynthesisProbabilityConfig MERGE_WEIGHTS[][MERGE_LEVELS] = {
    {{{100}, {100}},
     {{100}, {100}},
     {{100}, {100}},
     {{100}, {100}},
     {{43, 57}, {30, 70}},
     {{55, 45}, {45, 55}},
     {{100}, {100}}},
    {{{45, 55, 0}, {12, 80, 8}},
     {{45, 55, 0}, {21, 72, 7}},
     {{48, 50, 2}, {30, 64, 6}},
     {{54, 42, 4}, {39, 56, 5}},
     {{61, 36, 3}, {48, 48, 4}},
     {{70, 30, 0}, {60, 40, 0}},
     {{76, 24, 0}, {68, 32, 0}}},
    {{{51, 45, 4}, {23, 70, 7}},
     {{55, 41, 4}, {31, 63, 6}},
     {{60, 37, 3}, {39, 56, 5}},
     {{64, 33, 3}, {47, 49, 4}},
     {{69, 29, 2}, {54, 42, 4}},
     {{75, 25, 0}, {65, 35, 0}},
     {{79, 21, 0}, {72, 28, 0}}},
    {{{67, 30, 3}, {34, 60, 6}},
     {{71, 27, 2}, {41, 54, 5}},
     {{74, 24, 2}, {48, 48, 4}},
     {{77, 21, 2}, {54, 42, 4}},
     {{81, 18, 1}, {61, 36, 3}},
     {{85, 15, 0}, {70, 30, 0}},
     {{88, 12, 0}, {76, 24, 0}}},
};

// Both arguments count from 1, unlike the arrays: level 2, position 3 reads SYNTHESIS_MAP[1][2],
// which is order 6.
int OrderAt(int level, int pos) {
    return SYNTHESIS_MAP[level - 1][pos - 1];
}

std::string ShortNameOfWorld(const PlantConfig& kind) {
    return AppContext::Instance().GetWorldConfigByID(kind.WorldId)->WorldShortName();
}

// Null is refused here as well, so a failed lookup can be passed straight in.
bool CanMerge(const PlantConfig* kind) {
    return kind && kind->PlantType != PlantType::WitheredPlant;
}

// Expects two different kinds of one level and one world, which GetSynthesisConfigForPlants has
// already checked.
std::vector<Destination> DestinationsOfSameLevel(const PlantConfig& first, const PlantConfig& second,
                                                 int stage1, int stage2) {
    using Table = SynthesisConfigDatabase;
    const auto candidates = Table::GetSynthesisToPlants(
        first.Level, Table::GetPlantLevelAndPos(first.Order)->pos,
        Table::GetPlantLevelAndPos(second.Order)->pos, ShortNameOfWorld(first), first.WorldLevel);
    // Has to come before the weights are read: in the first world below level 5 the opening merge
    // may have two candidates, while its weight row holds a single 100.
    if (!Player().GetUserModel().HasSynthesisedBefore && !candidates.empty()) {
        return {{candidates.front(), CERTAIN}};
    }

    const auto weights = Table::GetProbablities(first.Level, first.WorldLevel, stage1, stage2);
    std::vector<Destination> destinations;
    // Counts the candidates, not the weights: at level 6 of the second world there are two
    // candidates beside three weights, and the last weight is left unread. A weight of 0 keeps its
    // candidate out of the list.
    for (size_t index = 0; index < candidates.size(); ++index) {
        if (weights.at(index) > 0) {
            destinations.push_back({candidates[index], weights[index]});
        }
    }

    // The second world's opening merge is sure to give its third kind.
    const bool opensSecondWorld = first.WorldLevel == 2 && first.Order + second.Order == 3;
    // Orders 1 and 2 are the pair that adds up to 3. Their young weights, 45 for order 3 and 55
    // for order 6, become 100 and 0 until the player has possessed order 3; the zero entry stays
    // in the list.
    if (opensSecondWorld && !destinations.empty() && !Player().HasPossessedThisPlant(candidates.front())) {
        for (Destination& destination : destinations) {
            destination.probability = 0;
        }
        destinations.front().probability = CERTAIN;
    }
    return destinations;
}

// The levels whose merges may give this kind, nearest first.
std::vector<int> SourceLevelsFor(const PlantConfig& target) {
    // Follows GetSynthesisToPlants backwards: a target of level 5 gives levels 5 and 4 in the
    // first world, and 5, 4 and 3 in the others.
    const int level = target.Level;
    if (target.WorldLevel == 1) {
        return level >= FIRST_WORLD_CHANCE_LEVEL ? std::vector{level, level - 1}
                                                 : std::vector{std::max(level - 1, 1)};
    }
    std::vector<int> levels;
    for (int source = level; source >= std::max(level - 2, 1); --source) {
        levels.push_back(source);
    }
    return levels;
}

// The orders of the two kinds of that level which merge into that position.
std::pair<int, int> SourceOrdersFor(int level, int targetPos) {
    // The last level holds one kind, which cannot merge with itself.
    if (level == MERGE_LEVELS) {
        // Orders 16 and 17 belong to level 6 and leave its position 2 free, so their merge can
        // give 18 or 19.
        return {16, 17};
    }
    // Takes the two positions other than the target's: for level 2 and position 3 these are 1 and
    // 2, which hold orders 5 and 4.
    return {OrderAt(level, targetPos == 1 ? 2 : 1), OrderAt(level, targetPos == 3 ? 2 : 3)};
}

} // namespace

SynthesisModel::SynthesisModel(std::string configId)
    : Id(AppContext::UtcNow().ToString()), ConfigId(std::move(configId)) {}

std::optional<SynthesisConfig> SynthesisConfigDatabase::GetSynthesisConfigForPlants(
    const std::string& sourcePlant1, const std::string& sourcePlant2, int stage1, int stage2,
    bool sourcePlant1IsVariation, bool sourcePlant2IsVariation) const {
    if (sourcePlant1IsVariation || sourcePlant2IsVariation || sourcePlant1 == sourcePlant2) {
        return std::nullopt;
    }
    PlantConfigDatabase& plants = AppContext::Instance().GetPlantConfigDatabase();
    const PlantConfig* first = plants.GetNormalPlantConfigByID(sourcePlant1);
    const PlantConfig* second = plants.GetNormalPlantConfigByID(sourcePlant2);
    if (!CanMerge(first) || !CanMerge(second) || first->WorldId != second->WorldId) {
        return std::nullopt;
    }
    // Unequal levels still make a recipe, not a refusal: the withered plant of that world, certain
    // and after one second. Past this branch both plants share a level, which the position
    // arithmetic needs.
    if (first->Level != second->Level) {
        const Destination withered{plants.GetWithererPlantConfigIdInWorld(first->WorldId), CERTAIN};
        return SynthesisConfig{sourcePlant1, sourcePlant2, WITHERING_SECONDS, {withered}};
    }
    // The time comes from the first plant alone.
    return SynthesisConfig{sourcePlant1, sourcePlant2, GetNeedTime(*first),
                           DestinationsOfSameLevel(*first, *second, stage1, stage2)};
}

std::vector<SynthesisConfig>
SynthesisConfigDatabase::GetSynthesisConfigsCanGetPlant(const std::string& toPlantConfigId) const {
    const PlantConfig* target = AppContext::Instance().GetPlantConfigForConfigId(toPlantConfigId);
    if (!CanMerge(target)) {
        return {};
    }
    std::vector<SynthesisConfig> recipes;
    for (const int level : SourceLevelsFor(*target)) {
        Handle_AddSynthesisConfigs(recipes, level, *target);
    }
    return recipes;
}

void SynthesisConfigDatabase::Handle_AddSynthesisConfigs(std::vector<SynthesisConfig>& recipes, int level,
                                                         const PlantConfig& target) const {
    const std::string worldName = ShortNameOfWorld(target);
    const auto [first, second] = SourceOrdersFor(level, GetPlantLevelAndPos(target.Order)->pos);
    // Stages 1 and 1 ask for the weights of young plants, so a listed recipe can show other odds
    // than a merge of two grown ones.
    if (auto recipe = GetSynthesisConfigForPlants(
            PlantConfigDatabase::GeneratePlantConfigId(worldName, first),
            PlantConfigDatabase::GeneratePlantConfigId(worldName, second), 1, 1)) {
        recipes.push_back(std::move(*recipe));
    }
}

std::optional<SynthesisConfigDatabase::LevelAndPos>
SynthesisConfigDatabase::GetPlantLevelAndPos(int plantOrder) {
    // Order 19 fills all of level 7 and is found at position 1. An order outside 1 to 19 gives
    // none.
    for (int level = 1; level <= MERGE_LEVELS; ++level) {
        for (int pos = 1; pos <= MERGE_POSITIONS; ++pos) {
            if (OrderAt(level, pos) == plantOrder) {
                return LevelAndPos{level, pos};
            }
        }
    }
    return std::nullopt;
}

std::vector<std::string> SynthesisConfigDatabase::GetSynthesisToPlants(int level, int source1Pos,
                                                                       int source2Pos,
                                                                       const std::string& worldName,
                                                                       int worldLevel) {
    // The three positions add up to 6, so sources at 1 and 3 leave 2. The sources must differ: two
    // at position 1 would give 4, which is outside the map.
    const int thirdPos = 1 + 2 + 3 - source1Pos - source2Pos;
    const bool isFirstWorld = worldLevel == 1;
    // Lets the player's first merge stay on its level, so that orders 1 and 2 of the first world
    // can give 3 and not just 6.
    const bool isOpeningMerge = thirdPos == 3 && !Player().GetUserModel().HasSynthesisedBefore;
    const bool mayStayOnLevel = !isFirstWorld || level >= FIRST_WORLD_CHANCE_LEVEL || isOpeningMerge;
    const int highest = std::min(level + (isFirstWorld ? 1 : 2), MERGE_LEVELS);

    std::vector<std::string> candidates;
    for (int result = mayStayOnLevel ? level : level + 1; result <= highest; ++result) {
        candidates.push_back(
            PlantConfigDatabase::GeneratePlantConfigId(worldName, OrderAt(result, thirdPos)));
    }
    return candidates;
}

std::vector<int> SynthesisConfigDatabase::GetProbablities(int level, int worldLevel, int source1Stage,
                                                          int source2Stage) {
    // World 2 reads table 1. World 5 reads the last table, index 3, and so does a value below 1.
    const int table = worldLevel >= 1 && worldLevel < std::ssize(MERGE_WEIGHTS)
                          ? worldLevel - 1
                          : std::ssize(MERGE_WEIGHTS) - 1;
    const SynthesisProbabilityConfig& weights = MERGE_WEIGHTS[table][level - 1];
    // One source at stage 1 is enough to select the young weights.
    return std::min(source1Stage, source2Stage) == 1 ? weights.ProbabilityLevel1 : weights.ProbabilityLevel2;
}

// The factor is added to 1, so a shorter time needs a negative one: -0.25 turns 1000 seconds into
// 750. The cast drops any fraction of a second.
int SynthesisConfigDatabase::GetNeedTime(const PlantConfig& plantConfig) {
    const int seconds = AppContext::GetPlantTotalNeededSecondsToTopStage(plantConfig);
    const float factor =
        Player().GetPowerupEffectRewardFactorForType(LabPowerupEffectType::ReducePlantSynthesisingTime);
    // Without the power-up the time is the growth time as it stands, not passed through a float.
    return factor == 0 ? seconds : static_cast<int>((1 + factor) * static_cast<float>(seconds));
}

} // namespace Tavrelo::Game
