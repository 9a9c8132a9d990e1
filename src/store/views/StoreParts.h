#pragma once

#include "engine/scene/Routine.h"
#include "state/rules/CommonItemViewModel.h"
#include "ui/lists/ListViewCtrl.h"
#include "ui/widgets/AlphaChannelSplitableImage.h"

#include <functional>
#include <vector>

namespace Tavrelo::Game {

// What the store's pages have in common.
namespace StoreParts {

// A picture of the shop's own sheet.
Sprite Picture(std::string_view name);

// Lays the first world's home soil, untinted, under a pop-up of the store.
void ShowHomeSoil(AlphaChannelSplitableImage& background);

// How a reward list writes each amount: "{}" stands for it; a size of 0 and no colour keep the cell's own.
struct RewardRowLook {
    std::string_view valueFormat = "+{}";
    int fontSize = 0;
    std::string fontColor;
};

// Lists what a pack holds, with energy at its worth to the current player.
void ShowRewards(ListViewCtrl& list, const std::vector<CommonItemViewModel>& rewards,
                 const RewardRowLook& look = {});

// For a view's StartRoutine: calls the action each time that long has passed, until the view is hidden.
Routine Every(float seconds, std::function<void()> action);

} // namespace StoreParts

} // namespace Tavrelo::Game
