#pragma once

#include "state/rules/UserContextPart.h"

#include <memory>
#include <vector>

namespace Tavrelo::Game {

class LoopPassController;
struct CommonItemViewModel;
struct LoopPassModel;

// The weekly pass: four days with one theme, whose unclaimed rewards lapse when the cycle ends.
class LoopPassRules : public UserContextPart {
public:
    LoopPassController& GetLoopPassController();

    // Moves on to the next cycle once this one has expired.
    void InitLoopPass() { CheckLoopPassRefresh(); }
    void CheckLoopPassRefresh();
    void SaveLoopPassModel();

    // Points count only while a cycle of their theme runs.
    void EarnLoopPassPoint(int theme, int points);
    void EarnLoopPassPointByStep(int stepCount);
    void EarnLoopPassLabPoint(int boxLevel);

    // Buys the premium row, if the player has the rubies.
    void BuyLoopPassVip();
    // Pays everything that is reached, as one reward.
    void ClaimLoopPassRewards();
    bool CanClaimLoopPassRewards() const;
    bool GetEventLoopPassBadge() const;

    // Adds the source's items to the target, summing those of one kind.
    static void MergeRewards(std::vector<CommonItemViewModel>& target,
                             const std::vector<CommonItemViewModel>& source);

private:
    LoopPassModel& Cycle() const;

    std::shared_ptr<LoopPassController> m_loopPassController;
};

} // namespace Tavrelo::Game
