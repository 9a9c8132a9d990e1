#pragma once

#include "framework/BaseBehaviour.h"
#include "framework/Namespaces.h"
#include "home/views/cell/PlantCellStyle.h"

#include <span>

namespace Tavrelo::Game {

// Spreads up to three children in a fan over a plant, or gathers them in its middle.
class PlantCellContentCurveLayoutGroup : public BaseBehaviour {
public:
    // How much higher a fan stands when it opens with an animation, as the plant rises with it.
    static constexpr float DELTA_Y = 80;

    std::vector<Node*> GetActiveChildren() const;
    // Empty for a number of children that has no fan.
    static std::span<const Vec2> GetPositionsLayout(int childCount, EnumPositionSideType sideType);
    void UpdateChildrenLayout(bool animate, bool present, EnumPositionSideType sideType);
};

} // namespace Tavrelo::Game
