/*
 * Holds the daily limits, ranges and odds behind the video offers. Callers pass in today's counts,
 * and nothing is stored here; only the ruby limit reads the player, for the lab's bonus. The three
 * trigger functions share one daily limit, while ruby videos have their own.
 */
#include "store/rules/AdvertiseDatabase.h"

#include "app/rules/APIManager.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "framework/LogUtil.h"
#include "state/rules/Player.h"

namespace Tavrelo::Game {

int AdvertiseDatabase::maxIAPRewardRubyPlayTime() {
    constexpr float BASE_LIMIT = 10;
    const float factor =
        Player().GetPowerupEffectRewardFactorForType(LabPowerupEffectType::GetMoreRubiesWhenWatchADVideo);
    // Without a bonus the limit is 10. A factor of 0.25 gives 12.5, which is rounded up to 13.
    return CeilToInt((factor + 1.0f) * BASE_LIMIT);
}

bool AdvertiseDatabase::IsEnablePlayIAPRubyAdvertiseToday(int rubyPlayTime) {
    return rubyPlayTime < maxIAPRewardRubyPlayTime();
}

bool AdvertiseDatabase::IsEnablePlayAdvertiseToday(int playTime, bool isIAPUser) {
    // The count is of videos already played, so with a limit of 20 the last one is allowed at 19.
    return playTime < (isIAPUser ? maxIAPUserPlayTime : maxNonIAPUserPlayTime);
}

bool AdvertiseDatabase::HasAdvertiseAccelerationTrigger(CustomDouble rubyCount, int playTime,
                                                        bool isIAPUser) {
    if (rubyCount < 2 || rubyCount > 20 || !IsEnablePlayAdvertiseToday(playTime, isIAPUser)) {
        return false;
    }
    const int certainUpTo = APIManager::IsChinaModify() ? 7 : 5;
    // Small counts pass without a draw. For 8 rubies the chance is 0.5 / 8 = 0.0625, about one in
    // sixteen.
    return rubyCount <= certainUpTo || Random::Shared().Range(0.0f, 1.0f) <= GetFactor(rubyCount);
}

float AdvertiseDatabase::GetFactor(CustomDouble rubyCount) {
    // Keeps zero out of the division below.
    if (rubyCount <= 0) {
        LogUtil::LogError(SectionFlags::Advertise, "Advertise Error: ruby Count smaller than 0");
        return 0;
    }
    return std::min(0.5f / static_cast<float>(rubyCount), 0.8f);
}

bool AdvertiseDatabase::HasAdvertiseAccelerationTriggerByTime(CustomDouble seconds, int playTime,
                                                              bool isIAPUser) {
    const CustomDouble minutes = seconds / 60;
    // Both ends count: waits from 120 to 900 seconds qualify.
    return IsEnablePlayAdvertiseToday(playTime, isIAPUser) && minutes >= 2 && minutes <= 15;
}

bool AdvertiseDatabase::HasAdvertiseReplaceResourceTrigger(CustomDouble rubyCount, int playTime,
                                                           bool isIAPUser) {
    return IsEnablePlayAdvertiseToday(playTime, isIAPUser) && rubyCount <= 5;
}

} // namespace Tavrelo::Game
