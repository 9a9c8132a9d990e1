/*
 * Holds the reward tables of the lottery and picks from them. Each group is written as compact
 * rows, which BuildLotteryGroup expands once into single weighted entries. GetRandomReward chooses
 * the group by the number of the draw, GetRandomRewardByWeight rolls within the group's total
 * weight, and GetRewardForRoll turns the roll into an entry. Results are references into the
 * static groups, so they stay usable after the call.
 */
#include "events/rules/LotteryRewardConfigDatabase.h"

#include "engine/core/Statics.h"
#include "framework/StaticRandom.h"
#include "state/rules/RewardItems.h"

namespace Tavrelo::Game {

namespace {

// One kind of reward in several amounts, each with its weight.
struct LotteryRow {
    CommonItemViewModel (*item)(int amount);
    // Weights and amounts are paired by position, and each pair becomes one entry.
    std::vector<int> weights;
    std::vector<int> amounts;
};

// Entries are numbered on from the first id.
LotteryRewardConfigDatabase::Group BuildLotteryGroup(int firstId, const std::vector<LotteryRow>& rows) {
    LotteryRewardConfigDatabase::Group group;
    for (const LotteryRow& row : rows) {
        for (size_t i = 0; i < row.weights.size(); ++i) {
            // The id comes from the size before the entry is added, so the first one gets firstId
            // itself. Ids follow the order of the rows: inserting one in the middle renumbers all
            // entries after it. A row with fewer amounts than weights makes at() throw.
            group.push_back(
                {std::to_string(firstId + group.size()), row.weights[i], row.item(row.amounts.at(i))});
        }
    }
    return group;
}

} // namespace

LotteryRewardConfigDatabase& LotteryRewardConfigDatabase::Instance() {
    return Static<LotteryRewardConfigDatabase>();
}

const LotteryRewardConfigDatabase::Group& LotteryRewardConfigDatabase::RewardGroup1() {
    using namespace RewardItems;
    static const std::vector<LotteryRow> rows{
        {Rubies, {2800, 4000, 1200}, {35, 50, 120}},
        {Gems, {2800, 4000, 1200}, {35, 50, 120}},
        {Energy, {2800, 4000, 1200}, {35, 50, 120}},
    };
    // Nine entries, 101 to 109. The groups start a hundred apart, so up to 100 entries fit before
    // ids run into the next group.
    static const Group group = BuildLotteryGroup(101, rows);
    return group;
}

const LotteryRewardConfigDatabase::Group& LotteryRewardConfigDatabase::RewardGroup2() {
    using namespace RewardItems;
    static const std::vector<LotteryRow> rows{
        {Rubies, {400, 1600, 1800, 200}, {20, 80, 100, 180}},
        {Gems, {400, 1600, 1800, 200}, {20, 80, 100, 180}},
        {Energy, {400, 1600, 1800, 200}, {20, 80, 100, 180}},
    };
    static const Group group = BuildLotteryGroup(201, rows);
    return group;
}

const LotteryRewardConfigDatabase::Group& LotteryRewardConfigDatabase::RewardGroup3() {
    using namespace RewardItems;
    // Weights count relative to the group's own sum, here 3 x 20000 + 7058 + 3 x 1180 = 70598, so
    // the ad tickets come up in about 10% of this group's draws.
    static const std::vector<LotteryRow> rows{
        {Rubies, {2000, 8600, 9000, 300, 100}, {60, 120, 180, 240, 300}},
        {Gems, {2000, 8600, 9000, 300, 100}, {60, 120, 180, 240, 300}},
        {Energy, {2000, 8600, 9000, 300, 100}, {60, 120, 180, 240, 300}},
        {AdTickets, {7058}, {100}},
        {CommonChips, {350, 600, 230}, {40, 160, 320}},
        {RareChips, {350, 600, 230}, {10, 40, 80}},
        {EpicChips, {350, 600, 230}, {5, 20, 40}},
    };
    static const Group group = BuildLotteryGroup(301, rows);
    return group;
}

const LotteryRewardConfigDatabase::Group& LotteryRewardConfigDatabase::RewardGroupGuarantee() {
    using namespace RewardItems;
    static const std::vector<LotteryRow> rows{
        {CommonChips, {500, 5500, 3700, 200, 100}, {80, 160, 200, 400, 600}},
        {RareChips, {500, 5500, 3700, 200, 100}, {20, 40, 50, 100, 150}},
        {EpicChips, {500, 5500, 3700, 200, 100}, {10, 20, 25, 50, 75}},
    };
    static const Group group = BuildLotteryGroup(401, rows);
    return group;
}

const CommonItemViewModel& LotteryRewardConfigDatabase::GetRandomReward(int drawNumber) const {
    constexpr int GUARANTEE_EVERY = 11;
    constexpr int BETTER_EVERY = 3;

    // Without the lower limit, a draw number of 0 would pass the test below and give a guaranteed
    // reward.
    const int draw = std::max(drawNumber, 1);
    if (draw % GUARANTEE_EVERY == 0) {
        return GetRandomRewardByWeight(RewardGroupGuarantee()).reward;
    }
    // Takes the guaranteed draws out of the count, so they don't shift the rhythm of three. Draw
    // 13 is ordinary draw 13 - 1 = 12 and gets a better group, as draws 3, 6 and 9 did; draw 12 is
    // the 11th and gets group 1.
    const int ordinaryDraw = draw - draw / GUARANTEE_EVERY;
    if (ordinaryDraw % BETTER_EVERY != 0) {
        return GetRandomRewardByWeight(RewardGroup1()).reward;
    }
    return GetRandomRewardByWeight(StaticRandom::Next(0, 2) == 1 ? RewardGroup2() : RewardGroup3()).reward;
}

const LotteryRewardConfig& LotteryRewardConfigDatabase::GetRandomRewardByWeight(const Group& group) const {
    int total = 0;
    for (const LotteryRewardConfig& entry : group) {
        total += entry.weight;
    }
    return GetRewardForRoll(group, StaticRandom::Next(0, total));
}

const LotteryRewardConfig& LotteryRewardConfigDatabase::GetRewardForRoll(const Group& group, int roll) {
    for (const LotteryRewardConfig& entry : group) {
        // With weights 2800, 4000 and 1200, a roll of 3000 leaves 200 after the first entry and
        // -3800 after the second, which is returned.
        roll -= entry.weight;
        if (roll <= 0) {
            return entry;
        }
    }
    // Reached when the roll is above the total weight. The group must not be empty.
    return group.back();
}

} // namespace Tavrelo::Game
