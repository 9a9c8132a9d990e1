/*
 * Plays through the gained levels one at a time in a routine that waits on m_popupClosed. The
 * close handler raises that flag, and the routine lowers it again for the next level. A press that
 * finds the flag already raised closes the page, and levels not yet shown are handed to a newly
 * opened one.
 */
#include "lab/views/PowerupUpgradePage.h"

#include "engine/anim/Tweens.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Registry.h"
#include "framework/AudioManager.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "framework/UIManager.h"
#include "lab/views/PowerupLook.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(PowerupUpgradePage);

BasePage::Navigations PowerupUpgradePage::GetNavigations() {
    return {[this] { OnCloseButtonClicked(); }};
}

void PowerupUpgradePage::SetUIParams(const Params& params) {
    m_modelToLevelup = params.Get<std::vector<PowerupUpgradeViewModel>>("List");
    WhenClicked("root", &PowerupUpgradePage::OnCloseButtonClicked);
    StartRoutine(ShowLevels());
}

Routine PowerupUpgradePage::ShowLevels() {
    constexpr float UNFOLD_SECONDS = 0.165f;
    AudioManager::Instance().PlayAudio(AudioType::OpenBox);
    while (!m_modelToLevelup.empty()) {
        m_popupClosed = false;
        Fill(m_modelToLevelup.front());
        // Removed as soon as it is filled in, so that the list holds only levels not yet shown,
        // which is what the close handler passes on. Fill must come first, as it reads the front
        // element by reference.
        m_modelToLevelup.erase(m_modelToLevelup.begin());
        co_await ScaleTo(Child("root/contents"), 1.0f, UNFOLD_SECONDS);
        co_await ScaleXTo(Child("root/header"), 1.0f, UNFOLD_SECONDS);
        SetActiveAt("root/powerup", true);
        co_await Until([this] { return m_popupClosed; });
    }
    // The last dismissal left the flag raised, so this call goes past the early return and closes
    // the page.
    OnCloseButtonClicked();
}

void PowerupUpgradePage::Fill(const PowerupUpgradeViewModel& upgrade) {
    // The config pointer must be set; it is used without a check.
    const LabPowerupConfig& powerup = *upgrade.config;
    const PowerupLook look = PowerupLook::Of(powerup);
    SetSpriteAt("root/powerup/icon/frame", look.frame);
    SetSpriteAt("root/powerup/icon/frame/bg", look.back);
    SetSpriteAt("root/powerup/icon/frame/bg/image", look.icon);
    SetTextAt("root/powerup/name", powerup.Name());
    SetTextAt("root/powerup/rate", Tr(fmt::format("lab.powerup.lv{}.title", powerup.level)));
    SetColorAt("root/powerup/rate", look.color);
    SetTextAt("root/contents/frame/Text", powerup.Desc());
    SetTextAt("root/contents/frame/values/origin", LabPowerupConfig::FactorText(upgrade.originFactory));
    SetTextAt("root/contents/frame/values/target", LabPowerupConfig::FactorText(upgrade.currentFactory));
    SetTextAt("root/header/Text", Tr("lab.powerup.level", upgrade.currentLevel));
}

void PowerupUpgradePage::OnCloseButtonClicked() {
    // With two levels, the first tap raises the flag and the routine shows the second. A further
    // tap before the routine lowers the flag closes the page with one level left, and the page
    // reopens for that one.
    if (!std::exchange(m_popupClosed, true)) {
        return;
    }
    ClosePage();
    if (m_modelToLevelup.empty()) {
        // Sent only when no level is left, so the tutorial does not go on between two pages.
        Send(MessageType::View_Tutorial_OnContinuation);
    } else {
        UIManager::Instance().OpenUI(UIType::PowerupUpgradeCanvas, {{"List", m_modelToLevelup}});
    }
}

void PowerupUpgradePage::OnUpdate() {
    constexpr float DEGREES_A_SECOND = 5;
    Node& light = Child("root/powerup/icon/light");
    // Scaled by the frame's time, so the speed does not depend on the frame rate: a frame of 0.02
    // seconds turns the light by 0.1 degrees.
    light.SetRotation(light.Rotation() + DEGREES_A_SECOND * FrameLoop::DeltaSeconds());
}

} // namespace Tavrelo::Game
