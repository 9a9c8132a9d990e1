/*
 * Fills the special bodies of an alert: unlock prices that may be out of reach, panels of amounts,
 * and offers paid with a video. SwitchSpecialStyle picks one handler and passes it
 * "SpecialStyleData" in the type that handler expects. For the video offers, messages and a timer
 * tick lead to update methods that ask the player's state afresh and rewrite the text or the
 * button, so no count is stored in the page. The handlers run before Arrange, which is why the
 * nodes they show or hide are counted in the layout.
 */
#include "ui/alerts/AlertPage.h"

#include "app/rules/AppContext.h"
#include "engine/ui/Image.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "framework/TimerManager.h"
#include "framework/Util.h"
#include "state/rules/Player.h"
#include "state/views/CommonUpdateButton.h"
#include "store/rules/AdController.h"
#include "ui/alerts/AlertParts.h"

namespace Tavrelo::Game {
namespace {

// Shorter than a second, so a count-down in whole seconds does not skip a value between two ticks.
constexpr double COUNTDOWN_MILLISECONDS = 800;
// From the centre of the amounts panel.
constexpr float OFFERED_AMOUNTS_Y = -108;

void ShowVideoAvailability(Node& button, bool isAvailable) {
    button.Require<Image>().SetSprite(
        Sprite::Load(isAvailable ? "ui_common_sheets/btn_green_l" : "ui_common_sheets/btn_l_gray"));
}

const char* PileOf(const CurrencyPriceModel& amounts) {
    // Ruby wins over purple gem when both are offered. Energy is the fallback, even when all the
    // amounts are zero.
    if (amounts[CurrencyType::Ruby] > 0) {
        return "ui_common_sheets/icon_gem4_energy";
    }
    return amounts[CurrencyType::Purplegem] > 0 ? "ui_common_sheets/icon_purplegem4_energy"
                                                : "ui_common_sheets/icon_energy4_energy";
}

std::string AsResting(const std::string& text) {
    return fmt::format("<color=#FFCE43>{}</color>", text);
}

bool HasAd() {
    // With no advertisement controller there is simply no ad, and the buttons turn grey.
    const AdController* ads = Player().adController();
    return ads && ads->HasAd();
}

} // namespace

void AlertPage::SwitchSpecialStyle(SpecialStyle style) {
    // Read as a price before the style is known. The world and boost timer styles read the same
    // key again as a text or a flag and do not use this value.
    const auto amounts = AlertParts::Read<CurrencyPriceModel>(uiParams, "SpecialStyleData");
    switch (style) {
    case SpecialStyle::None:
        break;
    case SpecialStyle::HomePlantUnlockNotEnoughCurrency:
        HomePlantUnlockNotEnoughCurrency_Handler(amounts);
        break;
    case SpecialStyle::WorldUnlockNotEnoughEnergy:
        WorldUnlockNotEnoughEnergy_Handler(AlertParts::Read<std::string>(uiParams, "SpecialStyleData"));
        break;
    case SpecialStyle::SpendRubyToBuyOtherCurrency:
        SpendRubyToBuyOtherCurrency_Handler(amounts);
        break;
    case SpecialStyle::ADQuotaAlert:
        ADQuotaAlert_Handler(amounts);
        break;
    case SpecialStyle::BoostTimerAlert:
        BoostTimerAlert_Handler(AlertParts::Read<bool>(uiParams, "SpecialStyleData"));
        break;
    case SpecialStyle::RewardPackAlert:
        RewardPackAlert_Handler(amounts);
        break;
    case SpecialStyle::NewPurpleTreeAlert:
        NewPurpleTreeAlert_Handler(amounts);
        break;
    }
}

void AlertPage::HomePlantUnlockNotEnoughCurrency_Handler(const CurrencyPriceModel& price) {
    MarkLeftButton(Player().AffordSpendCurrency(price));
}

void AlertPage::WorldUnlockNotEnoughEnergy_Handler(const std::string& worldId) {
    MarkLeftButton(Player().AffordToUnlockWorld(worldId));
}

void AlertPage::SpendRubyToBuyOtherCurrency_Handler(const CurrencyPriceModel& missingPrice) {
    AlertParts::ShowMissing(ShowAmountsPanel().Child("CommonUpdateButton"), missingPrice);
}

void AlertPage::ADQuotaAlert_Handler(const CurrencyPriceModel& amounts) {
    Illustrate(PileOf(amounts));
    Node& panel = ShowAmountsPanel();
    // ShowAmountsPanel has just hidden the body's own Detail label, so the same text is repeated
    // inside the panel.
    AlertParts::SetText(panel.Child("TextDesc"), uiParams, "Detail");
    Node& button = panel.Child("CommonUpdateButton");
    button.Require<CommonUpdateButton>().UpdateComponents(CommonUpdateButton::PageType::ADAlert, amounts);
    button.SetAnchoredY(OFFERED_AMOUNTS_Y);
    panel.Child("well").SetAnchoredY(OFFERED_AMOUNTS_Y);
    // The panel grows downwards until the lowered amounts fit inside it.
    const float lowest = -OFFERED_AMOUNTS_Y + button.Height() * button.LocalScale().y / 2;
    panel.SetHeight(std::max(panel.Height(), 2 * lowest));
}

void AlertPage::BoostTimerAlert_Handler(bool isCoolingDown) {
    Illustrate("ui_common_sheets/icon_boost");
    FollowVideoOffer(&AlertPage::UpdateBoostTimerInfo, &AlertPage::OnBoostTimerCoolDownEnd,
                     MessageType::BoostTimer_CoolDown_End);
    // The tick is started only if the caller says that the offer is resting. Otherwise the text
    // changes through the subscribed messages alone.
    if (isCoolingDown) {
        AppContext::Instance().GetTimerManager().AddListener(
            {this, &AlertPage::OnAlertBoostTimerCoolDownEvent}, COUNTDOWN_MILLISECONDS);
    }
}

void AlertPage::RewardPackAlert_Handler(const CurrencyPriceModel& amounts) {
    // The gift has to come before ADQuotaAlert_Handler, which would otherwise put a pile of
    // currency in the empty picture, and that one would stay.
    Illustrate("ui_common_sheets/icon_gift");
    ADQuotaAlert_Handler(amounts);
    Subscribe(MessageType::AD_VideoAvailabilityChanged, this, &AlertPage::UpdateSpecialVideoButton);
    // The message reports changes only, so the button's first look is set by hand.
    UpdateSpecialVideoButton();
}

void AlertPage::NewPurpleTreeAlert_Handler(const CurrencyPriceModel& amounts) {
    ADQuotaAlert_Handler(amounts);
    FollowVideoOffer(&AlertPage::UpdateNewPurpleTreeInfo, &AlertPage::OnNewPurpleTreeChargingEnd,
                     MessageType::NewPurpleTree_Charging_End);
    // Unlike the boost timer, this asks the player directly, because the style's data is already
    // taken by the amounts.
    if (Player().IsNewPurpleTreeInCharging()) {
        AppContext::Instance().GetTimerManager().AddListener({this, &AlertPage::OnNewPurpleTreeChargingEvent},
                                                             COUNTDOWN_MILLISECONDS);
    }
}

void AlertPage::MarkLeftButton(bool isAffordable) {
    ButtonBar()
        .Child<Text>("LeftButton/Text")
        .SetColor(isAffordable ? Color::White() : Color::FromRgb(0xe17032));
    // This only ever switches the button off. An affordable price leaves it as the earlier set-up
    // steps had it.
    if (!isAffordable) {
        ButtonBar().Child<Button>("LeftButton").SetInteractable(false);
    }
}

Node& AlertPage::ShowAmountsPanel() {
    // Detail gives way to the panel, so Arrange gives room to just one of the two.
    Body().Child("Detail").SetActive(false);
    Node& panel = Body().Child("Detail_SpendRuby");
    panel.SetActive(true);
    return panel;
}

void AlertPage::Illustrate(std::string_view sprite) {
    if (Node& picture = Body().Child("Picture"); !picture.ActiveSelf()) {
        AlertParts::ShowPicture(picture, Sprite::Load(sprite));
    }
}

// The tick ends with the alert.
void AlertPage::FollowVideoOffer(void (AlertPage::*update)(), void (AlertPage::*restEnded)(),
                                 MessageType ended) {
    // Switched on before Arrange measures the parts, so the line of text gets its own room in the
    // stack.
    SubText().GetNode().SetActive(true);
    Subscribe(MessageType::AD_VideoAvailabilityChanged, this, update);
    Subscribe(ended, this, restEnded);
    (this->*update)();
}

void AlertPage::UpdateBoostTimerInfo() {
    const UserModel& user = Player().GetUserModel();
    const bool hasUsesLeft = Player().HasBoostTimerLeftUseTime();
    if (hasUsesLeft) {
        UpdateBoostTimerLeftUseTime(user.boostTimerLeftCount, BoostRules::BOOST_TIMER_MAX_USE_TIMES);
    } else {
        UpdateBoostTimerCoolDownText(Util::ToCountDownFormatString(user.boostTimerCoolDownSeconds));
    }
    // While uses are left, -1 lets the button follow whether an ad is ready. During the rest, 0
    // keeps it grey even if one is.
    UpdateSingleVideoButton(hasUsesLeft ? -1 : 0);
}

void AlertPage::OnBoostTimerCoolDownEnd() {
    UpdateBoostTimerInfo();
    // The listener is identified by object and method, so this pair has to match the one given to
    // AddListener.
    AppContext::Instance().GetTimerManager().RemoveListener(
        {this, &AlertPage::OnAlertBoostTimerCoolDownEvent});
}

void AlertPage::OnAlertBoostTimerCoolDownEvent() {
    // A tick that arrives after the uses have returned must not write a count-down over the number
    // of uses left.
    if (!Player().HasBoostTimerLeftUseTime()) {
        UpdateBoostTimerCoolDownText(
            Util::ToCountDownFormatString(Player().GetUserModel().boostTimerCoolDownSeconds));
    }
}

void AlertPage::UpdateBoostTimerLeftUseTime(int count, int maximum) {
    SubText().SetText(Tr("boosttimer.leftCount.desc", count, maximum));
}

void AlertPage::UpdateBoostTimerCoolDownText(const std::string& countdown) {
    SubText().SetText(AsResting(Tr("boosttimer.cooldown.desc", countdown)));
}

void AlertPage::UpdateNewPurpleTreeInfo() {
    const int left = Player().GetNewPurpleTreeAdTimes();
    if (left > 0) {
        UpdateNewPurpleTreeLeftAdTime(left, PurpleTreeRules::PURPLE_TREE_MAX_AD_TIMES);
    } else {
        UpdateNewPurpleTreeChargingText(
            Util::ToCountDownFormatString(Player().GetNewPurpleTreeChargingTime()));
    }
    UpdateSingleVideoButton(left > 0 ? -1 : 0);
}

void AlertPage::OnNewPurpleTreeChargingEnd() {
    UpdateNewPurpleTreeInfo();
    AppContext::Instance().GetTimerManager().RemoveListener({this, &AlertPage::OnNewPurpleTreeChargingEvent});
}

void AlertPage::OnNewPurpleTreeChargingEvent() {
    // Charging and videos left are separate questions to the player. The tick starts on the first,
    // and this test keeps the number of videos on screen as long as the second is above zero.
    if (Player().GetNewPurpleTreeAdTimes() <= 0) {
        UpdateNewPurpleTreeChargingText(
            Util::ToCountDownFormatString(Player().GetNewPurpleTreeChargingTime()));
    }
}

void AlertPage::UpdateNewPurpleTreeLeftAdTime(int count, int maximum) {
    SubText().SetText(Tr("newpurpletree.leftCount.desc", count, maximum));
}

void AlertPage::UpdateNewPurpleTreeChargingText(const std::string& countdown) {
    SubText().SetText(AsResting(Tr("newpurpletree.charging.desc", countdown)));
}

// A state of -1 asks the advertisements; 1 and 0 say available and unavailable.
void AlertPage::UpdateSingleVideoButton(int state) {
    // The path names the Single bar outright and does not depend on the button style. Any state
    // other than -1 and 1 shows as unavailable.
    ShowVideoAvailability(Body().Child("ButtonBar/Single/ButtonBar_Single/VideoButton"),
                          state == -1 ? HasAd() : state == 1);
}

void AlertPage::UpdateSpecialVideoButton() {
    ShowVideoAvailability(ButtonBar().Child("RightButton"), HasAd());
}

Text& AlertPage::SubText() const {
    return Body().Child<Text>("SubText");
}

} // namespace Tavrelo::Game
