#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "framework/Namespaces.h"

namespace Tavrelo::Framework {

// Turns its node slowly clockwise.
class Rotator : public Component {
protected:
    void OnUpdate() override;
};

// Marks a pivot for whoever authors a template; it shows nothing in the game.
class GizmosPivot : public Component {
public:
    float gizmosSize = 0.25f;
    Color gizmosColor{1, 1, 0, 1};
};

} // namespace Tavrelo::Framework
