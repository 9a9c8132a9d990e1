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

constexpr double COUNTDOWN_MILLISECONDS = 800;

// A ticket stands in for the video, so it needs none to be loaded.
void ShowVideoAvailability(Node& button, bool isOffered) {
    const AdController* ads = Player().adController();
    const bool isAvailable = isOffered && (Player().HasAdTicket() || (ads && ads->HasAd()));
    button.Require<Image>().SetSprite(
        Sprite::Load(isAvailable ? "ui_common_sheets/btn_green_l" : "ui_common_sheets/btn_l_gray"));
}

const char* PileOf(const CurrencyPriceModel& amounts) {
    if (amounts[CurrencyType::Ruby] > 0) {
        return "ui_common_sheets/icon_gem4_energy";
    }
    return amounts[CurrencyType::Purplegem] > 0 ? "ui_common_sheets/icon_purplegem4_energy"
                                                : "ui_common_sheets/icon_energy4_energy";
}

} // namespace

void AlertPage::SwitchSpecialStyle(SpecialStyle style) {
    const auto illustrate = [this](const char* sprite) {
        if (Node& picture = Body().Child("Picture"); !picture.ActiveSelf()) {
            AlertParts::ShowPicture(picture, Sprite::Load(sprite));
        }
    };
    const auto amounts = AlertParts::Read<CurrencyPriceModel>(uiParams, "SpecialStyleData");
    switch (style) {
    case SpecialStyle::None:
        break;
    case SpecialStyle::HomePlantUnlockNotEnoughCurrency:
        MarkLeftButton(Player().AffordSpendCurrency(amounts));
        break;
    case SpecialStyle::WorldUnlockNotEnoughEnergy:
        MarkLeftButton(
            Player().AffordToUnlockWorld(AlertParts::Read<std::string>(uiParams, "SpecialStyleData")));
        break;
    case SpecialStyle::SpendRubyToBuyOtherCurrency:
        AlertParts::ShowMissing(ShowAmountsPanel().Child("CommonUpdateButton"), amounts);
        break;
    case SpecialStyle::ADQuotaAlert:
        illustrate(PileOf(amounts));
        ShowOfferedAmounts(amounts);
        break;
    case SpecialStyle::BoostTimerAlert:
        illustrate("ui_common_sheets/icon_boost");
        FollowVideoOffer(&AlertPage::UpdateBoostTimerInfo, MessageType::BoostTimer_CoolDown_End);
        break;
    case SpecialStyle::RewardPackAlert:
        illustrate("ui_common_sheets/icon_gift");
        ShowOfferedAmounts(amounts);
        Subscribe(MessageType::AD_VideoAvailabilityChanged, this, &AlertPage::UpdateSpecialVideoButton);
        UpdateSpecialVideoButton();
        break;
    case SpecialStyle::NewPurpleTreeAlert:
        illustrate(PileOf(amounts));
        ShowOfferedAmounts(amounts);
        FollowVideoOffer(&AlertPage::UpdateNewPurpleTreeInfo, MessageType::NewPurpleTree_Charging_End);
        break;
    }
}

void AlertPage::MarkLeftButton(bool isAffordable) {
    if (!isAffordable) {
        ButtonBar().Child<Text>("LeftButton/Text").SetColor(Color::FromRgb(0xe17032));
        ButtonBar().Child<Button>("LeftButton").SetInteractable(false);
    }
}

Node& AlertPage::ShowAmountsPanel() {
    Body().Child("Detail").SetActive(false);
    Node& panel = Body().Child("Detail_SpendRuby");
    panel.SetActive(true);
    return panel;
}

void AlertPage::ShowOfferedAmounts(const CurrencyPriceModel& amounts) {
    const Node& panel = ShowAmountsPanel();
    AlertParts::SetText(panel.Child("TextDesc"), uiParams, "Detail");
    panel.Child<CommonUpdateButton>("CommonUpdateButton")
        .UpdateComponents(CommonUpdateButton::PageType::ADAlert, amounts);
}

// The tick ends with the alert.
void AlertPage::FollowVideoOffer(void (AlertPage::*update)(), MessageType restEnded) {
    Body().Child("SubText").SetActive(true);
    Subscribe(MessageType::AD_VideoAvailabilityChanged, this, update);
    Subscribe(restEnded, this, update);
    AppContext::Instance().GetTimerManager().AddListener({this, update}, COUNTDOWN_MILLISECONDS);
    (this->*update)();
}

void AlertPage::UpdateBoostTimerInfo() {
    const UserModel& user = Player().GetUserModel();
    if (Player().HasBoostTimerLeftUseTime()) {
        ShowOfferState(
            Tr("boosttimer.leftCount.desc", user.boostTimerLeftCount, BoostRules::BOOST_TIMER_MAX_USE_TIMES),
            true);
    } else {
        ShowResting("boosttimer.cooldown.desc", user.boostTimerCoolDownSeconds);
    }
}

void AlertPage::UpdateNewPurpleTreeInfo() {
    if (const int left = Player().GetNewPurpleTreeAdTimes(); left > 0) {
        ShowOfferState(Tr("newpurpletree.leftCount.desc", left, PurpleTreeRules::PURPLE_TREE_MAX_AD_TIMES),
                       true);
    } else {
        ShowResting("newpurpletree.charging.desc", Player().GetNewPurpleTreeChargingTime());
    }
}

void AlertPage::UpdateSpecialVideoButton() {
    ShowVideoAvailability(ButtonBar().Child("RightButton"), true);
}

void AlertPage::ShowResting(const std::string& textKey, double seconds) {
    ShowOfferState(
        fmt::format("<color=#FFCE43>{}</color>", Tr(textKey, Util::ToCountDownFormatString(seconds))), false);
}

void AlertPage::ShowOfferState(const std::string& text, bool hasUsesLeft) {
    Body().Child<Text>("SubText").SetText(text);
    const Node& bar = Body().Child("ButtonBar/Single/ButtonBar_Single");
    ShowVideoAvailability(bar.Child("VideoButton"), hasUsesLeft);
    ShowVideoAvailability(bar.Child("AdTicketButton"), hasUsesLeft);
}

} // namespace Tavrelo::Game
