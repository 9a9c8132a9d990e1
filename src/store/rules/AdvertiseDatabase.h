#pragma once

#include "state/rules/CustomDouble.h"

namespace Tavrelo::Game {

// The limits that decide whether a page may offer a rewarded video. `playTime` is today's count of videos.
class AdvertiseDatabase {
public:
    static constexpr int maxNonIAPUserPlayTime = 50;
    static constexpr int maxIAPUserPlayTime = 20;

    // The offer to multiply an order's energy: its factor, the order places it needs, its daily limit.
    static constexpr int energyEarnedTimes = 4;
    static constexpr int energyEarnedOpenOrderCount = 4;
    static constexpr int energyEarnedCountPerDay = 4;

    // The daily limit of ruby videos, which the lab raises.
    static int maxIAPRewardRubyPlayTime();
    static bool IsEnablePlayIAPRubyAdvertiseToday(int rubyPlayTime);
    static bool IsEnablePlayAdvertiseToday(int playTime, bool isIAPUser);

    // A video in place of the rubies that finish an order: certain for a few rubies, by chance for more.
    static bool HasAdvertiseAccelerationTrigger(CustomDouble rubyCount, int playTime, bool isIAPUser);
    static float GetFactor(CustomDouble rubyCount);
    // A video that skips a wait.
    static bool HasAdvertiseAccelerationTriggerByTime(CustomDouble seconds, int playTime, bool isIAPUser);
    // A video in place of the rubies that cover a missing price.
    static bool HasAdvertiseReplaceResourceTrigger(CustomDouble rubyCount, int playTime, bool isIAPUser);
};

} // namespace Tavrelo::Game
