#pragma once

#include "events/views/BaseEventPage.h"

namespace Tavrelo::Game {

// The page of the lottery, which closes when the lottery ends.
class LotteryPage : public BaseEventPage {
public:
    UIType GetUIType() const override { return UIType::LotteryCanvas; }

protected:
    void OnEnable() override;
};

} // namespace Tavrelo::Game
