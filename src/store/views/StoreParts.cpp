/*
 * Gives the store's views their shared pictures, background, reward rows and repeating timer.
 */
#include "store/views/StoreParts.h"

#include "app/rules/AppContext.h"
#include "framework/AssetManager.h"
#include "state/rules/Player.h"
#include "state/views/CommonItemView.h"
#include "state/views/HomeSoil.h"
#include "state/views/ResourceItemCellView.h"

namespace Tavrelo::Game {

Sprite StoreParts::Picture(std::string_view name) {
    return Sprite::Load(fmt::format("ui_skinstore_sheets/{}", name));
}

void StoreParts::ShowHomeSoil(AlphaChannelSplitableImage& background) {
    LayHomeSoil(background);
}

void StoreParts::ShowRewards(ListViewCtrl& list, const std::vector<CommonItemViewModel>& rewards,
                             const RewardRowLook& look) {
    list.Show<ResourceItemCellView>(
        rewards, [&look](ResourceItemCellView& cell, const CommonItemViewModel& item) {
            // The format is known only at run time, hence fmt::runtime: "x{}" with 20 gives "x20",
            // and a malformed format throws instead of failing to compile.
            cell.UpdateItemView(
                {.icon = CommonItemView::IconOf(item),
                 .value = fmt::format(fmt::runtime(look.valueFormat), Player().GetRewardValue(item)),
                 .fontColor = look.fontColor,
                 .fontSize = look.fontSize});
        });
}

// Waits before the first call, and adds the action's own running time to each interval. The loop
// has no end of its own, so whoever runs the routine has to stop it.
Routine StoreParts::Every(float seconds, std::function<void()> action) {
    while (true) {
        co_await Seconds(seconds);
        action();
    }
}

} // namespace Tavrelo::Game
