#include "lab/views/PowerupUpgradePage.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/scene/Registry.h"
#include "framework/AudioManager.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "lab/views/PowerupLook.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(PowerupUpgradePage);

BasePage::Navigations PowerupUpgradePage::GetNavigations() {
    return Navigations(m_modelToLevelup.size() + 1, [this] { OnCloseButtonClicked(); });
}

void PowerupUpgradePage::SetUIParams(const Params& params) {
    m_modelToLevelup = params.Get<std::vector<PowerupUpgradeViewModel>>("List");
    WhenClicked("root", &PowerupUpgradePage::OnCloseButtonClicked);
    AudioManager::Instance().PlayAudio(AudioType::OpenBox);
    if (!m_modelToLevelup.empty()) {
        ShowNext();
    }
}

void PowerupUpgradePage::ShowNext() {
    const PowerupUpgradeViewModel upgrade = m_modelToLevelup.front();
    m_modelToLevelup.erase(m_modelToLevelup.begin());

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
    Sibling<ClipPlayer>().Play("announce");
}

void PowerupUpgradePage::OnCloseButtonClicked() {
    if (m_modelToLevelup.empty()) {
        ClosePage();
        Send(MessageType::View_Tutorial_OnContinuation);
    } else {
        ShowNext();
    }
}

} // namespace Tavrelo::Game
