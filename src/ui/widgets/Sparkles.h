#pragma once

#include "engine/assets/Sprite.h"
#include "engine/core/Math.h"

namespace Tavrelo {
class Node;
}

namespace Tavrelo::Framework {

// A handful of small pictures that scatter from a point and vanish. They take no touches.
struct Sparkles {
    int count = 10;
    // In canvas units.
    float reach = 200;
    float size = 70;
    // Every other piece shows this in place of a twinkle.
    Sprite picture;

    void Scatter(Node& parent, Vec2 worldPosition) const;
};

} // namespace Tavrelo::Framework
