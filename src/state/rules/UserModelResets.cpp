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

DateTime LocalMondayOf(DateTime day) {
    const int daysSinceMonday = (ToInt(day.GetDayOfWeek()) + 6) % 7;
    return day.AddDays(-daysSinceMonday);
}

// Stamps the current week, and tells whether the stamp was of an earlier one. A clock set back to an earlier
// week begins none, or going back and forth would renew what the week allows again and again; and the stamp
// keeps the day where it was taken, or a flight west would begin the same week again.
bool BeginNewWeek(DateTime& stamp) {
    const DateTime now = AppContext::UtcNow();
    const DateTime today = now.ToLocalTime().Date();
    if (!stamp.IsNever()) {
        const DateTime stampDay = LocalDateOfStamp(stamp);
        const int nowYear = stamp.Kind() == DateTimeKind::Unspecified ? today.Year() : now.Year();
        if (nowYear <= stamp.Year() && LocalMondayOf(today) <= LocalMondayOf(stampDay)) {
            return false;
        }
    }
    stamp = Framework::DateTimeUtil::LocalDayStamp(now);
    return true;
}

} // namespace

void UserModel::SetAsyncTime() {
    const DateTime today = Framework::DateTimeUtil::LocalDayStamp(AppContext::UtcNow());
    // Only a later day begins the count anew: a clock set back, or a flight west, would give the day's videos
    // again.
    if (!LastAsyncTime.IsNever() && today.Date() <= LocalDateOfStamp(LastAsyncTime)) {
        return;
    }
    m_playAdvertiseTimeToday = 0;
    m_playRubyAdvertiseTimeToday = 0;
    m_playEarnEnergyTimeToday = 0;
    m_playAdvertiseOrderTimeToday = 0;
    m_hasShowNewAdvertiseToday = true;
    LastAsyncTime = today;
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

// The weekly packs come back in any other week than the one of the last refresh, earlier ones included:
// the year as the UTC clock has it, the week of the year as the phone's own calendar does, from Monday.
bool UserModel::IsGiftPackWeekOver() const {
    if (GiftPackLastSyncTime.IsNever()) {
        return true;
    }
    // Older saves stamped the week with the phone's wall clock.
    const DateTime stampUtc = GiftPackLastSyncTime.ToUniversalTime();
    const DateTime nowUtc = AppContext::UtcNow();
    const DateTime stampDay = stampUtc.ToLocalTime().Date();
    const DateTime today = nowUtc.ToLocalTime().Date();
    return stampUtc.Year() != nowUtc.Year() || stampDay.Year() != today.Year() ||
           LocalMondayOf(stampDay) != LocalMondayOf(today);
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
