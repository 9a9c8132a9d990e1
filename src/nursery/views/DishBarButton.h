#pragma once

#include "framework/Namespaces.h"
#include "ui/widgets/BarButton.h"

namespace Tavrelo::Game {

// The home page's nursery button. It answers a tap even while the other buttons are switched off.
class DishBarButton : public BottomBarButton {
protected:
    bool AcceptsTap() const override { return true; }
};

} // namespace Tavrelo::Game
