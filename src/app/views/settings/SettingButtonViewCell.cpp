#include "app/views/settings/SettingButtonViewCell.h"

#include "engine/assets/Sprite.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

namespace Tavrelo::Game {
namespace {

using RowStyle = SettingButtonViewCellModel::SettingButtonStyle;

constexpr float SETTING_ROW_HEIGHT = 190;
constexpr float SETTING_HEADING_HEIGHT = 110;
constexpr float SETTING_NOTE_HEIGHT = 130;

} // namespace

LUMFERN_COMPONENT(SettingButtonViewCell);

float SettingButtonViewCell::HeightOf(const SettingButtonViewCellModel& row) {
    if (row.style == RowStyle::Title) {
        return SETTING_HEADING_HEIGHT;
    }
    return SETTING_ROW_HEIGHT + (row.note.empty() ? 0 : SETTING_NOTE_HEIGHT);
}

void SettingButtonViewCell::UpdateContents(const SettingButtonViewCellModel& row) {
    const bool isHeading = row.style == RowStyle::Title;
    SetActiveAt("TextNotificationTitle", isHeading);
    SetActiveAt("row", !isHeading);
    if (isHeading) {
        SetTextAt("TextNotificationTitle", row.buttonTitleText);
        return;
    }
    SetSpriteAt("row/line/ButtonIcon", Sprite::Load("ui_setting_sheets/" + row.iconImageName));
    ShowTexts(row);
    SetActiveAt("row/line/switch", row.isOn.has_value());
    SetActiveAt("row/line/switch/on", row.isOn.value_or(false));
    SetActiveAt("row/line/chevron", row.style == RowStyle::Default && row.rewardRuby == 0);
    SetActiveAt("row/line/InfoReward", row.rewardRuby > 0);
    SetTextAt("row/line/InfoReward", fmt::format("+{0}", row.rewardRuby));
    // On a row with a button the badge sits on the button's corner.
    Child("row/line/InfoReward").SetAnchoredY(row.style == RowStyle::Binding ? 72 : 0);
    RegistEvents(row);
}

void SettingButtonViewCell::ShowTexts(const SettingButtonViewCellModel& row) {
    const bool hasTwoLines = !row.backUpDescText.empty();
    SetActiveAt("row/line/ButtonText", !hasTwoLines);
    SetActiveAt("row/line/BackupText", hasTwoLines);
    SetTextAt(hasTwoLines ? "row/line/BackupText/Text" : "row/line/ButtonText", row.buttonTitleText);
    SetTextAt("row/line/BackupText/Info", row.backUpDescText);
    SetActiveAt("row/TextDataDesc", !row.note.empty());
    SetTextAt("row/TextDataDesc", row.note);
}

void SettingButtonViewCell::RegistEvents(const SettingButtonViewCellModel& row) {
    const bool hasOwnButton = row.style == RowStyle::Binding;
    SetActiveAt("row/line/BindingButton", hasOwnButton);
    SetTextAt("row/line/BindingButton", row.bindingButtonText);
    Child<Button>("row").SetEnabled(!hasOwnButton);
    const auto run = [event = row.buttonEvent] { RunSettingButtonEvent(event); };
    WhenClicked(hasOwnButton ? "row/line/BindingButton" : "row", run);

    // The emblem of a games service opens it as well.
    const bool hasLiveIcon = row.buttonEvent == SettingButtonEvents::GooglePlayButtonClicked ||
                             row.buttonEvent == SettingButtonEvents::TapTapButtonClicked;
    Child<Graphic>("row/line/ButtonIcon").SetRaycastTarget(hasLiveIcon);
    WhenClicked("row/line/ButtonIcon", run);
}

} // namespace Tavrelo::Game
