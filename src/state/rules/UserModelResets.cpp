#include "app/rules/AppContext.h"
#include "framework/DateTimeUtil.h"
#include "state/rules/Player.h"
#include "state/rules/UserModel.h"
#include "store/rules/GiftPackConfig.h"
#include "store/rules/GiftPackModel.h"
#include "tasks/rules/TaskDailyConfigDatabase.h"
#include "tasks/rules/TaskDailyModel.h"

namespace Tavrelo::Game {
namespace {

using Framework::DateTimeUtil::LocalDateOfStamp;

// The week of the year as the phone's calendar counts it: the first week holds the first of January, and each
// week begins on Monday.
int WeekOfYear(DateTime localDay) {
    const DateTime firstOfYear(localDay.Year(), 1, 1);
    const int firstWeekday = (ToInt(firstOfYear.GetDayOfWeek()) + 6) % 7;
    return ((localDay.Date() - firstOfYear).Days() + firstWeekday) / 7 + 1;
}

// The same year by the UTC clock and the same week of the phone's calendar, so that a new year always begins
// a week. Older saves stamped the phone's wall clock, with no zone, which is read as the phone's time.
bool IsThisWeek(DateTime stamp) {
    const DateTime now = AppContext::UtcNow();
    return !stamp.IsNever() && stamp.ToUniversalTime().Year() == now.Year() &&
           WeekOfYear(LocalDateOfStamp(stamp)) == WeekOfYear(now.ToLocalTime().Date());
}

// Stamps the current week, and tells whether the stamp was of another one.
bool BeginNewWeek(DateTime& stamp) {
    if (IsThisWeek(stamp)) {
        return false;
    }
    stamp = AppContext::UtcNow();
    return true;
}

} // namespace

void UserModel::SetAsyncTime() {
    const DateTime now = AppContext::UtcNow();
    if (!LastAsyncTime.IsNever() && now.ToLocalTime().Date() == LocalDateOfStamp(LastAsyncTime)) {
        return;
    }
    m_playAdvertiseTimeToday = 0;
    m_playRubyAdvertiseTimeToday = 0;
    m_playEarnEnergyTimeToday = 0;
    m_playAdvertiseOrderTimeToday = 0;
    m_hasShowNewAdvertiseToday = true;
    LastAsyncTime = now;
}

int UserModel::PlayAdvertiseTimeToday() {
    SetAsyncTime();
    return m_playAdvertiseTimeToday;
}

int UserModel::PlayRubyAdvertiseTimeToday() {
    SetAsyncTime();
    return m_playRubyAdvertiseTimeToday;
}

int UserModel::PlayEarnEnergyTimeToday() {
    SetAsyncTime();
    return m_playEarnEnergyTimeToday;
}

int UserModel::PlayAdvertiseOrderTimeToday() {
    SetAsyncTime();
    return m_playAdvertiseOrderTimeToday;
}

bool UserModel::HasShowNewAdvertiseToday() {
    SetAsyncTime();
    return m_hasShowNewAdvertiseToday;
}

void UserModel::SetWeeklyAsyncTime() {
    if (BeginNewWeek(LastWeeklyAsyncTime) && m_taskDailyModels) {
        m_taskDailyModels->clear();
    }
}

UserModel::List<TaskDailyModel>& UserModel::TaskDailyModels() {
    List<TaskDailyModel>& tasks = Created(m_taskDailyModels);
    SetWeeklyAsyncTime();
    if (tasks.empty()) {
        ShowNEWOnTaskIcon = true;
        for (const TaskDailyConfig& config :
             AppContext::Instance().GetTaskDailyConfigDatabase().TaskDailyConfigs()) {
            auto task = std::make_shared<TaskDailyModel>();
            task->taskId = config.TaskId;
            task->ResetState();
            tasks.push_back(std::move(task));
        }
    }
    return tasks;
}

bool UserModel::IsGiftPackWeekOver() const {
    return !IsThisWeek(GiftPackLastSyncTime);
}

void UserModel::CheckGiftPackRefresh() {
    if (!IsGiftPackWeekOver()) {
        return;
    }
    GiftPackLastSyncTime = AppContext::UtcNow();
    for (const auto& pack : m_giftPackModels ? *m_giftPackModels : List<GiftPackModel>()) {
        const GiftPackConfig* config = pack->GetConfig();
        if (config && config->type == GiftType::Weekly) {
            pack->purchaseCount = 0;
        }
    }
    if (HasPlayer() && &Player().GetUserModel() == this) {
        Player().SaveGiftPackModels();
    }
}

UserModel::List<GiftPackModel>& UserModel::GiftPackModels() {
    List<GiftPackModel>& packs = Created(m_giftPackModels);
    CheckGiftPackRefresh();
    return packs;
}

} // namespace Tavrelo::Game
