#pragma once

#include "state/rules/CommonItemViewModel.h"
#include "state/views/TipAlertView.h"

namespace Tavrelo::Game {

// The bubble that shows what a gift box of the track holds.
class PassRewardTipAlertView : public TipAlertView {
public:
    void ShowTipAlert(const std::vector<CommonItemViewModel>& items, Vec2 position);

protected:
    Node* FindNextSubject(Vec2) const override { return nullptr; }
};

} // namespace Tavrelo::Game
