/*
 * Adds a close action and two message handlers to the common currency page.
 */
#pragma once

#include "state/views/BaseCurrencyPage.h"

namespace Tavrelo::Game {

// The page of the player's orders.
class TaskPage : public BaseCurrencyPage {
public:
    UIType GetUIType() const override { return UIType::TaskCanvas; }
    // Public because it is also registered by name with the component, outside the class.
    void OnCloseButtonClicked();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void OnUnknownPlant(const Message& message);
    void OnShowTaskTipAlert(const Message& message);
};

} // namespace Tavrelo::Game
