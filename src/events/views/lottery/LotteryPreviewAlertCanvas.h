#pragma once

#include "events/views/BaseEventAlert.h"

namespace Tavrelo::Game {

// The published odds of the lottery. They are fixed texts, not worked out from the table of rewards.
class LotteryPreviewAlertCanvas : public BaseEventAlert {
public:
    static void OpenPage();
    UIType GetUIType() const override { return UIType::LotteryPreviewAlertCanvas; }

protected:
    void OnEnable() override;
};

} // namespace Tavrelo::Game
