#pragma once

#include "events/views/BaseEventPage.h"

namespace Tavrelo::Game {

// The page of the season pass.
class PassPage : public BaseEventPage {
public:
    UIType GetUIType() const override { return UIType::PassCanvas; }

protected:
    void OnEnable() override;

private:
    void OnShowRewardTip(const Message& message);
};

} // namespace Tavrelo::Game
