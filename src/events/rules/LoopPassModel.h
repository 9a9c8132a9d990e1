#pragma once

#include "engine/core/DateTime.h"
#include "events/rules/PassRewardModel.h"

namespace Tavrelo::Game {

struct LoopPassDefines {
    // The days for which a cycle is open, and closed.
    static constexpr int DURATION = 4;
    static constexpr int REST_TIME = 3;
    // In rubies.
    static constexpr int ADVANCE_PASS_COST = 250;

    static constexpr int THEME_TASK = 1;
    static constexpr int THEME_HEALTH = 2;
    static constexpr int THEME_LAB = 3;
    static constexpr int THEME_EXPLORE = 4;

    static constexpr int POINT_FINISH_TASK_ORDER_OTHER = 10;
    static constexpr int POINT_FINISH_TASK_ORDER_6 = 20;
    static constexpr int POINT_FINISH_FRIEND_ORDER = 2;
    static constexpr int STEP_CHECK_COUNT = 25;
    static constexpr int POINT_COLLECT_STEPS = 1;
    static constexpr int POINT_PURCHASE_IN_STEP_STORE = 5;
    static constexpr int POINT_OPEN_LAB_BOX_1 = 12;
    static constexpr int POINT_OPEN_LAB_BOX_2 = 25;
    static constexpr int POINT_OPEN_LAB_BOX_3 = 80;
    static constexpr int POINT_OPEN_LAB_BOX_4 = 200;
    static constexpr int POINT_CLAIM_EXPLORE_REWARD = 7;
    static constexpr int POINT_CLAIM_FRIEND_EXPLORE_REWARD = 2;
};

// The player's running or coming cycle of the weekly pass.
struct LoopPassModel {
    // 0 before the first cycle.
    int Theme = 0;
    int Point = 0;
    // Steps that do not yet make a point.
    int Steps = 0;
    // The premium row is bought for this cycle.
    bool Advanced = false;
    // Instants in UTC, a local midnight where the cycle was set, so that a flight moves neither end.
    DateTime StartTime;
    DateTime EndTime;
    std::vector<PassRewardModel> Rewards;
    // Over all cycles.
    int PremiumPurchaseTimes = 0;

    bool IsValid() const;
    bool IsExpired() const;

    // Begins afresh with the next theme, in the first weekly slot that ends after now.
    void Reset();
    void ResetTime();
    int GetNextTheme() const;

    bool IsRewardClaimed(const std::string& rewardId, bool isBonus) const;
    bool IsBonusRewardActive(const PassRewardConfig& config) const;
    std::string GetThemeName() const;
    std::string GetThemeDesc() const;

    static const FieldTable<LoopPassModel>& Fields();
    // Saves of old kept the cycle in local time: read, it is taken as the instant it names.
    void AfterRead();
};

} // namespace Tavrelo::Game
