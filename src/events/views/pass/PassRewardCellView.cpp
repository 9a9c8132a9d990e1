/*
 * Fills one level of a pass track from its view model: two rewards and the marker between them.
 * PassRewardView borrows the marker's sprite for its loop ring.
 */
#include "events/views/pass/PassRewardCellView.h"

#include "engine/scene/Registry.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(PassRewardCellView);

void PassRewardCellView::UpdateCellView(const PassRewardCellViewModel& level) {
    GetNode().SetName("level_" + level.baseReward.id);
    Child<PassRewardItemView>("base").UpdateItemView(level.baseReward);
    Child<PassRewardItemView>("bonus").UpdateItemView(level.bonusReward);
    SetSpriteAt("cond", ConditionSprite(level.reach));
    // A level at 50 points shows \"50\" until it is reached, then the icon instead.
    SetTextAt("cond/num", level.reach ? "" : std::to_string(level.value));
    SetActiveAt("cond/icon", level.reach);
    // Without a condIcon the picture is left as it is.
    if (level.condIcon) {
        SetSpriteAt("cond/icon", level.condIcon);
    }
}

Sprite PassRewardCellView::ConditionSprite(bool isReached) {
    return Sprite::Load(isReached ? "ui_event_sheets/bg_activity_pass_02"
                                  : "ui_event_sheets/bg_activity_pass_01");
}

} // namespace Tavrelo::Game
