#pragma once

#include "state/rules/UserContextPart.h"

#include <memory>
#include <string>
#include <vector>

namespace Tavrelo::Game {

class PassController;
struct CommonItemViewModel;
struct GetRewardsModel;
struct PassModel;
struct PassTaskModel;

// The season pass: its one season, its tasks and its reward track. A refused operation does nothing.
class PassRules : public UserContextPart {
public:
    using PassTasks = std::vector<std::shared_ptr<PassTaskModel>>;

    PassController& GetPassController();

    // Begins the season once it is due, and grants the daily free refresh while it runs.
    void InitPass() { CheckPassRefresh(); }
    void CheckPassRefresh();
    void SavePassModel();

    // Tasks. Generating tops the given list up to `count` with kinds that it does not hold.
    PassTasks GeneratePassTask(int count, int curPoint, PassTasks taskList = {}) const;
    void RefreshPassTask();
    void CheckPassTaskRefresh();
    bool ClaimPassTaskReward(const std::string& taskId);

    // Rewards earned in the season can still be claimed after it.
    void ClaimPassReward(const std::string& rewardId, bool bonus);
    void IncPassRewardAdTime(const std::string& rewardId);
    int GetPassLoopEarnCount() const;
    bool ClaimPassLoopReward();
    bool CanClaimPassReward() const;
    bool GetEventPassBadge() const;

    // Grants the premium pass while the season runs.
    void BuyPassVip();
    // Grants one that has been paid for, even if the season has ended during the purchase.
    void DeliverPaidPassVip();

    // A reward list as it is paid: every amount times the factor, and energy converted from rubies' worth.
    std::vector<CommonItemViewModel> GetParsePassRewards(const std::vector<CommonItemViewModel>& viewModels,
                                                         float multiFactor = 1.0f) const;
    // Grants such a list; paying it also saves in full and then shows what was granted.
    GetRewardsModel EarnPassRewards(const std::vector<CommonItemViewModel>& items, float factor = 1.0f);
    void PayPassRewards(const std::vector<CommonItemViewModel>& items, float factor = 1.0f,
                        const std::string& title = {});

private:
    PassModel& Season() const;
    void ResetPass();

    std::shared_ptr<PassController> m_passController;
};

} // namespace Tavrelo::Game
