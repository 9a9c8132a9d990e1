#pragma once

#include "framework/BasePage.h"
#include "framework/Namespaces.h"

namespace Tavrelo::Game {

struct TaskOrderModel;

// Offers to show what a waiting order will ask for. Its parameter "OrderModel" is a shared pointer.
class TaskDishUnknownAlertPage : public BasePage {
public:
    UIType GetUIType() const override { return UIType::TaskDishUnknownAlertCanvas; }
    Navigations GetNavigations() override;
    void SetUIParams(const Params& params) override;

protected:
    void OnEnable() override;

private:
    void UpdateVideoInfo();
    void OnClickSubmit();

    std::shared_ptr<TaskOrderModel> m_order;
};

} // namespace Tavrelo::Game
