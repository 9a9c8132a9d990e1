#pragma once

#include "state/rules/UserContextPart.h"

#include <string>

namespace Tavrelo::Game {

struct FundModel;
struct FundRewardConfig;

// The fund: bought once, it pays rubies as the collection grows.
class FundRules : public UserContextPart {
public:
    void InitFund();
    void SaveFundModel();

    // The fund is on offer to this player.
    bool IsFundValid() const;
    void BuyFund();
    void ClaimFundReward(const std::string& rewardId);
    bool GetEventFundBadge() const;

private:
    FundModel& Fund() const;
    bool CanClaimFundReward(const FundRewardConfig& milestone) const;
};

} // namespace Tavrelo::Game
