/*
 * Draws one reward of a track from its view model and passes clicks on to the model's handler,
 * together with the item's place in the world.
 */
#include "events/views/pass/PassRewardItemView.h"

#include "engine/scene/Registry.h"
#include "state/views/CommonItemView.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(PassRewardItemView);

void PassRewardItemView::UpdateItemView(const PassRewardItemViewModel& item) {
    Child<CommonItemView>("item").UpdateItemView(item.model);
    SetActiveAt("badge", item.CanClaim());
    SetActiveAt("item/mask", !item.active);
    SetActiveAt("lock", item.locked);
    SetActiveAt("tick", item.claimed);
    SetActiveAt("ad", !item.adTime.empty());
    SetTextAt("ad", item.adTime);
    // The item is copied, since the reference may be gone by the click. An empty onClick makes the
    // click do nothing.
    WhenClicked("item", [this, item] {
        if (item.onClick) {
            item.onClick(item, GetNode().WorldPosition());
        }
    });
}

} // namespace Tavrelo::Game
