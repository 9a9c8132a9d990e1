#pragma once

#include "engine/core/Enum.h"

namespace Tavrelo::Game {

// The looks of the generic alert. AlertPage knows them as AlertTitle, ButtonStyle, CloseButtonStyle and
// SpecialStyle.
LUMFERN_ENUM(AlertTitle, TitleDetail, TitleAndButtonDetail);
LUMFERN_ENUM(AlertButtonStyle, Single, Double, Single_MultiCurrency, Single_PlayRewardedVideo,
             Single_AdTicket, Special);
LUMFERN_ENUM(AlertCloseButtonStyle, Display, Hide);
LUMFERN_ENUM(AlertSpecialStyle, None, HomePlantUnlockNotEnoughCurrency, WorldUnlockNotEnoughEnergy,
             SpendRubyToBuyOtherCurrency, ADQuotaAlert, BoostTimerAlert, RewardPackAlert, NewPurpleTreeAlert);

} // namespace Tavrelo::Game
