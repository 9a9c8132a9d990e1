#pragma once

#include "events/views/BaseEventPage.h"

namespace Tavrelo::Game {

// The page of the weekly pass, which closes when its cycle ends.
class LoopPassPage : public BaseEventPage {
public:
    UIType GetUIType() const override { return UIType::LoopPassCanvas; }

protected:
    void OnEnable() override;
};

} // namespace Tavrelo::Game
