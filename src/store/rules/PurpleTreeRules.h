#pragma once

#include "state/rules/UserContextPart.h"

namespace Tavrelo::Game {

// The China edition's free stand-in for the purple-gem generator: each video spends one of its charges,
// which grow back one after the other.
class PurpleTreeRules : public UserContextPart {
public:
    static constexpr int PURPLE_TREE_MAX_AD_TIMES = 4;
    static constexpr int PURPLEGEM_REWARD_EACH_AD = 8;
    static constexpr double PURPLE_TREE_CHARGING_SECONDS = 10800.0;

    // After a login
    void CheckNewPurpleTree();

    bool IsNewPurpleTreeAvailable() const;
    bool IsNewPurpleTreeInCharging() const;
    int GetNewPurpleTreeAdTimes() const;
    double GetNewPurpleTreeChargingTime() const;

    // The reward of the video. Does nothing without a charge.
    void NewPurpleTreeGetReward();

private:
    void StartNewPurpleTreeCharging();
    void ResumeNewPurpleTreeCharging();
    void StopNewPurpleTreeCharging();
    void OnNewPurpleTreeChargingEvent();
};

} // namespace Tavrelo::Game
