/*
 * Runs the season from its start to its last claim. CheckPassRefresh begins it through ResetPass
 * or grants the daily refresh. Claimed tasks raise the season's points, which open the levels of
 * the track and then the repeating loop reward. Reward claims are marked first, then granted
 * through EarnPassRewards and saved in full. PassController advances the tasks in the same
 * PassModel.
 */
#include "events/rules/PassRules.h"

#include "app/rules/Analytics.h"
#include "app/rules/AppContext.h"
#include "engine/core/Log.h"
#include "events/rules/PassController.h"
#include "events/rules/PassModel.h"
#include "events/rules/PassRewardConfigDatabase.h"
#include "framework/DateTimeUtil.h"
#include "framework/MessageCenter.h"
#include "framework/StaticRandom.h"
#include "state/rules/GetRewardsModel.h"
#include "state/rules/Player.h"
#include "ui/alerts/GetRewardsPage.h"

namespace Tavrelo::Game {

namespace {

const PassRewardConfigDatabase& SeasonTrack() {
    return AppContext::Instance().GetPassRewardConfigDatabase();
}

void LogSeason(const char* name, const PassModel& season) {
    Log::Info(">> {} start time: {}", name, season.StartTime.ToIsoString());
    Log::Info(">> {} end time: {}", name, season.EndTime.ToIsoString());
    for (const auto& task : season.Tasks) {
        Log::Info(">> {} task: {}", name, task->taskId);
    }
}

} // namespace

// Creating the controller is what subscribes it, so events do not advance tasks until this has
// been called once.
PassController& PassRules::GetPassController() {
    if (!m_passController) {
        m_passController = std::make_shared<PassController>();
    }
    return *m_passController;
}

// Creates a blank season on first use, so callers need no null check; despite being const, it can
// change the user model.
PassModel& PassRules::Season() const {
    if (!Model().passModel) {
        Model().passModel = std::make_shared<PassModel>();
    }
    return *Model().passModel;
}

void PassRules::CheckPassRefresh() {
    const PassModel& season = Season();
    if (!User().CheckUnlockPass()) {
        return;
    }
    if (season.IsValid()) {
        LogSeason("pass", season);
        CheckPassTaskRefresh();
    } else if (season.StartTime.IsNever() && season.EndTime.IsNever()) {
        // Both times unset means that no season has begun. An ended one keeps its times, so it is
        // not restarted here.
        ResetPass();
    }
}

void PassRules::ResetPass() {
    const DateTime now = AppContext::Instance().UtcNow();
    PassModel season;
    // A paid pass that arrived before the season is kept for it.
    season.Advanced = Season().Advanced;
    const DateTime today = now.ToLocalTime().Date();
    season.StartTime = today.ToUniversalTime();
    // The days are added to the local date before the conversion, so the end is a local midnight
    // even across a clock change. The first day is partial: begun at 15:00, the season normally
    // has 35 days and 9 hours left.
    season.EndTime = today.AddDays(PassDefines::DURATION).ToUniversalTime();
    season.TaskRefreshTime = now;
    season.Tasks = GeneratePassTask(season.TaskCount(), 0);
    // Replaces the contents of the shared model rather than the pointer, so references that
    // Season() gave out stay valid.
    Season() = std::move(season);
    SavePassModel();
    Send(MessageType::Pass_Reset, {}, &User());
    LogSeason("new pass", Season());
}

void PassRules::SavePassModel() {
    User().SaveUserColumns({"passModel"});
}

// The list comes by value but holds shared tasks, so those passed in keep their progress. A list
// that is already long enough comes back unchanged.
PassRules::PassTasks PassRules::GeneratePassTask(int count, int curPoint, PassTasks taskList) const {
    std::vector<const PassTaskConfig*> candidates;
    for (const PassTaskConfig& config :
         AppContext::Instance().GetPassTaskConfigDatabase().PassTaskConfigs()) {
        if (std::ranges::count(taskList, config.TaskId, &PassTaskModel::taskId) == 0) {
            candidates.push_back(&config);
        }
    }

    // From the fifth level, at 130 points, the tier is drawn from 1 to 7; below that it is 0.
    const bool isAdvanced =
        curPoint >= SeasonTrack().PassRewardConfigs()[PassDefines::TASK_ADVANCED_COND - 1].Condition;
    while (std::ssize(taskList) < count && !candidates.empty()) {
        const PassTaskConfig* kind = candidates[StaticRandom::Next(0, static_cast<int>(candidates.size()))];
        const int tier = isAdvanced ? StaticRandom::Next(1, PassTaskConfig::TIERS) : 0;
        taskList.push_back(
            std::make_shared<PassTaskModel>(PassTaskModel{.taskId = kind->TaskId,
                                                          .requirement = kind->RequirementList[tier],
                                                          .point = kind->PointList[tier]}));
        std::erase(candidates, kind);
    }
    return taskList;
}

// Starts a fresh set, so progress and unclaimed points of the old tasks are dropped. Neither a
// price nor the remaining free refreshes are checked here.
void PassRules::RefreshPassTask() {
    PassModel& season = Season();
    season.Tasks = GeneratePassTask(season.TaskCount(), season.Point);
    season.FreeRefreshCount = 0;
    SavePassModel();
}

void PassRules::CheckPassTaskRefresh() {
    PassModel& season = Season();
    const DateTime now = AppContext::Instance().UtcNow();
    // Only the day of the month is compared; older records hold the local day rather than the moment.
    if (now.ToLocalTime().Day() == Framework::DateTimeUtil::LocalDateOfStamp(season.TaskRefreshTime).Day()) {
        return;
    }
    season.TaskRefreshTime = now;
    // Set rather than added, so unused refreshes do not pile up.
    season.FreeRefreshCount = 1;
    SavePassModel();
}

// Does not ask whether the season still runs: a task filled in time can be claimed later, and its
// points can still open levels.
bool PassRules::ClaimPassTaskReward(const std::string& taskId) {
    PassModel& season = Season();
    const auto found = std::ranges::find(season.Tasks, taskId, &PassTaskModel::taskId);
    if (found == season.Tasks.end()) {
        return false;
    }
    PassTaskModel& task = **found;
    if (task.claimed || task.progress < task.requirement) {
        return false;
    }
    season.Point += task.point;
    task.claimed = true;
    SavePassModel();
    return true;
}

void PassRules::ClaimPassReward(const std::string& rewardId, bool bonus) {
    PassModel& season = Season();
    const PassRewardConfig* level = SeasonTrack().GetRewardConfigByID(rewardId);
    if (!level || season.Point < level->Condition) {
        return;
    }
    PassRewardModel& record = PassRewardModel::FindOrAdd(season.Rewards, rewardId);
    bool& claimed = bonus ? record.bonusClaimed : record.baseClaimed;
    if (claimed || (bonus && !season.IsBonusRewardActive(*level))) {
        return;
    }

    // Marked before anything is granted, so a repeated claim is refused from here on.
    claimed = true;
    const GetRewardsModel granted = EarnPassRewards(bonus ? level->bonusRewards : level->baseRewards);
    Analytics::LogEvent(bonus ? "pass_premium_reward_claimed" : "pass_reward_claimed", {{"id", rewardId}});
    GetRewardsPage::OpenPackageAlert(granted);
    User().SaveUserModel_DB_All();
    Send(MessageType::Pass_Reward_Update, {}, &User());
}

void PassRules::IncPassRewardAdTime(const std::string& rewardId) {
    const PassRewardConfig* level = SeasonTrack().GetRewardConfigByID(rewardId);
    if (!level || !Season().IsValid()) {
        return;
    }
    PassRewardModel& record = PassRewardModel::FindOrAdd(Season().Rewards, rewardId);
    if (record.adPlayed < level->AdTime) {
        ++record.adPlayed;
    }
    SavePassModel();
    Send(MessageType::Pass_Reward_Update, {}, &User());
}

int PassRules::GetPassLoopEarnCount() const {
    const int pointsPastTrack = Season().Point - SeasonTrack().PassRewardConfigs().back().Condition;
    if (pointsPastTrack <= 0) {
        return 0;
    }
    // With 1450 points and one loop reward claimed, the 250 points past 1200 make two rewards, so
    // one is left. The odd 50 points count towards the next.
    return pointsPastTrack / SeasonTrack().LoopRewardConfig().Condition - Season().LoopClaimCount;
}

bool PassRules::ClaimPassLoopReward() {
    const int earned = GetPassLoopEarnCount();
    if (earned <= 0) {
        return false;
    }
    // The count rises before the grant, so the same points are not paid twice. Three rewards go
    // out as one grant at factor 3: 30 rubies where one reward is 10.
    Season().LoopClaimCount += earned;
    const auto granted = EarnPassRewards(SeasonTrack().LoopRewardConfig().baseRewards, float(earned));
    GetRewardsPage::OpenPackageAlert(granted);
    User().SaveUserModel_DB_All();
    Send(MessageType::Pass_Reward_Update, {}, &User());
    return true;
}

bool PassRules::CanClaimPassReward() const {
    const PassModel& season = Season();
    for (const PassRewardConfig& level : SeasonTrack().PassRewardConfigs()) {
        // Levels ascend, so nothing further along is reached either, and the loop reward starts
        // past the last level.
        if (season.Point < level.Condition) {
            return false;
        }
        if (!season.IsRewardClaimed(level.RewardId, false)) {
            return true;
        }
        if (!season.IsRewardClaimed(level.RewardId, true) && season.IsBonusRewardActive(level)) {
            return true;
        }
    }
    return GetPassLoopEarnCount() > 0;
}

bool PassRules::GetEventPassBadge() const {
    const bool hasNews = !Model().ShowEventPass || Season().FreeRefreshCount > 0;
    // A claimable reward keeps the badge on after the season has ended; the news part needs a
    // running one.
    return (Season().IsValid() && hasNews) || CanClaimPassReward();
}

void PassRules::BuyPassVip() {
    if (Season().IsValid()) {
        DeliverPaidPassVip();
    }
}

void PassRules::DeliverPaidPassVip() {
    PassModel& season = Season();
    // A second delivery pays nothing.
    if (season.Advanced) {
        return;
    }
    season.Advanced = true;
    const GetRewardsModel granted = EarnPassRewards(SeasonTrack().AdvancedRewards());
    // Needs Advanced set first, which raises the count from five to six; passing the current tasks
    // keeps them and adds what is missing. If the season has not begun, ResetPass later replaces
    // the tasks but keeps the pass.
    season.Tasks = GeneratePassTask(season.TaskCount(), season.Point, season.Tasks);
    User().SaveUserModel_DB_All();
    GetRewardsPage::OpenPackageAlert(granted);
}

std::vector<CommonItemViewModel>
PassRules::GetParsePassRewards(const std::vector<CommonItemViewModel>& viewModels, float multiFactor) const {
    // Works on a copy, so the reward tables stay unscaled.
    std::vector<CommonItemViewModel> paid = viewModels;
    for (CommonItemViewModel& item : paid) {
        item.value *= multiFactor;
        if (item.type == CommonItemViewModel::TYPE_CURRENCY && item.id == ToInt(CurrencyType::Energy)) {
            item.value = User().GetEnergyValue(item.value);
        }
    }
    return paid;
}

// Scales and converts the list itself, so it takes rewards as the tables state them: energy
// already put through GetParsePassRewards would be converted again. The callers here do the full
// save.
GetRewardsModel PassRules::EarnPassRewards(const std::vector<CommonItemViewModel>& items, float factor) {
    GetRewardsModel granted;
    User().EarnRewards(GetParsePassRewards(items, factor), &granted);
    return granted;
}

void PassRules::PayPassRewards(const std::vector<CommonItemViewModel>& items, float factor,
                               const std::string& title) {
    const GetRewardsModel granted = EarnPassRewards(items, factor);
    User().SaveUserModel_DB_All();
    GetRewardsPage::OpenPackageAlert(granted, title);
}

} // namespace Tavrelo::Game
