/*
 * Fills the lab's tip bubble for either a power-up or a slot, and decides what a touch does while
 * it is open. Each show method sets its own model and clears the other; that pair then tells
 * ShowPart which half to show and FindNextSubject which tiles a touch may move on to.
 */
#include "lab/views/LabTipAlertView.h"

#include "engine/input/Pointer.h"
#include "engine/scene/Registry.h"
#include "framework/LocalizationService.h"
#include "lab/rules/LabPowerupModel.h"
#include "lab/rules/LabSlotModel.h"
#include "lab/views/LabPowerupView.h"
#include "lab/views/LabSlotView.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(LabTipAlertView);

void LabTipAlertView::ShowTipAlert(std::shared_ptr<LabPowerupModel> powerup, Vec2 position) {
    m_PowerupModel = powerup;
    // IsShowLab looks only at the slot, so a slot left over from an earlier tip would bring up the
    // flask half.
    m_LabSlotModel = nullptr;
    std::string levels =
        Tr("lab.tipalert.currentLevel", LabPowerupConfig::FactorText(powerup->GetCurrentRewardFactor()));
    // At the top level there is no next factor to announce, so the text stays at one line.
    if (!powerup->IsFullyReached()) {
        levels +=
            "\n" + Tr("lab.tipalert.nextLevel", LabPowerupConfig::FactorText(powerup->GetNextRewardFactor()));
    }
    SetTextAt("root/content/content/TitleText", powerup->config()->Name());
    SetTextAt("root/content/content/DescBg/DescText", powerup->config()->Desc());
    SetTextAt("root/content/content/LevelText", levels);
    ShowPart(position);
}

// The slot must hold a flask whose config is found: value() throws on an empty optional.
void LabTipAlertView::ShowLabTipAlert(std::shared_ptr<LabSlotModel> slot, Vec2 position) {
    // Whole hours, rounded down: 9000 seconds would read as 2.
    constexpr int FREE_WAIT_HOURS = LabIngrediantConfig::freeWaitingSeconds / 3600;
    // The names are child nodes of the info panel, and their positions index powerupCountMap, so
    // their order must match that map: 0 is common, 2 is epic.
    constexpr std::array RARITY_ROWS{"common", "rare", "epic"};
    m_LabSlotModel = slot;
    m_PowerupModel = nullptr;
    const LabIngrediantConfig flask = slot->ingrediantModel->GetIngrediantConfig().value();
    // Every other status gets the text about the free wait; LabSlotView sends the icon message
    // only for RubyEnable and FreeWaiting.
    const bool isForSale = slot->slotStatus == LabResearchSlotStatus::RubyEnable;

    SetTextAt("root/content/labContent/TitleText", Tr(fmt::format("lab.ingrediant.title.{}", flask.level)));
    SetTextAt("root/content/labContent/DescBg/DescText",
              isForSale ? Tr("lab.ingrediant.desc") : Tr("lab.free.waiting.desc", FREE_WAIT_HOURS));
    SetActiveAt("root/content/labContent/DescBg/info", isForSale);
    for (size_t rarity = 0; rarity < RARITY_ROWS.size(); ++rarity) {
        SetTextAt(fmt::format("root/content/labContent/DescBg/info/{}/TextNum", RARITY_ROWS[rarity]),
                  fmt::format("X{}", flask.powerupCountMap[rarity].items));
    }
    ShowPart(position);
}

// Sets both halves every time, because the same bubble may have shown the other kind before. The
// models must be set by now.
void LabTipAlertView::ShowPart(Vec2 position) {
    SetActiveAt("root/content/content", !IsShowLab());
    SetActiveAt("root/content/labContent", IsShowLab());
    ShowAt(position);
}

void LabTipAlertView::OnPointerDown(const PointerEvent& event) {
    if (Node* subject = FindNextSubject(event.position)) {
        Pointer::Click(*subject);
    } else {
        HideTipAlert();
    }
}

// Returns null for a touch that should just hide the tip: no icon of the current kind is hit, or
// the icon belongs to the very model being explained.
Node* LabTipAlertView::FindNextSubject(Vec2 screenPoint) const {
    Node* icon = Pointer::HitWithTag(screenPoint, IsShowLab() ? "LabSlotView_Icon" : "LabPowerupView_Icon");
    if (!icon) {
        return nullptr;
    }
    if (const auto* tile = icon->GetInParents<LabSlotView>()) {
        return tile->Slot() != m_LabSlotModel ? icon : nullptr;
    }
    const auto* tile = icon->GetInParents<LabPowerupView>();
    const std::shared_ptr<LabPowerupModel>& powerup = tile ? tile->Powerup() : nullptr;
    // An unowned power-up is no next subject, so touching it hides the tip.
    return powerup && powerup != m_PowerupModel && powerup->IsOwned() ? icon : nullptr;
}

} // namespace Tavrelo::Game
