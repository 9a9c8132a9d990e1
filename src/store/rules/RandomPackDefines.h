#pragma once

#include <array>

namespace Tavrelo::Game {

// The vitality that one draw of the day needs, and the packs it chooses from, both bounds included.
struct RandomPackCondition {
    int condition;
    int startId;
    int endId;
};

struct RandomPackDefines {
    static constexpr int MAX_COUNT = 2;
    static constexpr int MAX_DRAW_COUNT_PER_DAY = 5;
    // Minutes between two draws, and hours that an offer stays open.
    static constexpr int DRAW_INTERVAL = 5;
    static constexpr int EXPIRE_TIME = 3;

    // Totals for the day: a draw does not use vitality up.
    static constexpr std::array<RandomPackCondition, MAX_DRAW_COUNT_PER_DAY> PACK_DRAW_CONDITION{
        {{42, 1, 7}, {135, 8, 16}, {195, 1, 16}, {300, 8, 16}, {900, 1, 16}}};

    static constexpr float VITALITY_SYNTHESIS_PLANT = 1;
    static constexpr float VITALITY_FINISH_TASK_ORDER = 25;
    static constexpr float VITALITY_FINISH_SOCIAL_ORDER = 3;
    static constexpr float VITALITY_CLAIM_EXPLORE_REWARD = 20;
    static constexpr float VITALITY_CLAIM_SOCIAL_EXPLORE_REWARD = 3;
    static constexpr float VITALITY_UNLOCK_WORLD = 150;
    static constexpr float VITALITY_OPEN_LAB_BOX = 20;
    static constexpr float VITALITY_BOOST_TIME = 10;
    static constexpr float VITALITY_CLAIM_REWARD_PACK = 5;
    // For each ruby.
    static constexpr float VITALITY_SPEND_RUBY = 1.5f;
};

} // namespace Tavrelo::Game
