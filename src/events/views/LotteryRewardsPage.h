#pragma once

#include "state/rules/CommonItemViewModel.h"

#include <vector>

namespace Tavrelo::Game {

// Shows what a draw has won. The rewards are granted before it opens.
class LotteryRewardsPage {
public:
    static void OpenPageAlert(const std::vector<CommonItemViewModel>& rewards);
};

} // namespace Tavrelo::Game
