#pragma once

#include "state/rules/UserContextPart.h"

namespace Tavrelo::Game {

struct RewardPackModel;

// The free pack of the home screen: a little of one currency, once an hour.
class RewardPackRules : public UserContextPart {
public:
    static constexpr double REWARD_PACK_COOLDOWN_SECONDS = 3600.0;

    // After a login, and when the feature opens during play.
    void CheckRewardPack();
    void InitRewardPack();

    bool IsRewardPackAvailable() const;
    bool IsRewardPackUnInitialized() const;
    bool InCoolingDownRewardPack() const;

    // Pays the pack `rate` times and starts the wait for the next. False when no pack is ready.
    bool ClaimRewardPack(int rate);
    // The rate of a claim by video.
    static int GetRewardPackVideoRate();

    void UpdateRewardPackReward(RewardPackModel& pack) const;
    void StartRewardPackCoolDown();

private:
    void ResumeRewardPackCoolDown();
    void OnRewardPackCoolDownEvent();
};

} // namespace Tavrelo::Game
