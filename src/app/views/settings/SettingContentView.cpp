#include "app/rules/AppContext.h"
#include "app/rules/SettingActions.h"
#include "app/views/settings/SettingListView.h"
#include "engine/scene/Registry.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "framework/UIManager.h"
#include "state/rules/Player.h"

namespace Tavrelo::Game {
namespace {

struct NotificationSwitch {
    const char* key;
    const char* onIcon;
    const char* offIcon;
    SettingActions::Switch field;
    bool isOnServer = false;
};

// The row for the reminder's hour follows the first.
constexpr NotificationSwitch NOTIFICATION_SWITCHES[] = {
    {"energyTips", "icon_energy_setting", "icon_energyoff_setting", &UserData::OpenEnergyTipsNotification},
    {"mergeComplete", "icon_merge_setting", "icon_mergeoff_setting", &UserData::OpenMergeNotification},
    {"growthComplete", "icon_growth_setting", "icon_growthoff_setting", &UserData::OpenGrowthNotification},
    {"worldTaskOrderComplete", "icon_refresh_setting", "icon_refreshoff_setting",
     &UserData::OpenWorldTaskOrderNotification},
    {"labResearchComplete", "icon_nursery_setting", "icon_nurseryoff_setting",
     &UserData::OpenLabResearchNotification},
    {"exploreResearchComplete", "icon_quest_setting", "icon_questoff_setting",
     &UserData::OpenExploreResearchNotification},
    {"socialOrderComplete", "icon_friorder_setting", "icon_friorderoff_setting",
     &UserData::OpenSocialOrderNotification, true},
    {"socialAddFriendMessage", "icon_friend_setting", "icon_friendoff_setting",
     &UserData::OpenSocialAddFriendsNotification, true},
    {"packageStoreRefresh", "icon_plantstore_setting", "icon_plantstore_off_setting",
     &UserData::OpenPackageStoreRefreshNotification},
};

} // namespace

// The first tab of the settings: volumes, language, privacy and notifications.
class SettingContentView : public SettingListView {
protected:
    void OnEnable() override {
        SettingListView::OnEnable();
        Subscribe(MessageType::Model_Setting_Get_Push_Permission, this, &SettingListView::ForceReloadData);
    }

    std::vector<Row> SetupViewModels() override {
        const UserModel& record = Player().GetUserModel();
        std::vector<Row> rows{
            VolumeRow("setting.setting.bgm", record.BGMType, &SettingActions::StepMusicVolume),
            VolumeRow("setting.setting.sound", record.SoundType, &SettingActions::StepSoundVolume),
            LinkRow("icon_language_setting", "setting.setting.language",
                    [] { UIManager::Instance().OpenUI(UIType::SettingLanguageCanvas); }),
            LinkRow("icon_privacy_setting", "setting.privacy.title",
                    [] { AppContext::OpenUrl(AppContext::PrivacyPolicyUrl()); }),
            {.style = Style::Title, .buttonTitleText = Tr("setting.setting.notification")},
        };
        for (const NotificationSwitch& notification : NOTIFICATION_SWITCHES) {
            rows.push_back(SwitchRow(notification, record.*notification.field));
            if (&notification == NOTIFICATION_SWITCHES) {
                rows.push_back(HourRow(record.EnergyTipsTimeNotification));
            }
        }
        return rows;
    }

private:
    static Row TwoLineRow(std::string icon, const std::string& titleKey, std::string state, Action action) {
        Row row = LinkRow(std::move(icon), titleKey, std::move(action));
        row.style = Style::Backup;
        row.backUpDescText = std::move(state);
        return row;
    }

    static Row VolumeRow(const std::string& key, VolumeType volume, Action step) {
        volume = IsMember(volume) ? volume : VolumeType::High;
        std::string icon = volume == VolumeType::Mute
                               ? "icon_soundoff_setting"
                               : fmt::format("icon_soundon_setting_{:02}", ToInt(volume));
        return TwoLineRow(std::move(icon), key, Tr(key + ToString(volume)), std::move(step));
    }

    static Row SwitchRow(const NotificationSwitch& notification, bool isOn) {
        const std::string prefix = "setting.setting.notification.";
        const auto toggle = [&notification] {
            if (notification.isOnServer) {
                SettingActions::Instance().ToggleOnServer(notification.field);
            } else {
                SettingActions::ToggleReminder(notification.field);
            }
        };
        Row row = TwoLineRow(isOn ? notification.onIcon : notification.offIcon, prefix + notification.key,
                             Tr(prefix + (isOn ? "on" : "off")), toggle);
        row.isOn = isOn;
        return row;
    }

    static Row HourRow(int hour) {
        const std::string time =
            fmt::format("{} {}", hour % 12 == 0 ? 12 : hour % 12, hour < 12 ? "AM" : "PM");
        return TwoLineRow("icon_energytime_setting", "setting.setting.notification.energyTipsTime",
                          Tr("setting.setting.notification.energyTipsTimeData", time),
                          &SettingActions::StepReminderHour);
    }
};

LUMFERN_COMPONENT(SettingContentView);

} // namespace Tavrelo::Game
