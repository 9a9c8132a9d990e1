/*
 * Builds the reward tracks in the constructor, for the edition that APIManager reports.
 * SeasonLevels holds both editions side by side; GetAllPassRewardConfigs picks one and numbers its
 * levels. PassRules then walks the season track in order or looks a level up by id. The seed bag
 * draw is independent of these tables and uses a weighted roll.
 */
#include "events/rules/PassRewardConfigDatabase.h"

#include "app/rules/APIManager.h"
#include "engine/core/Lookup.h"
#include "framework/StaticRandom.h"
#include "state/rules/RewardItems.h"

namespace Tavrelo::Game {

namespace {

// The points and the free reward hold for both editions; the premium part and the videos depend on
// the edition.
struct SeasonLevel {
    int points;
    CommonItemViewModel free;
    std::vector<CommonItemViewModel> worldPremium;
    CommonItemViewModel chinaPremium;
    int chinaVideos;
};

std::vector<SeasonLevel> SeasonLevels() {
    using namespace RewardItems;
    // Rows must stay in ascending points: PassRules stops its walk at the first level not reached,
    // takes the last row (1200) as the end of the track and the fifth (130) as the start of harder
    // tasks.
    return {
        {20, Gems(20), {Rubies(100), SeedBag()}, Rubies(10), 1},
        {45, Energy(10), {Gems(50), CommonChips(20)}, Gems(20), 2},
        {70, AdTickets(5), {Energy(20), AdTickets(10)}, Energy(20), 3},
        {100, Rubies(10), {Rubies(100), SeedBag()}, Rubies(10), 3},
        {130, Gems(50), {Gems(50), RareChips(10)}, Gems(30), 3},
        {165, AdTickets(5), {Energy(30), AdTickets(10)}, Energy(30), 3},
        {200, Rubies(10), {Rubies(100), SeedBag()}, Rubies(20), 3},
        {240, Gems(80), {Gems(100), EpicChips(5)}, Gems(40), 3},
        {280, Energy(20), {Energy(40), AdTickets(20)}, Energy(40), 3},
        {330, AdTickets(5), {Rubies(100), SeedBag()}, Rubies(25), 5},
        {390, Rubies(20), {Gems(100), CommonChips(50)}, Gems(50), 5},
        {450, Energy(30), {Energy(50), AdTickets(20)}, Energy(50), 5},
        {500, Gems(100), {Rubies(200), SeedBag()}, Rubies(30), 5},
        {550, Rubies(20), {Gems(150), RareChips(30)}, Gems(60), 5},
        {600, AdTickets(5), {Energy(60), AdTickets(20)}, Energy(60), 5},
        {650, Rubies(20), {Rubies(200), SeedBag()}, Rubies(30), 5},
        {700, Energy(40), {Gems(150), EpicChips(10)}, Gems(70), 5},
        {750, Rubies(20), {Energy(80), AdTickets(30)}, Energy(80), 5},
        {800, Gems(150), {Rubies(200), SeedBag()}, Rubies(30), 5},
        {850, AdTickets(10), {Gems(200), CommonChips(100)}, Gems(80), 5},
        {900, Energy(50), {Energy(100), AdTickets(30)}, Energy(100), 5},
        {950, Rubies(20), {Rubies(300), SeedBag()}, Rubies(30), 5},
        {1000, Gems(200), {Gems(300), RareChips(50)}, Gems(100), 5},
        {1100, Energy(100), {Energy(150), AdTickets(30), EpicChips(20)}, Energy(120), 5},
        {1200, Rubies(30), {Rubies(300), SeedBag()}, Rubies(50), 5},
    };
}

std::vector<PassRewardConfig> GetAllPassRewardConfigs(bool china) {
    std::vector<PassRewardConfig> configs;
    for (const SeasonLevel& level : SeasonLevels()) {
        // Ids follow from the position, "1" to "25". The player's claims are recorded under them,
        // so a row inserted in the middle would shift later claims onto other levels.
        configs.push_back({
            .RewardId = std::to_string(configs.size() + 1),
            .Condition = level.points,
            .baseRewards = {level.free},
            .bonusRewards = china ? std::vector{level.chinaPremium} : level.worldPremium,
            .AdTime = china ? level.chinaVideos : 0,
        });
    }
    return configs;
}

std::vector<PassRewardConfig> GetAllLoopPassRewardConfigs() {
    using namespace RewardItems;
    // These ids overlap the season's, and GetRewardConfigByID does not search this list: "3" there
    // is the season level at 70 points, not this one at 600.
    return {
        {"1", 200, {Rubies(5)}, {Energy(20)}},  {"2", 400, {Energy(2)}, {Gems(15)}},
        {"3", 600, {Gems(5)}, {AdTickets(10)}}, {"4", 800, {Energy(3)}, {Energy(20)}},
        {"5", 1000, {Energy(2)}, {Energy(20)}}, {"6", 1100, {Energy(2)}, {Gems(10)}},
        {"7", 1200, {Gems(5)}, {Energy(25)}},   {"8", 1350, {Energy(3)}, {Gems(15)}},
        {"9", 1500, {Energy(4)}, {Gems(20)}},   {"10", 1700, {Rubies(10)}, {AdTickets(10)}},
    };
}

} // namespace

PassRewardConfigDatabase::PassRewardConfigDatabase()
    : m_levels(GetAllPassRewardConfigs(APIManager::IsChinaModify())),
      m_loopReward{"0", 100, {RewardItems::Rubies(APIManager::IsChinaModify() ? 15 : 10)}, {}},
      m_advancedRewards{RewardItems::Rubies(300), RewardItems::AdTickets(50)},
      m_loopPassLevels(GetAllLoopPassRewardConfigs()) {}

const PassRewardConfig* PassRewardConfigDatabase::GetRewardConfigByID(const std::string& rewardId) const {
    return FindRow(m_levels, &PassRewardConfig::RewardId, rewardId);
}

int PassRewardConfigDatabase::GetRandomSeedBagLevel() const {
    struct Chance {
        int perThousand;
        int level;
    };
    // Weights out of 1000: level 2 gets 40%, level 3 45%, level 4 10% and level 5 5%. Level 1 has
    // weight 0 and is not drawn from the table.
    static constexpr Chance IngredientMaps[] = {{0, 1}, {400, 2}, {450, 3}, {100, 4}, {50, 5}};

    int roll = StaticRandom::Next(0, 1000);
    for (const Chance& chance : IngredientMaps) {
        // The roll drops below zero in the row whose share holds it: 860 becomes 460, then 10,
        // then -90, which gives level 4.
        roll -= chance.perThousand;
        if (roll < 0) {
            return chance.level;
        }
    }
    // Reached only if the weights add up to less than 1000.
    return 1;
}

} // namespace Tavrelo::Game
