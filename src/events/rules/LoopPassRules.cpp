/*
 * Runs the weekly pass on the LoopPassModel inside the user's model, which Cycle() creates when
 * first needed. Points arrive from LoopPassController; steps and lab boxes are first converted,
 * and then everything goes through EarnLoopPassPoint, which checks the cycle, saves and notifies.
 * Claiming walks the reward levels, marks what is reached and pays the merged sum. The badge goes
 * through the levels by the same conditions without marking anything.
 */
#include "events/rules/LoopPassRules.h"

#include "app/rules/Analytics.h"
#include "app/rules/AppContext.h"
#include "events/rules/LoopPassController.h"
#include "events/rules/LoopPassModel.h"
#include "events/rules/PassRewardConfigDatabase.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "state/rules/Player.h"
#include "ui/alerts/TinyTipsPage.h"

namespace Tavrelo::Game {

LoopPassController& LoopPassRules::GetLoopPassController() {
    // Creating the controller subscribes it to its messages, so nothing is earned from them before
    // the first call here. Keeping one instance also stops an event from being counted twice.
    if (!m_loopPassController) {
        m_loopPassController = std::make_shared<LoopPassController>();
    }
    return *m_loopPassController;
}

LoopPassModel& LoopPassRules::Cycle() const {
    if (!Model().loopPassModel) {
        Model().loopPassModel = std::make_shared<LoopPassModel>();
    }
    return *Model().loopPassModel;
}

void LoopPassRules::CheckLoopPassRefresh() {
    LoopPassModel& cycle = Cycle();
    // A cycle that is still to come isn't expired either, so repeated calls leave it alone and
    // don't skip a theme.
    if (!User().CheckUnlockLoopPass() || !cycle.IsExpired()) {
        return;
    }
    Model().ShowEventLoopPass = false;
    cycle.Reset();
    SaveLoopPassModel();
}

void LoopPassRules::SaveLoopPassModel() {
    User().SaveUserColumns({"loopPassModel"});
}

void LoopPassRules::EarnLoopPassPoint(int theme, int points) {
    LoopPassModel& cycle = Cycle();
    // Both tests are needed: the theme stays set after the end of a cycle, and before the start of
    // the next.
    if (!cycle.IsValid() || cycle.Theme != theme) {
        return;
    }
    cycle.Point += points;
    SaveLoopPassModel();
    Send(MessageType::Loop_Pass_Point_Update, {}, &User());
}

void LoopPassRules::EarnLoopPassPointByStep(int stepCount) {
    LoopPassModel& cycle = Cycle();
    if (!cycle.IsValid() || cycle.Theme != LoopPassDefines::THEME_HEALTH) {
        return;
    }
    // Adds the remainder of earlier collections. With 20 steps kept and 60 new ones, 80 steps make
    // 3 points and leave 5.
    const int steps = cycle.Steps + stepCount;
    cycle.Steps = steps % LoopPassDefines::STEP_CHECK_COUNT;
    // Called even when the steps make 0 points, because this call is what saves the new remainder.
    EarnLoopPassPoint(cycle.Theme,
                      steps / LoopPassDefines::STEP_CHECK_COUNT * LoopPassDefines::POINT_COLLECT_STEPS);
}

void LoopPassRules::EarnLoopPassLabPoint(int boxLevel) {
    static constexpr std::array POINTS{
        LoopPassDefines::POINT_OPEN_LAB_BOX_1, LoopPassDefines::POINT_OPEN_LAB_BOX_2,
        LoopPassDefines::POINT_OPEN_LAB_BOX_3, LoopPassDefines::POINT_OPEN_LAB_BOX_4};
    // Box levels count from 1 and the array from 0: level 3 reads POINTS[2], which is 80. An
    // unknown level earns 0.
    const bool isKnownBox = boxLevel >= 1 && boxLevel <= std::ssize(POINTS);
    EarnLoopPassPoint(LoopPassDefines::THEME_LAB, isKnownBox ? POINTS[boxLevel - 1] : 0);
}

void LoopPassRules::BuyLoopPassVip() {
    constexpr int COST = LoopPassDefines::ADVANCE_PASS_COST;
    LoopPassModel& cycle = Cycle();
    if (!cycle.IsValid() || cycle.Advanced) {
        return;
    }
    User().SpendCurrency(CurrencyType::Ruby, COST);
    cycle.Advanced = true;
    ++cycle.PremiumPurchaseTimes;
    User().SaveUserModel_DB_All();
    TinyTipsPage::OpenWithTips(Tr("loopPass.purchase.success"));
    Send(MessageType::Loop_Pass_View_Refresh, {}, &User());
    Analytics::LogEvent("pass_small_premium_unlocked",
                        {{"times", std::to_string(cycle.PremiumPurchaseTimes)}});
}

void LoopPassRules::ClaimLoopPassRewards() {
    LoopPassModel& cycle = Cycle();
    if (!cycle.IsValid()) {
        return;
    }

    std::vector<CommonItemViewModel> rewards;
    std::vector<std::string> newLevels;
    for (const PassRewardConfig& level :
         AppContext::Instance().GetPassRewardConfigDatabase().LoopPassRewardConfigs()) {
        if (cycle.Point < level.Condition) {
            // Stopping at the first level out of reach relies on the levels being sorted by
            // ascending condition.
            break;
        }
        PassRewardModel& record = PassRewardModel::FindOrAdd(cycle.Rewards, level.RewardId);
        // Base and bonus are marked separately, so a player who buys the premium row late still
        // gets the bonuses of levels whose base reward was claimed before.
        if (!record.baseClaimed) {
            record.baseClaimed = true;
            MergeRewards(rewards, level.baseRewards);
            newLevels.push_back(level.RewardId);
        }
        if (cycle.Advanced && !record.bonusClaimed) {
            record.bonusClaimed = true;
            MergeRewards(rewards, level.bonusRewards);
        }
    }
    // Nothing new was reached, so no payment, message or analytics event follows.
    if (rewards.empty()) {
        return;
    }

    User().PayPassRewards(rewards, 1.0f, "alert.reward.title");
    Send(MessageType::Loop_Pass_View_Refresh, {}, &User());
    // Lists just the levels whose base reward was paid now; a bonus claimed later logs no second
    // event.
    for (const std::string& id : newLevels) {
        Analytics::LogEvent("pass_small_reward_claimed", {{"id", id}});
    }
}

bool LoopPassRules::CanClaimLoopPassRewards() const {
    const LoopPassModel& cycle = Cycle();
    for (const PassRewardConfig& level :
         AppContext::Instance().GetPassRewardConfigDatabase().LoopPassRewardConfigs()) {
        if (cycle.Point < level.Condition) {
            break;
        }
        // Works on a copy of the record, where claiming uses FindOrAdd, so asking adds nothing to
        // the model.
        const PassRewardModel record = PassRewardModel::Read(cycle.Rewards, level.RewardId);
        if (!record.baseClaimed || (cycle.Advanced && !record.bonusClaimed)) {
            return true;
        }
    }
    return false;
}

bool LoopPassRules::GetEventLoopPassBadge() const {
    // Outside a running cycle there is no badge, even if reached rewards were left unclaimed.
    return Cycle().IsValid() && (!Model().ShowEventLoopPass || CanClaimLoopPassRewards());
}

void LoopPassRules::MergeRewards(std::vector<CommonItemViewModel>& target,
                                 const std::vector<CommonItemViewModel>& source) {
    for (const CommonItemViewModel& item : source) {
        const auto same = std::ranges::find_if(target, [&item](const CommonItemViewModel& other) {
            // Type and id must both match. Merging 100 and 50 of one item gives a single entry of
            // 150, while another id of the same type gets its own entry.
            return other.type == item.type && other.id == item.id;
        });
        if (same == target.end()) {
            target.push_back(item);
        } else {
            same->value += item.value;
        }
    }
}

} // namespace Tavrelo::Game
