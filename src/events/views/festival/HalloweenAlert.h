#pragma once

#include "events/views/BaseEventAlert.h"

namespace Tavrelo::Game {

// The page of every festival, where steps and orders are spent on chests. It closes when the festival ends.
class HalloweenAlert : public BaseEventAlert {
public:
    UIType GetUIType() const override { return UIType::HalloweenCanvas; }
    void SetUIParams(const Params& params) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateContents();
    void ShowPrice(const std::string& path, double price, double total);
    void UpdateEventLeftTime(const std::string& time);
    // 1 the steps, 2 the orders, 3 the skin's chance. A tap anywhere hides the tip again.
    void ShowTips(int mode);

    void OnStepOpenboxButtonClick();
    void OnOrderOpenboxButtonClick();
    void OnEventFinished() { ClosePage(); }
    void OnSuccessReceiveRewords();
    void OnFailedReceiveRewords(const Message& message);
};

} // namespace Tavrelo::Game
