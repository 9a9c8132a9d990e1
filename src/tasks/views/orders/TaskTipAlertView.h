#pragma once

#include "state/rules/CurrencyPriceModel.h"
#include "state/views/TipAlertView.h"

namespace Tavrelo::Game {

struct TaskOrderModel;

// Explains the lab's bonus on an order's energy or purple gems.
class TaskTipAlertView : public TipAlertView {
public:
    void ShowTipAlert(std::shared_ptr<TaskOrderModel> order, CurrencyType currency, Vec2 position);
    // Another order's bonus takes the tip along; any other touch only puts it away.
    void OnPointerDown(const PointerEvent& event) override;

private:
    Node* FindNextSubject(Vec2 screenPoint) const override;

    std::shared_ptr<TaskOrderModel> m_taskOrder;
};

} // namespace Tavrelo::Game
