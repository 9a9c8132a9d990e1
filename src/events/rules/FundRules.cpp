/*
 * Records the purchase of the fund and pays rubies for its milestones. The state is the FundModel
 * inside the user's model, created by Fund() when first needed. A claim finds the milestone,
 * checks it, records its id, pays and then saves. The badge applies the same check to each
 * milestone.
 */
#include "events/rules/FundRules.h"

#include "app/rules/APIManager.h"
#include "app/rules/Analytics.h"
#include "events/rules/FundModel.h"
#include "events/rules/FundRewardConfigDatabase.h"
#include "state/rules/Player.h"

namespace Tavrelo::Game {

FundModel& FundRules::Fund() const {
    if (!Model().fundModel) {
        Model().fundModel = std::make_shared<FundModel>();
    }
    return *Model().fundModel;
}

void FundRules::InitFund() {
    Fund();
}

void FundRules::SaveFundModel() {
    User().SaveUserColumns({"fundModel"});
}

bool FundRules::IsFundValid() const {
    return !APIManager::IsChinaModify() && User().CheckUnlockFund();
}

void FundRules::BuyFund() {
    if (Fund().Purchased) {
        return;
    }
    Fund().Purchased = true;
    SaveFundModel();
}

bool FundRules::CanClaimFundReward(const FundRewardConfig& milestone) const {
    // With the fund bought and 30 plant kinds, milestones 1 and 2 (24 and 30) can be claimed,
    // while 3 (45) has to wait.
    return Fund().Purchased && !Fund().IsRewardClaimed(milestone.RewardId) &&
           User().GetAllPossessedPlantsCount(true) >= milestone.Condition;
}

void FundRules::ClaimFundReward(const std::string& rewardId) {
    const FundRewardConfig* milestone = FundRewardConfigDatabase::Instance().GetRewardConfigByID(rewardId);
    if (!milestone || !CanClaimFundReward(*milestone)) {
        return;
    }
    // Once the id is in the list, CanClaimFundReward refuses it, so a repeated call pays nothing.
    Fund().Rewards.push_back(rewardId);
    User().EarnCurrency(CurrencyType::Ruby, milestone->reward.value);
    // In full, so that the claim is never stored without its rubies.
    User().SaveUserModel_DB_All();
    Analytics::LogEvent("pass_ruby_reward_claimed", {{"id", rewardId}});
}

bool FundRules::GetEventFundBadge() const {
    if (!IsFundValid()) {
        return false;
    }
    const auto canClaim = [this](const FundRewardConfig& milestone) { return CanClaimFundReward(milestone); };
    return !Model().ShowEventFund ||
           std::ranges::any_of(FundRewardConfigDatabase::Instance().FundRewardConfigs(), canClaim);
}

} // namespace Tavrelo::Game
