#pragma once

#include "engine/core/DateTime.h"
#include "events/rules/PassRewardModel.h"
#include "events/rules/PassTaskModel.h"

#include <memory>

namespace Tavrelo::Game {

struct PassDefines {
    // In days.
    static constexpr int DURATION = 36;
    static constexpr int TASK_COUNT = 5;
    static constexpr int TASK_COUNT_BONUS = 1;
    // From this level's points on, new tasks are harder.
    static constexpr int TASK_ADVANCED_COND = 5;
    // In rubies.
    static constexpr int TASK_REFRESH_COST = 50;
};

// The player's one season.
struct PassModel {
    int Point = 0;
    // The premium pass is owned.
    bool Advanced = false;
    // Instants in UTC, from and to a local midnight where the season began, so that it begins and ends at one
    // moment wherever the player flies. Unset until the season begins.
    DateTime StartTime;
    DateTime EndTime;
    DateTime SyncTime;
    // When the daily free refresh was last granted, in UTC.
    DateTime TaskRefreshTime;
    int FreeRefreshCount = 0;
    int LoopClaimCount = 0;
    std::vector<std::shared_ptr<PassTaskModel>> Tasks;
    std::vector<PassRewardModel> Rewards;

    // The season is running.
    bool IsValid() const;
    int TaskCount() const;
    bool IsRewardClaimed(const std::string& rewardId, bool isBonus) const;
    // The level is reached and its premium reward unlocked, by the pass or by videos.
    bool IsBonusRewardActive(const PassRewardConfig& config) const;
    // The videos watched and needed, as "2/5".
    std::string GetBonusAdTime(const PassRewardConfig& config) const;

    static const FieldTable<PassModel>& Fields();
    // Saves of old kept the season in local time: read, it is taken as the instant it names.
    void AfterRead();
};

} // namespace Tavrelo::Game
