/*
 * Runs the boost border of a page. The boost messages, or a boost already running when the page is
 * enabled, start a routine that flips the border's alpha; the end message stops that routine and
 * fades the border out. Both paths work on the same node and its CanvasGroup, so each first clears
 * what the other left running.
 */
#include "framework/BasePage.h"

#include "engine/anim/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/AssetManager.h"
#include "framework/MessageCenter.h"
#include "framework/UIManager.h"
#include "state/rules/Player.h"

namespace Tavrelo::Framework {

namespace {

constexpr float BORDER_BLINK_SECONDS = 1.0f;
constexpr float BORDER_HIDE_SECONDS = 0.3f;

} // namespace

Button& BasePage::CloseButton() const {
    return Child<Button>(CLOSE_BUTTON_PATH);
}

void BasePage::OnEnable() {
    BaseUI::OnEnable();
    SetupListeners();
    // A page enabled in the middle of a boost has missed the start message, so it asks for the
    // state itself.
    if (Game::HasPlayer() && Game::Player().IsRunningBoostTimer()) {
        StartSpeedboostBorderEffectAnimation();
    }
}

void BasePage::SetupListeners() {
    Subscribe(MessageType::BoostTimer_Start, this, &BasePage::OnBoostTimerStart);
    Subscribe(MessageType::BoostTimer_Resume, this, &BasePage::OnBoostTimerResume);
    Subscribe(MessageType::BoostTimer_End, this, &BasePage::OnBoostTimerEnd);
}

// A page that is already closed must not close a newer one of its kind.
void BasePage::ClosePage(bool unloadUnused) {
    if (!IsDestroyed()) {
        UIManager::Instance().CloseUI(GetUIType(), unloadUnused);
    }
}

void BasePage::OnBoostTimerStart(const Message&) {
    StartSpeedboostBorderEffectAnimation();
}

void BasePage::OnBoostTimerResume(const Message&) {
    StartSpeedboostBorderEffectAnimation();
}

void BasePage::OnBoostTimerEnd(const Message&) {
    StopThenHideSpeedboostBorderEffect();
}

void BasePage::StartSpeedboostBorderEffectAnimation() {
    if (!m_speedboostEffect) {
        const Template border = AssetManager::LoadTemplate("prefab_home", "Speedboost_effect");
        if (!border) {
            return;
        }
        m_speedboostEffect = border.Instantiate(&GetNode());
    }
    CanvasGroup& group = m_speedboostEffect->GetOrAdd<CanvasGroup>();
    group.SetBlocksRaycasts(false);
    // A hiding fade may still be running from the last boost; left alive, it would switch the
    // border off again when it completes.
    Tween::KillAllOf(&group);
    m_speedboostEffect->SetActive(true);
    // A start followed by a resume must not leave two loops flipping the same alpha.
    m_blinkRoutine.Stop();
    m_blinkRoutine = StartRoutine(BlinkBorder());
}

Routine BasePage::BlinkBorder() {
    CanvasGroup& group = m_speedboostEffect->Require<CanvasGroup>();
    while (true) {
        co_await Seconds(BORDER_BLINK_SECONDS);
        // The fade lasts as long as the wait, so it may be a frame short of its end. Completing it
        // makes the alpha exactly 0 or 1 before the test: from 1 it fades to 0, and a second later
        // 0 turns it back to 1.
        Tween::CompleteAllOf(&group);
        FadeTo(group, group.Alpha() != 0.0f ? 0.0f : 1.0f, BORDER_BLINK_SECONDS);
    }
}

void BasePage::StopThenHideSpeedboostBorderEffect() {
    m_blinkRoutine.Stop();
    if (!m_speedboostEffect) {
        return;
    }
    CanvasGroup& group = m_speedboostEffect->Require<CanvasGroup>();
    Tween::KillAllOf(&group);
    FadeTo(group, 0.0f, BORDER_HIDE_SECONDS).OnComplete([&group] { group.GetNode().SetActive(false); });
}

} // namespace Tavrelo::Framework
