#include "app/rules/SettingActions.h"
#include "app/views/settings/NotificationSwitches.h"
#include "app/views/settings/SettingListView.h"
#include "engine/scene/Registry.h"
#include "engine/text/DateText.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "state/rules/Player.h"

namespace Tavrelo::Game {

// The first tab of the settings: volumes, language, privacy and notifications.
class SettingContentView : public SettingListView {
protected:
    void OnEnable() override {
        SettingListView::OnEnable();
        Subscribe(MessageType::Model_Setting_Get_Push_Permission, this, &SettingListView::ForceReloadData);
        Subscribe(MessageType::View_Setting_Button_Click, this,
                  &SettingContentView::OnClickNotificationButton);
    }

    std::vector<Row> SetupViewModels() override {
        const UserModel& record = Player().GetUserModel();
        std::vector<Row> rows{
            VolumeRow("setting.setting.bgm", record.BGMType, Event::BGMButtonClicked),
            VolumeRow("setting.setting.sound", record.SoundType, Event::SoundButtonClicked),
            LinkRow("icon_language_setting", "setting.setting.language", Event::LanguageButtonClicked),
            LinkRow("icon_privacy_setting", "setting.privacy.title", Event::GDPRButtonClicked),
            {.style = Style::Title, .buttonTitleText = Tr("setting.setting.notification")},
        };
        for (const NotificationSwitch& notification : NOTIFICATION_SWITCH_ROWS) {
            rows.push_back(SwitchRow(notification, record.*notification.field));
            if (notification.event == Event::EnergyTipsNotificationButtonClicked) {
                rows.push_back(HourRow(record.EnergyTipsTimeNotification));
            }
        }
        return rows;
    }

private:
    void OnClickNotificationButton(const Message& message) {
        if (const auto* notification = FindNotificationSwitch(message.Get<Event>("ButtonType"))) {
            SettingActions::Instance().ToggleOnServer(notification->field);
        }
    }

    static Row TwoLineRow(std::string icon, const std::string& titleKey, std::string state, Event event) {
        Row row = LinkRow(std::move(icon), titleKey, event);
        row.style = Style::Backup;
        row.backUpDescText = std::move(state);
        return row;
    }

    static Row VolumeRow(const std::string& key, VolumeType volume, Event event) {
        volume = IsMember(volume) ? volume : VolumeType::High;
        std::string icon = volume == VolumeType::Mute
                               ? "icon_soundoff_setting"
                               : fmt::format("icon_soundon_setting_{:02}", ToInt(volume));
        return TwoLineRow(std::move(icon), key, Tr(key + ToString(volume)), event);
    }

    static Row SwitchRow(const NotificationSwitch& notification, bool isOn) {
        const std::string prefix = "setting.setting.notification.";

        Row row = TwoLineRow(isOn ? notification.onIcon : notification.offIcon, prefix + notification.key,
                             Tr(prefix + (isOn ? "on" : "off")), notification.event);
        row.isOn = isOn;
        return row;
    }

    static Row HourRow(int hour) {
        const std::string& language = LocalizationService::Instance().Language().Abbreviation;
        const std::string time =
            HourOfDayText(hour, Localization::CultureUtil::GetSpecificCultureName(language));
        return TwoLineRow("icon_energytime_setting", "setting.setting.notification.energyTipsTime",
                          Tr("setting.setting.notification.energyTipsTimeData", time),
                          Event::EnergyTipsTimeNotificationButtonClicked);
    }
};

LUMFERN_COMPONENT(SettingContentView);

} // namespace Tavrelo::Game
