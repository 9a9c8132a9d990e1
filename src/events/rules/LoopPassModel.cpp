/*
 * Holds one cycle of the weekly pass and works out when the next one runs. Reset moves to the next
 * theme, clears the progress and has ResetTime set both ends. Until a newly set cycle starts, it
 * is neither valid nor expired, so it earns nothing and isn't replaced.
 */
#include "events/rules/LoopPassModel.h"

#include "app/rules/AppContext.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Math.h"
#include "events/rules/PassRewardConfigDatabase.h"
#include "framework/LocalizationService.h"

namespace Tavrelo::Game {

bool LoopPassModel::IsValid() const {
    const DateTime now = AppContext::Instance().UtcNow();
    return StartTime < now && now < EndTime;
}

bool LoopPassModel::IsExpired() const {
    return AppContext::Instance().UtcNow() > EndTime;
}

void LoopPassModel::AfterRead() {
    StartTime = StartTime.ToUniversalTime();
    EndTime = EndTime.ToUniversalTime();
}

void LoopPassModel::Reset() {
    // GetNextTheme reads the old theme, and ResetTime the old times, so neither is cleared first.
    // PremiumPurchaseTimes is kept, as it counts over all cycles.
    Theme = GetNextTheme();
    Advanced = false;
    Point = 0;
    Steps = 0;
    Rewards.clear();
    ResetTime();
}

void LoopPassModel::ResetTime() {
    constexpr int PERIOD = LoopPassDefines::DURATION + LoopPassDefines::REST_TIME;
    const DateTime now = AppContext::Instance().UtcNow();
    DateTime end;
    if (StartTime.IsNever()) {
        // The first cycle starts at the local midnight just past, so it is open at once.
        end = now.ToLocalTime().Date().AddDays(LoopPassDefines::DURATION);
    } else {
        const auto daysOver = static_cast<float>((now - EndTime).TotalDays());
        // Steps on from the old end in whole periods of 7 days. 2 days over gives floor(2/7 + 1) =
        // 1, an end in 5 days and a start in 1. 12 days over gives 2, an end in 2 days, and a
        // cycle already open.
        end = EndTime.ToLocalTime().AddDays(PERIOD * FloorToInt(daysOver / PERIOD + 1.0f));
    }
    EndTime = end.ToUniversalTime();
    StartTime = end.AddDays(-LoopPassDefines::DURATION).ToUniversalTime();
}

int LoopPassModel::GetNextTheme() const {
    // Themes run 1, 2, 3, 4 and back to 1; the initial 0 also leads to 1.
    return Theme >= LoopPassDefines::THEME_EXPLORE ? LoopPassDefines::THEME_TASK : Theme + 1;
}

bool LoopPassModel::IsRewardClaimed(const std::string& rewardId, bool isBonus) const {
    const PassRewardModel record = PassRewardModel::Read(Rewards, rewardId);
    return isBonus ? record.bonusClaimed : record.baseClaimed;
}

bool LoopPassModel::IsBonusRewardActive(const PassRewardConfig& config) const {
    return Advanced && Point >= config.Condition;
}

std::string LoopPassModel::GetThemeName() const {
    return Tr(fmt::format("loopPass.theme.name.{}", Theme));
}

std::string LoopPassModel::GetThemeDesc() const {
    return Tr(fmt::format("loopPass.theme.desc.{}", Theme));
}

const FieldTable<LoopPassModel>& LoopPassModel::Fields() {
    static const FieldTable<LoopPassModel> fields{
        {"Theme", &LoopPassModel::Theme},
        {"Point", &LoopPassModel::Point},
        {"Steps", &LoopPassModel::Steps},
        {"Advanced", &LoopPassModel::Advanced},
        {"StartTime", &LoopPassModel::StartTime},
        {"EndTime", &LoopPassModel::EndTime},
        {"Rewards", &LoopPassModel::Rewards},
        {"PremiumPurchaseTimes", &LoopPassModel::PremiumPurchaseTimes},
    };
    return fields;
}

} // namespace Tavrelo::Game
