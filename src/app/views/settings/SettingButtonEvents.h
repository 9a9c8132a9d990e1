#pragma once

#include "engine/core/Enum.h"

namespace Tavrelo::Game {

// What a row of the settings does when it is tapped. The forum, publisher, games centre, test, server and
// restore members belong to retired rows, which no list builds.
LUMFERN_ENUM(SettingButtonEvents, BGMButtonClicked, SoundButtonClicked, LanguageButtonClicked,
             BBSButtonClicked, BackupButtonClicked, DunsvelleButtonClicked, FacebookButtonClicked,
             GameCenterButtonClicked, GooglePlayButtonClicked, TapTapButtonClicked,
             EnergyTipsNotificationButtonClicked, EnergyTipsTimeNotificationButtonClicked,
             MergeNotificationButtonClicked, GrowthNotificationButtonClicked,
             WorldTaskOrderNotificationButtonClicked, LabResearchNotificationButtonClicked,
             ExploreResearchNotificationButtonClicked, SocialOrderNotificationButtonClicked,
             SocialAddFriendsNotificationButtonClicked, PackageStoreRefreshNotificationButtonClicked,
             RateUsButtonClicked, GoToForumButtonClicked, GoToOtherGamesButtonClicked, TutorialButtonClicked,
             FaqButtonClicked, LikeUsFaceBookButtonClicked, CreditsButtonClicked, GDPRButtonClicked,
             AdMobMediationTestButtonClicked, ServerOptionButtonClicked, RestorePurchaseButtonClicked,
             DeleteAccount);

void RunSettingButtonEvent(SettingButtonEvents event);

} // namespace Tavrelo::Game
