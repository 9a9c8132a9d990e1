#pragma once

#include "framework/BaseBehaviour.h"
#include "framework/Namespaces.h"
#include "home/views/cell/PlantCellStyle.h"

#include <span>

namespace Tavrelo::Game {

// Spreads up to three children in a fan over a plant, or gathers them in its middle. It places its children
// only when asked, and takes no part in the layout pass: laid out again there whenever a label changed, a
// folded fan would open at once, and a fan at the grid's edge would open in the middle and leave the screen.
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
