#pragma once

#include "events/views/fund/FundItemCellView.h"

namespace Tavrelo::Game {

// What the fund's page shows: the offer, and under it the milestones.
class FundContentView : public BaseBehaviour {
protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void UpdateTopInfo();
    void ForceReloadData();
    void OnBuyClicked();
    void OnRewardClick(const FundItemCellViewModel& milestone);

    ListSource m_list;
    std::vector<FundItemCellViewModel> m_milestones;
};

} // namespace Tavrelo::Game
