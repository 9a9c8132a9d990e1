/*
 * Turns the boost timer's messages into what the player sees and hears: the bar button with its
 * countdown and badge, the flickering sky and the music. A start or resume adds the countdown
 * listener, refreshes the button, and sets the sky and music going; the end refreshes the button
 * again, fades the sky out and hands the music back. The sky's flicker is a routine whose handle
 * is kept, so that it can be stopped before another begins.
 */
#include "home/views/offers/HomeSpeedBoost.h"

#include "app/rules/AppContext.h"
#include "engine/anim/Tweens.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Registry.h"
#include "framework/AudioManager.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "framework/TimerManager.h"
#include "framework/Util.h"
#include "home/rules/HomeOffers.h"
#include "home/views/HomePage.h"
#include "state/rules/Player.h"
#include "store/rules/AdController.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(HomeSpeedBoost);

namespace {

constexpr float SKY_FADE_SECONDS = 0.3f;
constexpr float SKY_FRAME_SECONDS = 0.125f;
constexpr double COUNTDOWN_MILLISECONDS = 800;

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
    Subscribe(BoostTimer_Send, this, &HomeSpeedBoost::AddCountdownListener);
    Subscribe(BoostTimer_CoolDown_End, this, &HomeSpeedBoost::OnBoostTimerCoolDownEnd);
    Subscribe(AD_VideoAvailabilityChanged, this, &HomeSpeedBoost::UpdateBoostTimerBarButtonBadge);
    // A boost may be running already when the node is enabled; its countdown is then picked up
    // without a message.
    AddTimerListeners();
}

void HomeSpeedBoost::OnDisable() {
    // With no player left, the timer manager is not asked for.
    if (HasPlayer()) {
        AppContext::Instance().GetTimerManager().RemoveListener(
            {this, &HomeSpeedBoost::OnSpeedBoostTimerEvent});
    }
    HomePart::OnDisable();
}

void HomeSpeedBoost::AddTimerListeners() {
    if (Player().IsRunningBoostTimer()) {
        AddCountdownListener();
    }
}

void HomeSpeedBoost::AddCountdownListener() {
    AppContext::Instance().GetTimerManager().AddListener({this, &HomeSpeedBoost::OnSpeedBoostTimerEvent},
                                                         COUNTDOWN_MILLISECONDS);
}

void HomeSpeedBoost::UpdateBoostTimerBarButton() {
    Node& button = BoostButton().GetNode();
    button.SetActive(Player().CheckUnlockBoostTimer());
    if (!button.ActiveSelf()) {
        return;
    }
    // The countdown takes the title's place.
    button.Child("timer").SetActive(Player().IsRunningBoostTimer());
    button.Child("title").SetActive(!Player().IsRunningBoostTimer());
    if (Player().IsRunningBoostTimer()) {
        // Fills in the time at once, as the text would otherwise keep its old value until the
        // listener's first call, up to 800 milliseconds later.
        OnSpeedBoostTimerEvent();
    }
    UpdateBoostTimerBarButtonBadge();
}

void HomeSpeedBoost::UpdateBoostTimerBarButtonBadge() {
    // Messages and taps reach this method without passing through UpdateBoostTimerBarButton, so it
    // checks for a hidden button itself.
    if (!BoostButton().GetNode().ActiveSelf()) {
        return;
    }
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
    // While the boost runs, a tap does nothing. Otherwise opening the offer counts as having seen
    // it: the flag is cleared and the badge goes, until the end of a cooldown sets the flag again.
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
    AddCountdownListener();
    UpdateBoostTimerBarButton();
    StartSkySpeedboostAnimation();
    AudioManager::Instance().ExchangeBGM(AudioType::BoosterTimer, false);
}

void HomeSpeedBoost::OnBoostTimerResume() {
    // A resume is a start with the current music stopped first, ahead of the exchange that the
    // start makes.
    AudioManager::Instance().StopBGM();
    OnBoostTimerStart();
}

void HomeSpeedBoost::OnBoostTimerEnd() {
    // The refresh asks whether the timer runs, so the title takes the countdown's place again once
    // the answer is no.
    UpdateBoostTimerBarButton();
    StopThenHideSkySpeedboost();
    AudioManager::Instance().CheckAndExchangeBGMAfterClearWorld(true, true);
}

void HomeSpeedBoost::StartSkySpeedboostAnimation() {
    Image& sky = Sky();
    sky.GetNode().SetActive(true);
    // A fade-out from the last boost may still be under way, and its completion hides the sky, so
    // it is ended before the fade-in begins.
    Tween::KillAllOf(&sky);
    FadeTo(sky, 1, SKY_FADE_SECONDS);
    // Two routines at once would both count time and switch the sprite, and so upset the flicker.
    m_SkySpeedboostAnimationCoroutine.Stop();
    m_SkySpeedboostAnimationCoroutine = StartRoutine(RushSky());
}

// The sky flickers between its two frames, the first change showing the second of them.
Routine HomeSpeedBoost::RushSky() {
    const std::array frames{Sprite::Load("ui_speedboost_sheets/sky_0"),
                            Sprite::Load("ui_speedboost_sheets/sky_1")};
    float elapsed = 0;
    // The index goes 1, 0, 1, 0. At 60 frames a second, seven frames make 0.117 seconds and the
    // eighth 0.133, so the sprite changes on every eighth frame. The loop ends when the player is
    // gone, or from outside through the handle.
    for (std::size_t frame = 1; HasPlayer();) {
        co_await NextFrame();
        elapsed += FrameLoop::DeltaSeconds();
        if (elapsed >= SKY_FRAME_SECONDS) {
            Sky().SetSprite(frames[frame]);
            frame = 1 - frame;
            elapsed = 0;
        }
    }
}

void HomeSpeedBoost::StopThenHideSkySpeedboost() {
    // The flicker stops first, so the sky fades out on the frame it shows at that moment.
    m_SkySpeedboostAnimationCoroutine.Stop();
    Image& sky = Sky();
    // The node is switched off only when the fade is complete; doing it at once would cut the fade
    // short.
    FadeTo(sky, 0, SKY_FADE_SECONDS).OnComplete([&sky] { sky.GetNode().SetActive(false); });
}

} // namespace Tavrelo::Game
