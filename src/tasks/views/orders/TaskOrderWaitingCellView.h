#pragma once

#include "tasks/views/orders/TaskOrderRowView.h"

namespace Tavrelo::Game {

// A place whose next order is on its way: the countdown, and the ways to skip it.
class TaskOrderWaitingCellView : public TaskOrderRowView {
public:
    void UpdateContents(std::shared_ptr<TaskOrderModel> order);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowSkipButtons();
    void ShowAdvertiseButton();

    void OnSkipButtonClicked();
    void OnSkipVideoButtonClicked();
    void OnAdvertiseVideoButtonClicked();
    void OnTimerEvent();
};

} // namespace Tavrelo::Game
