#pragma once

#include "framework/BasePage.h"
#include "framework/MessageType.h"
#include "framework/Namespaces.h"
#include "ui/alerts/AlertStyles.h"

#include <string>

namespace Tavrelo {
class Text;
} // namespace Tavrelo

namespace Tavrelo::Game {

class CurrencyPriceModel;

// The one generic modal alert. It decides nothing: the caller's actions run when its buttons are pressed,
// and they close it.
//   Params params = AlertPage::MakeParams(title, detail, AlertPage::ButtonStyle::Single);
//   params.Add("LeftText", okay);
//   params.Add("LeftAction", &AlertPage::OnCloseClicked);
//   AlertPage::Open(std::move(params));
// "SpecialStyleData" is a CurrencyPriceModel, or the world's id for WorldUnlockNotEnoughEnergy. An alert may
// be illustrated with a "Picture" (a Sprite) or a "Plant" (a PlantImageViewModel).
class AlertPage : public BasePage {
public:
    using AlertTitle = Game::AlertTitle;
    using ButtonStyle = AlertButtonStyle;
    using CloseButtonStyle = AlertCloseButtonStyle;
    using SpecialStyle = AlertSpecialStyle;

    // The keys that every alert needs, for a plain body with a close button. Add or replace the rest.
    static Params MakeParams(std::string title, std::string detail, ButtonStyle buttons);
    // Does nothing while an alert is open.
    static void Open(Params params, int sortingLayer = -1);
    // Runs the "OnClosed" action waiting from this alert or an earlier one, once, and closes the alert.
    static void OnCloseClicked();

    UIType GetUIType() const override { return UIType::AlertCanvas; }
    Navigations GetNavigations() override { return {&OnCloseClicked}; }
    void SetUIParams(const Params& params) override;

    // The tutorial presses the alert's buttons through these.
    void CallActionForTutorial();
    void CurrencyButtonForTutorial();

protected:
    void OnRectChanged() override;

private:
    Node& Body() const;
    Node& ButtonBar() const;
    Node& CurrencyButtonNode() const;

    void SetUpButtons();
    void SetUpDetailedButtons();
    void SetUpSingleButton();
    void SetUpCurrencyButton();
    void SetUpSpecialButtons();
    void SetUpButtonDetails();
    void SetUpClosing();
    void ShowPicture();
    void PutTitleOnPlate();
    // Stacks the parts that are shown, and makes the panel as high as they need unless a height is given.
    void Arrange();

    // The special bodies, in AlertPageOffers.cpp.
    void SwitchSpecialStyle(SpecialStyle style);
    void HomePlantUnlockNotEnoughCurrency_Handler(const CurrencyPriceModel& price);
    void WorldUnlockNotEnoughEnergy_Handler(const std::string& worldId);
    void SpendRubyToBuyOtherCurrency_Handler(const CurrencyPriceModel& missingPrice);
    void ADQuotaAlert_Handler(const CurrencyPriceModel& amounts);
    void BoostTimerAlert_Handler(bool isCoolingDown);
    void RewardPackAlert_Handler(const CurrencyPriceModel& amounts);
    void NewPurpleTreeAlert_Handler(const CurrencyPriceModel& amounts);
    void MarkLeftButton(bool isAffordable);
    Node& ShowAmountsPanel();
    // The first picture given stays.
    void Illustrate(std::string_view sprite);

    // Offers that a video pays, which rest when their uses are spent. While they rest, a tick rewrites
    // the count-down, until the message that the rest is over.
    void FollowVideoOffer(void (AlertPage::*update)(), void (AlertPage::*restEnded)(), MessageType ended);
    void UpdateBoostTimerInfo();
    void OnBoostTimerCoolDownEnd();
    void OnAlertBoostTimerCoolDownEvent();
    void OnNewPurpleTreeChargingEnd();
    void OnNewPurpleTreeChargingEvent();
    void UpdateBoostTimerLeftUseTime(int count, int maximum);
    void UpdateBoostTimerCoolDownText(const std::string& countdown);
    void UpdateNewPurpleTreeInfo();
    void UpdateNewPurpleTreeLeftAdTime(int count, int maximum);
    void UpdateNewPurpleTreeChargingText(const std::string& countdown);
    void UpdateSingleVideoButton(int state);
    void UpdateSpecialVideoButton();
    Text& SubText() const;

    AlertTitle m_AlertStyle = AlertTitle::TitleDetail;
    ButtonStyle m_ButtonStyle = ButtonStyle::Single;
    Action mHoldActionForTutorial;
};

} // namespace Tavrelo::Game
