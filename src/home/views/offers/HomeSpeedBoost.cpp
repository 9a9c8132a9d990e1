#include "home/views/offers/HomeSpeedBoost.h"

#include "engine/anim/Tweens.h"
#include "engine/scene/Registry.h"
#include "framework/AudioManager.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "framework/Util.h"
#include "home/rules/HomeOffers.h"
#include "home/views/HomePage.h"
#include "state/rules/Player.h"
#include "store/rules/AdController.h"
#include "ui/widgets/Sparkles.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(HomeSpeedBoost);

namespace {

constexpr float SKY_FADE_SECONDS = 0.3f;
constexpr float SKY_FRAME_SECONDS = 0.125f;

} // namespace

TopBarButton& HomeSpeedBoost::BoostButton() const {
    return Page().TopBarTransform().Child<TopBarButton>("BoostTimerBarButton");
}

Image& HomeSpeedBoost::Sky() const {
    return Page().SceneRoot().Child<Image>("bg/sky_speedboost");
}

void HomeSpeedBoost::OnEnable() {
    using enum MessageType;
    Subscribe(BoostTimer_Start, this, &HomeSpeedBoost::OnBoostTimerStart);
    Subscribe(BoostTimer_Resume, this, &HomeSpeedBoost::OnBoostTimerResume);
    Subscribe(BoostTimer_End, this, &HomeSpeedBoost::OnBoostTimerEnd);
    Subscribe(BoostTimer_Send, this, &HomeSpeedBoost::UpdateBoostTimerBarButton);
    Subscribe(BoostTimer_CoolDown_End, this, &HomeSpeedBoost::OnBoostTimerCoolDownEnd);
    Subscribe(AD_VideoAvailabilityChanged, this, &HomeSpeedBoost::UpdateBoostTimerBarButtonBadge);
}

void HomeSpeedBoost::UpdateBoostTimerBarButton() {
    Node& button = BoostButton().GetNode();
    button.SetActive(Player().CheckUnlockBoostTimer());
    button.Child("timer").SetActive(Player().IsRunningBoostTimer());
    button.Child("title").SetActive(!Player().IsRunningBoostTimer());
    OnSpeedBoostTimerEvent();
    UpdateBoostTimerBarButtonBadge();
}

void HomeSpeedBoost::UpdateBoostTimerBarButtonBadge() {
    const bool isNew = Player().BoostTimerBadgeFlag() && Player().adController()->HasAd();
    BoostButton().UpdateBadge(isNew ? BadgeType::StringType : BadgeType::None, Tr("social.message.new"));
}

void HomeSpeedBoost::OnSpeedBoostTimerEvent() {
    BoostButton()
        .Child<Text>("timer/Text")
        .SetText(Util::ToCountDownFormatString(Player().GetUserModel().boostTimerRemainSeconds));
}

void HomeSpeedBoost::OnBarButtonClicked(EnumTagType tag) {
    if (tag == EnumTagType::BoostTimerBarButton) {
        OnBoostTimerBarButtonClicked();
    }
}

void HomeSpeedBoost::OnBoostTimerBarButtonClicked() {
    if (!Player().IsRunningBoostTimer()) {
        HomeOffers::ShowBuyBoostTimerAlert();
        Player().SetBoostTimerBadgeFlag(false);
        UpdateBoostTimerBarButtonBadge();
    }
}

void HomeSpeedBoost::OnBoostTimerCoolDownEnd() {
    Player().SetBoostTimerBadgeFlag(true);
    UpdateBoostTimerBarButtonBadge();
}

void HomeSpeedBoost::OnBoostTimerStart() {
    UpdateBoostTimerBarButton();
    Sparkles{.count = 14, .reach = 260}.Scatter(Page().MoveRoot(), BoostButton().GetNode().WorldPosition());
    StartSkySpeedboostAnimation();
    AudioManager::Instance().ExchangeBGM(AudioType::BoosterTimer, false);
}

void HomeSpeedBoost::OnBoostTimerResume() {
    AudioManager::Instance().StopBGM();
    OnBoostTimerStart();
}

void HomeSpeedBoost::OnBoostTimerEnd() {
    UpdateBoostTimerBarButton();
    StopThenHideSkySpeedboost();
    AudioManager::Instance().CheckAndExchangeBGMAfterClearWorld(true, true);
}

void HomeSpeedBoost::StartSkySpeedboostAnimation() {
    Image& sky = Sky();
    sky.GetNode().SetActive(true);
    Tween::KillAllOf(&sky);
    FadeTo(sky, 1, SKY_FADE_SECONDS);
    m_SkySpeedboostAnimationCoroutine.Stop();
    m_SkySpeedboostAnimationCoroutine = StartRoutine(RushSky());
}

// The countdown is written at the pace of the sky.
Routine HomeSpeedBoost::RushSky() {
    const std::array frames{Sprite::Load("ui_speedboost_sheets/sky_0"),
                            Sprite::Load("ui_speedboost_sheets/sky_1")};
    for (std::size_t frame = 0; HasPlayer(); ++frame) {
        Sky().SetSprite(frames[frame % frames.size()]);
        OnSpeedBoostTimerEvent();
        co_await Seconds(SKY_FRAME_SECONDS);
    }
}

void HomeSpeedBoost::StopThenHideSkySpeedboost() {
    m_SkySpeedboostAnimationCoroutine.Stop();
    Image& sky = Sky();
    FadeTo(sky, 0, SKY_FADE_SECONDS).OnComplete([&sky] { sky.GetNode().SetActive(false); });
}

} // namespace Tavrelo::Game
