/*
 * Explains the lab powerup behind one currency of an order, and follows the player's finger to
 * another order's rewards. ShowTipAlert fills the tip from the powerup's config and the player's
 * factor, and remembers the order. A later touch on a different row with a bonus clicks that row's
 * rewards, and the row's own message then brings the tip back for its order.
 */
#include "tasks/views/orders/TaskTipAlertView.h"

#include "app/rules/AppContext.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Registry.h"
#include "framework/LocalizationService.h"
#include "lab/rules/LabConfigDatabase.h"
#include "state/rules/Player.h"
#include "tasks/views/orders/TaskOrderRowView.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(TaskTipAlertView);

void TaskTipAlertView::ShowTipAlert(std::shared_ptr<TaskOrderModel> order, CurrencyType currency,
                                    Vec2 position) {
    m_taskOrder = std::move(order);
    const bool isGems = currency == CurrencyType::Purplegem;
    const LabPowerupEffectType effect = isGems ? LabPowerupEffectType::IncreaseGemBonusForOrders
                                               : LabPowerupEffectType::IncreaseEnergyBonusForOrders;
    const LabPowerupConfig& powerup =
        *AppContext::Instance().labConfigDatabase().GetLabPowerupConfigByConfigType(effect);
    const float factor = Player().GetPowerupEffectRewardFactorForType(effect);
    // A factor of 0 counts as not having the powerup: title and level are hidden, and the text
    // gives advice in place of the powerup's description.
    const bool isOwned = factor > 0;
    const char* advice =
        isGems ? "task.order.powup.purplegem.alert.desc" : "task.order.powup.energy.alert.desc";

    SetActiveAt("root/content/DescBg/TitleText", isOwned);
    SetTextAt("root/content/DescBg/TitleText", powerup.Name());
    SetTextAt("root/content/DescBg/DescText", isOwned ? powerup.Desc() : Tr(advice));
    SetActiveAt("root/content/DescBg/LevelText", isOwned);
    SetTextAt("root/content/DescBg/LevelText", LabPowerupConfig::FactorText(factor));
    SetSpriteAt("root/content/icon", Sprite::Load("ui_lab_icon_sheets/" + powerup.iconName));
    ShowCentredAt(position);
}

Node* TaskTipAlertView::FindNextSubject(Vec2 screenPoint) const {
    Node* rewards = Pointer::HitWithTag(screenPoint, "TaskOrderReward");
    const auto* row = rewards ? rewards->GetInParents<TaskOrderRowView>() : nullptr;
    // The order already explained is left out, so a second tap on its rewards hides the tip. The
    // comparison is by pointer, not by content.
    return row && row->Order() != m_taskOrder && row->HasBonusTip() ? rewards : nullptr;
}

void TaskTipAlertView::OnPointerDown(const PointerEvent& event) {
    if (Node* subject = FindNextSubject(event.position)) {
        Pointer::Click(*subject);
    } else {
        HideTipAlert();
    }
}

} // namespace Tavrelo::Game
