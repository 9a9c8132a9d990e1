/*
 * Draws one power-up in one of three states: no power-up, not yet owned, or owned. UpdateContents
 * can be called again with another model at any time, so each state sets what the one before may
 * have left behind. The model is shared and not copied, so a press that clears its new mark
 * changes it for other holders too.
 */
#include "lab/views/LabPowerupView.h"

#include "engine/scene/Registry.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "lab/rules/LabPowerupModel.h"
#include "lab/views/PowerupLook.h"
#include "ui/widgets/ProgressBar.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(LabPowerupView);

void LabPowerupView::OnCreate() {
    WhenClicked("content/icon", &LabPowerupView::OnIconButtonClicked);
}

void LabPowerupView::UpdateContents(std::shared_ptr<LabPowerupModel> powerup) {
    m_powerup = std::move(powerup);
    SetActiveAt("content", m_powerup != nullptr);
    if (!m_powerup) {
        return;
    }
    const bool isOwned = m_powerup->IsOwned();
    SetActiveAt("content/bottom", isOwned);
    // Switches all the frame's children together. This must come before ShowOwned, which then
    // hides single ones again, such as the new badge or the level's number.
    for (Node* part : Child("content/icon/icon_frame").Children()) {
        part->SetActive(isOwned);
    }
    if (isOwned) {
        ShowOwned();
    } else {
        SetTextAt("content/NameText", Tr("common.unknown"));
        // Replaces the frame itself, whose children are hidden by now. ShowOwned puts the
        // power-up's own frame back when the tile is used again.
        SetSpriteAt("content/icon/icon_frame", Sprite::Load("ui_lab_sheets/bg_unknown_research"));
    }
}

void LabPowerupView::ShowOwned() {
    const LabPowerupModel& powerup = *m_powerup;
    const PowerupLook look = PowerupLook::Of(*powerup.config());
    SetTextAt("content/NameText", powerup.config()->Name());
    SetSpriteAt("content/icon/icon_frame", look.frame);
    SetSpriteAt("content/icon/icon_frame/bg_back", look.back);
    SetSpriteAt("content/icon/icon_frame/icon", look.icon);
    SetSpriteAt("content/icon/icon_frame/badge", look.badge);
    SetActiveAt("content/icon/icon_frame/new_badge", powerup.showNew);

    const bool isComplete = powerup.IsFullyReached();
    // Used only below the last level: with 3 items of 10 the text reads 3/10, and once fully
    // reached it reads MAX.
    const int needed = powerup.neededQuantityToNextLevel();
    SetActiveAt("content/icon/icon_frame/badge/checkImage", isComplete);
    SetActiveAt("content/icon/icon_frame/badge/Text", !isComplete);
    SetTextAt("content/icon/icon_frame/badge/Text", std::to_string(powerup.powerupLevel));
    SetTextAt("content/bottom/progressText",
              isComplete ? "MAX" : fmt::format("{}/{}", powerup.currentQuantity, needed));
    Child<ProgressBar>("content/bottom/sliderProcess").SetProgress(powerup.LevelProgress());
}

// The icon lies inside the content, which is hidden without a power-up, so a press always finds a
// model. Tiles that aren't owned yet send the message as well.
void LabPowerupView::OnIconButtonClicked() {
    Send(MessageType::Lab_PowerupViewClicked, {}, this);
    m_powerup->showNew = false;
    // Redraws the whole tile, which takes the new badge away.
    UpdateContents(m_powerup);
}

} // namespace Tavrelo::Game
