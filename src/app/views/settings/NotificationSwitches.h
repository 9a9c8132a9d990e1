/*
 * Holds the table behind the notification rows of the settings, tying each row's key and icons to
 * the UserData flag it turns and to the event its button raises. FindNotificationSwitch leads from
 * an event back to its row, so a new switch needs a row here along with its flag and event.
 */
#pragma once

#include "app/rules/SettingActions.h"
#include "app/views/settings/SettingButtonEvents.h"
#include "state/rules/UserData.h"

#include <algorithm>

namespace Tavrelo::Game {

// A row of the settings that turns one kind of notification on or off.
struct NotificationSwitch {
    // Rows are filled by position, and these three share a type, so the compiler does not notice a
    // swapped pair.
    const char* key;
    const char* onIcon;
    const char* offIcon;
    // Names which UserData flag the row stands for; the row does not hold the flag's state.
    SettingActions::Switch field;
    // Has to be unique in the table, as the search stops at the first match.
    SettingButtonEvents event;
    // Left out by the rows that want false; the two social rows set it.
    bool isOnServer = false;
};

// In the order of their rows.
inline constexpr NotificationSwitch NOTIFICATION_SWITCH_ROWS[] = {
    {"energyTips", "icon_energy_setting", "icon_energyoff_setting", &UserData::OpenEnergyTipsNotification,
     SettingButtonEvents::EnergyTipsNotificationButtonClicked},
    {"mergeComplete", "icon_merge_setting", "icon_mergeoff_setting", &UserData::OpenMergeNotification,
     SettingButtonEvents::MergeNotificationButtonClicked},
    {"growthComplete", "icon_growth_setting", "icon_growthoff_setting", &UserData::OpenGrowthNotification,
     SettingButtonEvents::GrowthNotificationButtonClicked},
    {"worldTaskOrderComplete", "icon_refresh_setting", "icon_refreshoff_setting",
     &UserData::OpenWorldTaskOrderNotification, SettingButtonEvents::WorldTaskOrderNotificationButtonClicked},
    {"labResearchComplete", "icon_nursery_setting", "icon_nurseryoff_setting",
     &UserData::OpenLabResearchNotification, SettingButtonEvents::LabResearchNotificationButtonClicked},
    {"exploreResearchComplete", "icon_quest_setting", "icon_questoff_setting",
     &UserData::OpenExploreResearchNotification,
     SettingButtonEvents::ExploreResearchNotificationButtonClicked},
    {"socialOrderComplete", "icon_friorder_setting", "icon_friorderoff_setting",
     &UserData::OpenSocialOrderNotification, SettingButtonEvents::SocialOrderNotificationButtonClicked, true},
    {"socialAddFriendMessage", "icon_friend_setting", "icon_friendoff_setting",
     &UserData::OpenSocialAddFriendsNotification,
     SettingButtonEvents::SocialAddFriendsNotificationButtonClicked, true},
    {"packageStoreRefresh", "icon_plantstore_setting", "icon_plantstore_off_setting",
     &UserData::OpenPackageStoreRefreshNotification,
     SettingButtonEvents::PackageStoreRefreshNotificationButtonClicked},
};

// Null for the event of another kind of row.
inline const NotificationSwitch* FindNotificationSwitch(SettingButtonEvents event) {
    // For MergeNotificationButtonClicked this stops at the second row, "mergeComplete".
    const auto found = std::ranges::find(NOTIFICATION_SWITCH_ROWS, event, &NotificationSwitch::event);
    // The result points into the table, so it stays valid and must not be freed.
    return found == std::end(NOTIFICATION_SWITCH_ROWS) ? nullptr : found;
}

} // namespace Tavrelo::Game
