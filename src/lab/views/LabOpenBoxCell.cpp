/*
 * Plays the gain of one power-up on a copy of its state from before the box. Count adds the items
 * one at a time and redraws the bar after each; when an item raises the level, CountItem sends the
 * old and new reward factors and starts the icon's pulse beside the running count. The user's own
 * model, already paid, is not touched.
 */
#include "lab/views/LabOpenBoxCell.h"

#include "engine/anim/Tweens.h"
#include "engine/scene/Registry.h"
#include "framework/MessageCenter.h"
#include "lab/views/PowerupLook.h"
#include "lab/views/PowerupUpgradeViewModel.h"
#include "ui/widgets/ProgressBar.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(LabOpenBoxCell);

void LabOpenBoxCell::UpdateCellView(LabPowerupModel origin, int items) {
    m_powerup = std::move(origin);
    m_itemsLeft = items;
    GetNode().SetActive(true);
    SetTextAt("name", m_powerup.config()->Name());
    SetTextAt("progressBar/progressText", fmt::format("+{}", items));
    SetActiveAt("icon_frame/new_badge", m_powerup.showNew);
    RefreshIcon();
    RefreshBar();
    StartRoutine(Count());
}

void LabOpenBoxCell::RefreshIcon() {
    const PowerupLook look = PowerupLook::Of(*m_powerup.config());
    SetSpriteAt("icon_frame", look.frame);
    SetSpriteAt("icon_frame/icont_bg", look.back);
    SetSpriteAt("icon_frame/icont_bg/icon", look.icon);
    SetSpriteAt("progressBar/bg_level", look.badge);
    SetColorAt("icon_frame/levelup", look.color);
    SetActiveAt("back_light", m_powerup.config()->level == LabPowerupConfig::EPIC);
}

void LabOpenBoxCell::RefreshBar() {
    SetTextAt("progressBar/bg_level/Text", std::to_string(m_powerup.powerupLevel));
    Child<ProgressBar>("progressBar").SetProgress(m_powerup.LevelProgress());
}

Routine LabOpenBoxCell::Count() {
    constexpr float ITEM_SECONDS = 0.075f;
    // The cell grows to full size before the first item counts. After that, ten items are added
    // over about 0.7 seconds.
    co_await ScaleTo(GetNode(), 1.0f, 0.2f);
    while (m_itemsLeft > 0) {
        CountItem();
        co_await Seconds(ITEM_SECONDS);
    }
}

void LabOpenBoxCell::CountItem() {
    // Kept because AddItems changes the power-up in place, while the message needs the reward
    // factor from before the step.
    const LabPowerupModel before = m_powerup;
    --m_itemsLeft;
    m_powerup.AddItems(1);
    RefreshBar();
    if (m_powerup.powerupLevel == before.powerupLevel) {
        return;
    }
    const PowerupUpgradeViewModel upgrade{m_powerup.config(), before.GetCurrentRewardFactor(),
                                          m_powerup.GetCurrentRewardFactor(), m_powerup.powerupLevel};
    Send(MessageType::View_PowerupUpgrade_Alert, {{"Model", upgrade}}, this);

    StartRoutine(CelebrateLevel());
}

Routine LabOpenBoxCell::CelebrateLevel() {
    Node& icon = Child("icon_frame");
    // Items come every 0.075 seconds but a pulse lasts 0.2, so the next level can arrive during
    // the last pulse. That one is completed first, so that two tweens don't pull at the same
    // scale.
    Tween::CompleteAllOf(&icon);
    co_await ScaleTo(icon, 1.2f, 0.1f);
    co_await ScaleTo(icon, 1.0f, 0.1f);
    SetActiveAt("icon_frame/levelup", true);
}

void LabOpenBoxCell::OnUpdate() {
    Node& light = Child("back_light");
    light.SetRotation(light.Rotation() + 1);
}

} // namespace Tavrelo::Game
