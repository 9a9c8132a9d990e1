#pragma once

#include "framework/BasePage.h"
#include "framework/Namespaces.h"
#include "state/rules/CommonItemViewModel.h"

#include <vector>

namespace Tavrelo::Game {

// Shows what a draw has won. The rewards are granted before it opens. A tap or the back key finishes the
// entrance, and after that closes the page.
class LotteryRewardsPage : public BasePage {
public:
    static void OpenPageAlert(const std::vector<CommonItemViewModel>& rewards);

    UIType GetUIType() const override { return UIType::LotteryRewardsCanvas; }
    Navigations GetNavigations() override;
    void SetUIParams(const Params& params) override;

private:
    Routine Enter();
    void FinishEntrance();
    void OnTap();

    std::vector<CommonItemViewModel> m_rewards;
    RoutineHandle m_entrance;
    // Runs while the page is so new that closing it at once would hide the prizes.
    RoutineHandle m_firstMoments;
    RoutineHandle m_closing;
};

} // namespace Tavrelo::Game
