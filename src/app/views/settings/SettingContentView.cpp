/*
 * Builds the first settings tab from the player's record: volumes, language and privacy, then a
 * heading and the notification switches. The rows only show values, and a tap goes through the
 * cell to RunSettingButtonEvent. Switches kept on the server come back from there as a message,
 * which this tab answers by toggling the field. A change of push permission rebuilds the list.
 */
#include "app/rules/AppContext.h"
#include "app/rules/SettingActions.h"
#include "app/views/settings/NotificationSwitches.h"
#include "app/views/settings/SettingListView.h"
#include "engine/scene/Registry.h"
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
            LinkRow(true, "icon_language_setting", "setting.setting.language", Event::LanguageButtonClicked),
            LinkRow(false, "icon_privacy_setting", "setting.privacy.title", Event::GDPRButtonClicked),
            {.style = Style::Title},
        };
        for (const NotificationSwitch& notification : NOTIFICATION_SWITCH_ROWS) {
            // Each switch names its field by a pointer to member, so one loop reads them all from
            // the record.
            rows.push_back(SwitchRow(notification, record.*notification.field));
            // The reminder hour belongs directly below the energy switch and is listed whether
            // that switch is on or off.
            if (notification.event == Event::EnergyTipsNotificationButtonClicked) {
                rows.push_back(HourRow(record.EnergyTipsTimeNotification));
            }
        }
        // The stripes alternate from the first row.
        for (std::size_t index = 0; index < rows.size(); ++index) {
            // This replaces the flags that the row builders set, so rows can be added without
            // counting. Index 0 is odd, 1 is not, 2 is odd again.
            rows[index].isOdd = index % 2 == 0;
        }
        return rows;
    }

    // The heading above the notifications is lower.
    float SizeForItemAtIndexPath(int row) const override {
        return row == NOTIFICATION_HEADING_ROW ? 200 : 300;
    }

private:
    void OnClickNotificationButton(const Message& message) {
        // An event that matches no switch is ignored.
        if (const auto* notification = FindNotificationSwitch(message.Get<Event>("ButtonType"))) {
            SettingActions::Instance().ToggleOnServer(notification->field);
        }
    }

    // Must equal the index of the Title row in SetupViewModels: two volumes and two links take 0
    // to 3. A row added above the heading means raising this too, or the wrong row gets the lower
    // height.
    static constexpr int NOTIFICATION_HEADING_ROW = 4;

    static Row TwoLineRow(std::string icon, const std::string& titleKey, std::string state, Event event) {
        // LinkRow sets the icon, title and event, and the style is then changed so that the cell
        // shows a second line for the state.
        Row row = LinkRow(false, std::move(icon), titleKey, event);
        row.style = Style::Backup;
        row.backUpDescText = std::move(state);
        return row;
    }

    static Row VolumeRow(const std::string& key, VolumeType volume, Event event) {
        // The icon is chosen before the level is corrected below, so an unknown level gets the
        // plain sound icon instead of a numbered one. A level whose value is 2 would give
        // icon_soundon_setting_02.
        std::string icon = !IsMember(volume) ? "icon_soundon_setting"
                           : volume == VolumeType::Mute
                               ? "icon_soundoff_setting"
                               : fmt::format("icon_soundon_setting_{:02}", ToInt(volume));
        // A level that no release stores reads as the loudest.
        volume = IsMember(volume) ? volume : VolumeType::High;
        // The state text has a key made of the row's key and the level's name, so every level
        // needs its own text for both the music and the sound.
        return TwoLineRow(std::move(icon), key, Tr(key + ToString(volume)), event);
    }

    static Row SwitchRow(const NotificationSwitch& notification, bool isOn) {
        const std::string prefix = "setting.setting.notification.";

        return TwoLineRow(isOn ? notification.onIcon : notification.offIcon, prefix + notification.key,
                          Tr(prefix + (isOn ? "on" : "off")), notification.event);
    }

    // The hour is written the same way in every language, "8 PM", and drawn with the Latin font.
    static Row HourRow(int hour) {
        const DateTime today = AppContext::Today();
        // The stored hour is held within 0 to 23 before it is added to the day. So 20 reads as 8
        // PM, and a stray 30 becomes 23 and reads as 11 PM.
        const std::string time = today.AddHours(std::clamp(hour, 0, 23)).ToString("h tt");
        Row row = TwoLineRow("icon_energytime_setting", "setting.setting.notification.energyTipsTime",
                             Tr("setting.setting.notification.energyTipsTimeData", time),
                             Event::EnergyTipsTimeNotificationButtonClicked);
        row.isUsingEnglishBackTime = true;
        return row;
    }
};

LUMFERN_COMPONENT(SettingContentView);

} // namespace Tavrelo::Game
