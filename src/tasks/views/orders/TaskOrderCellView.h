#pragma once

#include "tasks/views/orders/TaskOrderRowView.h"

namespace Tavrelo::Game {

// An open order: its customer, and the three ways to hand it in, which it reports to the list.
class TaskOrderCellView : public TaskOrderRowView {
public:
    void UpdateContents(std::shared_ptr<TaskOrderModel> order);
    void SendSubmitOrderMessageForTutorial();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void ShowCustomer();
    void ShowButtons();

    void OnAdsStarted() { m_isWatchingVideo = true; }
    void OnAdsClosed() { m_isWatchingVideo = false; }
    void OnSubmitButtonClicked();
    void OnFinishNowButtonClicked();
    void OnFinishNowVideoButtonClicked();
    void SendSubmitOrderMessage(bool isBoost, bool isVideo);
    // Holds the order, since this row may show another by the time that a dialog is answered.
    Action SubmitOrderMessage(bool isBoost, bool isVideo);

    bool m_isWatchingVideo = false;
};

} // namespace Tavrelo::Game
