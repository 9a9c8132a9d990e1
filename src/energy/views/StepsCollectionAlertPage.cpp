/*
 * Announces freshly credited steps in a popup and offers extra ones for watching a video. Announce
 * decides whether to show anything, MakeParams turns the credit into parameters, and SetUIParams
 * reads them back into texts, bar, jar and buttons. The popup ends in one of two ways: the plain
 * button closes it and runs the convert check, while the video button closes it and leaves bonus
 * and check to the ad's callback. The steps themselves are credited before any of this, so closing
 * the popup loses none of them.
 */
#include "energy/views/StepsCollectionAlertPage.h"

#include "app/rules/AppContext.h"
#include "energy/rules/EnergyModel.h"
#include "energy/rules/StepOffers.h"
#include "energy/views/StepsJarView.h"
#include "engine/scene/Registry.h"
#include "framework/AssetManager.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "framework/UIManager.h"
#include "state/rules/Player.h"
#include "state/views/HomeSoil.h"
#include "store/rules/AdController.h"
#include "tasks/rules/TutorialConfigDatabase.h"
#include "tasks/views/TutorialPage.h"
#include "ui/alerts/TinyTipsPage.h"
#include "ui/widgets/AlphaChannelSplitableImage.h"
#include "ui/widgets/ProgressBar.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(StepsCollectionAlertPage)
    .Method("OnButtonClickedForTutorial", &StepsCollectionAlertPage::OnButtonClickedForTutorial);

namespace {

constexpr int FEWEST_STEPS_FOR_A_BONUS = 250;

// True in any of three cases: the main tutorial is unfinished, the storage tutorial is both the
// current mode and unfinished, or a tutorial canvas is open. An unfinished storage tutorial alone
// doesn't count while another mode is current.
bool IsBusyWithTutorial() {
    UserModel& model = Player().GetUserModel();
    const bool isLearningToStore =
        TutorialConfigDatabase::Instance().GetMode() == TutorialPageMode::PlantStorage &&
        !model.HasTutorialFinished(TutorialPageMode::PlantStorage);
    return !model.HasTutorialFinished(TutorialPageMode::Main) || isLearningToStore ||
           UIManager::Instance().HasOpenUI(UIType::TutorialCanvas);
}

// A free function, since it runs from the ad's callback and must not need the page. The bonus is
// collected first, so that the convert check sees the new total.
void PayStepBonus(int steps) {
    Player().CollectBonusSteps(steps);
    Player().CheckThenShowConvertResoucesAlert();
}

} // namespace

Params StepsCollectionAlertPage::MakeParams(CustomDouble got, int extraGot) {
    // Worked out from the total after the credit, a container that overflowed would show too few.
    const CustomDouble before = std::min(Player().stepsHeldBeforeLastCredit, StepOffers::Capacity());
    // With room for 1000, 950 held before and 200 got, this reads 950 and a coloured +200,
    // although the two add up to more than fits.
    const std::string sum = fmt::format("{}<color=#9CDD36FF>+{}</color>", before, got);
    // SetUIParams reads these values by key and type, so a change to either has to be made in both
    // places. AdsGot is the whole sum with the video: 300 got and 60 extra make 360.
    return {{"Collection", Tr("home.popup.energy.desc", sum, StepOffers::Capacity())},
            {"Got", got},
            {"Percentage", StepOffers::Fullness()},
            {"HasAd", Player().adController()->HasAd()},
            {"ExtraGot", extraGot},
            {"AdsGot", got + extraGot}};
}

void StepsCollectionAlertPage::Announce(int steps) {
    if (steps < 1 || IsBusyWithTutorial()) {
        return;
    }
    // While the popup shows, a later sync's steps reach the jar and leave the popup as it is.
    UIManager::Instance().OpenUI(UIType::StepsCollectionCanvas,
                                 MakeParams(steps, Player().stepsCountWatchAds));
    TutorialPage::OpenTutorial(TutorialPageMode::StepCollection);
}

BasePage::Navigations StepsCollectionAlertPage::GetNavigations() {
    // Shares the plain button's handler, so this way out also closes an open tutorial and runs the
    // convert check.
    return {[this] { OnButtonClicked(); }};
}

void StepsCollectionAlertPage::OnEnable() {
    BasePage::OnEnable();
    Subscribe(MessageType::AD_VideoAvailabilityChanged, this,
              &StepsCollectionAlertPage::OnADVideoAvailabilityChanged);
    WhenClicked("root/bg_alert/button_panel/button", &StepsCollectionAlertPage::OnButtonClicked);
    WhenClicked("root/bg_alert/button_panel/buttonWatch", &StepsCollectionAlertPage::OnButtonWatchAdClicked);
}

void StepsCollectionAlertPage::SetUIParams(const Params& params) {
    BasePage::SetUIParams(params);
    LayHomeSoil(Child<AlphaChannelSplitableImage>("root/bg_alert"));
    const auto got = params.Get<CustomDouble>("Got");
    const auto fullness = params.Get<float>("Percentage");
    m_ExtraGot = params.Get<int>("ExtraGot");
    SetTextAt("root/bg_alert/progress_panel/stepscollection_text", params.Get<std::string>("Collection"));
    Child<ProgressBar>("root/bg_alert/progress_panel/progressBar").SetProgress(fullness);
    SetTextAt("root/bg_alert/button_panel/price_panel/stepText", fmt::format("+{}", got));
    SetTextAt("root/bg_alert/button_panel/price_panel/adsText",
              fmt::format("+{}", params.Get<CustomDouble>("AdsGot")));
    // The offer needs both a finished step tutorial and a credit of at least 250 steps: 249 leave
    // only the plain button. Whether an ad is ready plays no part here; that only changes the
    // button's picture.
    UpdateButtonComponent(Player().GetUserModel().HasTutorialFinished(TutorialPageMode::StepCollection) &&
                          got >= FEWEST_STEPS_FOR_A_BONUS);
    // Sets the picture for the present state, as the message tells only of later changes.
    OnADVideoAvailabilityChanged();

    auto& jar = Child<StepsJarView>("root/bg_alert/jar");
    // The jar starts at its level before the credit and pours up to the present one: 300 steps in
    // a container of 1000 that is now 0.8 full start it at 0.5. SetFill has to come before PourTo,
    // which pours from the current fill. The clamp covers credits larger than the container, where
    // 1 - 1.2 would give -0.2.
    jar.SetFill(Clamp01(fullness - static_cast<float>(got / StepOffers::Capacity())));
    jar.PourTo(fullness);
    jar.Cheer();
}

void StepsCollectionAlertPage::UpdateButtonComponent(bool isShowAdsButton) {
    const Node& panel = Child("root/bg_alert/button_panel");
    // Without the offer the plain button and its text move to x = 0; with it they make room on the
    // left for the second pair.
    const float x = isShowAdsButton ? -250 : 0;
    panel.Child("button").SetLocalPosition({x, 25});
    panel.Child("price_panel/stepText").SetAnchoredX(x);
    for (const char* part :
         {"buttonWatch", "price_panel/stepText/ImageLine", "price_panel/adsText", "../ads_panel"}) {
        panel.Child(part).SetActive(isShowAdsButton);
    }
}

void StepsCollectionAlertPage::OnADVideoAvailabilityChanged() {
    if (HasPlayer()) {
        SetSpriteAt("root/bg_alert/button_panel/buttonWatch",
                    Sprite::Load(Player().adController()->HasAd() ? "ui_common_sheets/btn_green_l"
                                                                  : "ui_common_sheets/btn_l_gray"));
    }
}

void StepsCollectionAlertPage::OnButtonClicked() {
    ClosePage();
    if (UIManager::Instance().HasOpenUI(UIType::TutorialCanvas)) {
        Send(MessageType::View_ChangeHomepageButtonsStates, {{"State", true}});
        UIManager::Instance().CloseUI(UIType::TutorialCanvas);
    }
    Player().CheckThenShowConvertResoucesAlert();
}

void StepsCollectionAlertPage::OnButtonWatchAdClicked() {
    AdController& ads = *Player().adController();
    // The grey button can still be tapped, and an ad may have gone since it was drawn, so
    // availability is asked for again here.
    if (!ads.HasAd()) {
        TinyTipsPage::OpenWithTips(Tr("home.popup.energy.noAdsDesc"));
        return;
    }
    // The bonus is captured by value, because the page closes below and the callback may run after
    // that.
    ads.ShowAdAndLog([steps = m_ExtraGot] { PayStepBonus(steps); }, AdVideoType::StepBonus,
                     "ad_step_bonus_watched");
    ClosePage();
}

} // namespace Tavrelo::Game
