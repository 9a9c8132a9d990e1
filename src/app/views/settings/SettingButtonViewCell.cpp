/*
 * Draws one settings row from its model and connects its tap to RunSettingButtonEvent.
 * UpdateContents is the entry and can run many times on the same cell with different rows, so each
 * step also undoes what an earlier row may have left behind. LayOutByStyle picks the visible parts
 * from a table and fills in the texts, with separate steps for the binding state and the reward
 * badge. WireAction then decides whether the whole row or only its inner button reacts.
 */
#include "app/views/settings/SettingButtonViewCell.h"

#include "app/rules/AppContext.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Log.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "framework/LocalizationService.h"
#include "state/rules/Player.h"
#include "ui/widgets/LocalizedTextFont.h"

namespace Tavrelo::Game {
namespace {

using RowStyle = SettingButtonViewCellModel::SettingButtonStyle;

constexpr std::string_view SHEET = "ui_setting_sheets";
constexpr std::string_view BG_UP = "bar_menu_energy_l";
constexpr std::string_view BG_DOWN = "bar_menu_energy_r";

// The badge sits above the binding button, which moves down from 0 to -33 to make room for it.
constexpr float BINDING_BADGE_Y = 66;
constexpr float BINDING_BUTTON_Y_UNDER_BADGE = -33;
constexpr Vec2 LINK_BADGE_AT{-150, -150};
constexpr Vec2 TITLE_OFFSET_MIN{230, -226};
constexpr Vec2 TITLE_OFFSET_MAX{-64, -54};
// Beside a badge the right edge of the title moves from -64 to -200, so the title gives up 136
// units of width.
constexpr Vec2 TITLE_OFFSET_MAX_BESIDE_BADGE{-200, -54};

// Which parts each style shows: the two lines, the one line, the binding button, the heading and the icon.
struct StyleParts {
    RowStyle style;
    bool twoLines;
    bool oneLine;
    bool bindingButton;
    bool heading;
    bool icon;
};

// Every style needs an entry, because LayOutByStyle uses the search result without checking for
// the end of the table.
constexpr StyleParts STYLE_PARTS[] = {
    {RowStyle::Default, false, true, false, false, true}, {RowStyle::Backup, true, false, false, false, true},
    {RowStyle::Toggle, false, true, false, false, true},  {RowStyle::Binding, true, false, true, false, true},
    {RowStyle::Title, false, false, false, true, false},  {RowStyle::LikeUs, false, true, false, false, true},
    {RowStyle::Rate, false, true, false, false, true},
};

// The reward for a first binding is paid for the networks that this game rewards.
bool OffersBindingReward(SNSPlatform platform) {
    // Both the present link and the entry in the record must be unset. An account that was
    // unlinked while its entry stays set therefore gets no second offer.
    return !Player().HasBindedSNSPlatform(platform) &&
           !Player().GetUserModel().HasBindedPlatform.ValueOr(platform) &&
           platform != SNSPlatform::GameCenter && platform != SNSPlatform::GooglePlay &&
           platform != SNSPlatform::TapTap;
}

} // namespace

LUMFERN_COMPONENT(SettingButtonViewCell);

void SettingButtonViewCell::UpdateContents(const SettingButtonViewCellModel& row) {
    m_viewMode = row;
    // Handlers of the row shown before are dropped first, or one tap would run the old event along
    // with the new one. WireAction does the same for the row's own button.
    Child<Button>("BindingButton").onClick.Remove(this);
    Child<Button>("ButtonIcon").onClick.Remove(this);
    // The event is tested and not the style, because the volume and notification rows also use the
    // Backup style for their two lines and must not show this description.
    const bool isBackup = row.buttonEvent == SettingButtonEvents::BackupButtonClicked;
    SetActiveAt("TextDataDesc", isBackup);
    if (isBackup) {
        SetTextAt("TextDataDesc", Tr("setting.account.synData.desc"));
    }
    // The badge starts hidden for every row, as the layout below only ever turns it on.
    SetActiveAt("InfoReward", false);
    LayOutByStyle(row);

    // A heading has no icon.
    if (!row.iconImageName.empty()) {
        // The icon name is put behind the sheet name, so icon_game is loaded as
        // ui_setting_sheets/icon_game.
        SetSpriteAt("ButtonIcon", Sprite::Load(fmt::format("{}/{}", SHEET, row.iconImageName)));
    }
    Child<LocalizedTextFont>("BackupText/Text").UpdateDigitSetting();
    Sibling<Image>().SetSprite(Sprite::Load(fmt::format("{}/{}", SHEET, row.isOdd ? BG_UP : BG_DOWN)));
    WireAction(row);
}

void SettingButtonViewCell::LayOutByStyle(const SettingButtonViewCellModel& row) {
    const StyleParts& parts = *std::ranges::find(STYLE_PARTS, row.style, &StyleParts::style);
    // A heading hides its stripe by being fully transparent. Other styles set opaque white again,
    // in case this cell showed a heading before.
    Sibling<Image>().SetColor(row.style == RowStyle::Title ? Color::White().WithAlpha(0) : Color::White());
    SetActiveAt("BackupText", parts.twoLines);
    SetActiveAt("ButtonText", parts.oneLine);
    SetActiveAt("BindingButton", parts.bindingButton);
    SetActiveAt("TextNotificationTitle", parts.heading);
    SetActiveAt("ButtonIcon", parts.icon);

    // A binding row passes through here with an empty second line, and ShowBindingState then
    // writes the state over it, so that call has to come afterwards.
    if (parts.twoLines) {
        SetTextAt("BackupText/Text", row.buttonTitleText);
        UseLatinFont("BackupText/Text", row.isUsingEnglish);
        SetTextAt("BackupText/Info", row.backUpDescText);
        UseLatinFont("BackupText/Info", row.isUsingEnglishBackTime);
    }
    if (row.style == RowStyle::Binding) {
        ShowBindingState(row);
    }
    bool hasBadge = false;
    if (row.style == RowStyle::LikeUs || row.style == RowStyle::Rate) {
        AppContext& app = AppContext::Instance();
        // The amount in the model does not decide this. The badge is shown only while AppContext
        // still offers the reward, and it is asked each time the row is drawn.
        hasBadge =
            row.style == RowStyle::LikeUs ? app.CanShowLikeUsGameReward() : app.CanShowRateGameReward();
        if (hasBadge) {
            ShowRewardBadge(row.rewardRuby);
            Child("InfoReward").SetAnchoredPosition(LINK_BADGE_AT);
        }
    }
    if (parts.oneLine) {
        SetTextAt("ButtonText", row.buttonTitleText);
        // The title is placed for rows without a badge as well, which restores the full width
        // after a row that had one.
        PlaceTitle(hasBadge);
    }
}

void SettingButtonViewCell::ShowBindingState(const SettingButtonViewCellModel& row) {
    const bool isBound = Player().HasBindedSNSPlatform(row.snsPlatform);
    const bool isGooglePlay = row.snsPlatform == SNSPlatform::GooglePlay;
    // For platforms other than Google Play the state stays empty while unbound, and the empty text
    // clears what was there.
    std::string state;
    if (isBound) {
        state = Tr("setting.setting.bound");
    } else if (isGooglePlay) {
        state = Tr("setting.setting.notConnect");
    }
    SetTextAt("BackupText/Info", state);
    // The label follows what a tap will do: bind an unbound account, open the achievements for a
    // bound Google Play account, or offer to unlink any other.
    SetTextAt("BindingButton/Text", Tr(!isBound       ? "setting.setting.binding"
                                       : isGooglePlay ? "setting.setting.open"
                                                      : "setting.setting.unbind"));

    Node& button = Child("BindingButton");
    Node& badge = Child("InfoReward");
    const bool hasBadge = OffersBindingReward(row.snsPlatform);
    if (hasBadge) {
        ShowRewardBadge(row.rewardRuby);
        badge.SetLocalPosition({badge.LocalPosition().x, BINDING_BADGE_Y});
    }
    // The height is set in both cases, since an earlier row may have left the button lowered.
    button.SetLocalPosition({button.LocalPosition().x, hasBadge ? BINDING_BUTTON_Y_UNDER_BADGE : 0});
}

void SettingButtonViewCell::ShowRewardBadge(int rewardRuby) {
    SetActiveAt("InfoReward", true);
    SetTextAt("InfoReward/Text", fmt::format("+{0}", rewardRuby));
}

void SettingButtonViewCell::PlaceTitle(bool besideBadge) {
    Child("ButtonText")
        .SetOffsets(TITLE_OFFSET_MIN, besideBadge ? TITLE_OFFSET_MAX_BESIDE_BADGE : TITLE_OFFSET_MAX);
}

void SettingButtonViewCell::WireAction(const SettingButtonViewCellModel& row) {
    Button& rowButton = Sibling<Button>();
    rowButton.onClick.Remove(this);
    const bool hasOwnButton = row.style == RowStyle::Binding;
    // On a binding row only the inner button reacts, so a tap elsewhere on the row cannot unlink
    // an account by mistake. A heading does not react at all.
    rowButton.SetEnabled(!hasOwnButton && row.style != RowStyle::Title);
    if (hasOwnButton) {
        RegistEvents("BindingButton", row.buttonEvent);
    } else if (row.style != RowStyle::Title) {
        // An empty path stands for the button of the row itself.
        RegistEvents("", row.buttonEvent);
    }
}

// The emblem of a games service acts as its binding button does.
void SettingButtonViewCell::RegistEvents(std::string_view target, SettingButtonEvents event) {
    // A value outside the enum leaves the row visible but without an action.
    if (!IsMember(event)) {
        Log::Info("Unsupport event type:{}", ToInt(event));
        return;
    }
    const auto run = [event] { RunSettingButtonEvent(event); };
    Button& targetButton = target.empty() ? Sibling<Button>() : Child<Button>(target);
    // The handler is added under this cell, which is what lets the Remove(this) calls find it when
    // the cell gets another row.
    targetButton.onClick.Add(this, run);
    // Any other icon is a button of its own that does nothing, whatever its row does.
    Child<Graphic>("ButtonIcon").SetRaycastTarget(true);
    if (event == SettingButtonEvents::GameCenterButtonClicked ||
        event == SettingButtonEvents::GooglePlayButtonClicked ||
        event == SettingButtonEvents::TapTapButtonClicked) {
        Child<Button>("ButtonIcon").onClick.Add(this, run);
    }
}

void SettingButtonViewCell::UseLatinFont(std::string_view path, bool isLatin) {
    LocalizedTextFont& font = Child<LocalizedTextFont>(path);
    // The flag is written for false too, so the Latin font of an earlier row does not stay, and
    // the font is updated after the flag has changed.
    font.IsDigitText = isLatin;
    font.UpdateDigitSetting();
}

} // namespace Tavrelo::Game
