/*
 * Lists the contents of a gift box in a bubble whose width follows the number of items.
 */
#include "events/views/pass/PassRewardTipAlertView.h"

#include "engine/scene/Registry.h"
#include "state/rules/Player.h"
#include "state/views/CommonItemView.h"

namespace Tavrelo::Game {

namespace {

constexpr float GIFT_TIP_ITEM_WIDTH = 204;
constexpr float GIFT_TIP_MARGINS = 60;

} // namespace

LUMFERN_COMPONENT(PassRewardTipAlertView);

void PassRewardTipAlertView::ShowTipAlert(const std::vector<CommonItemViewModel>& items, Vec2 position) {
    Child<ListViewCtrl>("root/list")
        .Show<CommonItemView>(Player().GetParsePassRewards(items), &CommonItemView::UpdateItemView);
    // Two items give 60 + 204 * 2 = 468. The width is set before the bubble is placed around the
    // position.
    Child("root").SetWidth(GIFT_TIP_MARGINS + GIFT_TIP_ITEM_WIDTH * float(items.size()));
    ShowCentredAt(position, true);
}

} // namespace Tavrelo::Game
