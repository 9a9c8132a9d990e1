#pragma once

#include "events/views/BaseEventPage.h"

namespace Tavrelo::Game {

// The page of the fund.
class FundPage : public BaseEventPage {
public:
    UIType GetUIType() const override { return UIType::FundCanvas; }
};

} // namespace Tavrelo::Game
