#pragma once

#include "engine/core/Enum.h"

namespace Tavrelo::Game {

// What a row of the settings does when it is tapped. The numbers that are missing belong to retired rows.
LUMFERN_ENUM(SettingButtonEvents, BGMButtonClicked, SoundButtonClicked, LanguageButtonClicked,
             BackupButtonClicked = 4, FacebookButtonClicked = 6, GooglePlayButtonClicked = 8,
             TapTapButtonClicked, EnergyTipsNotificationButtonClicked,
             EnergyTipsTimeNotificationButtonClicked, MergeNotificationButtonClicked,
             GrowthNotificationButtonClicked, WorldTaskOrderNotificationButtonClicked,
             LabResearchNotificationButtonClicked, ExploreResearchNotificationButtonClicked,
             SocialOrderNotificationButtonClicked, SocialAddFriendsNotificationButtonClicked,
             PackageStoreRefreshNotificationButtonClicked, RateUsButtonClicked, GoToForumButtonClicked,
             GoToOtherGamesButtonClicked, TutorialButtonClicked, FaqButtonClicked,
             LikeUsFaceBookButtonClicked, CreditsButtonClicked, GDPRButtonClicked, DeleteAccount = 31);

void RunSettingButtonEvent(SettingButtonEvents event);

} // namespace Tavrelo::Game
