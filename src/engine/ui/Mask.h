#pragma once

#include "engine/scene/Component.h"

namespace Tavrelo {

// Cuts the node's children, and the touches on them, to the upright box around its rectangle.
class RectMask : public Component {};

// Also cuts them to the shape of the node's own image. It costs more than a RectMask.
class Mask : public RectMask {
public:
    // Whether the image is drawn as well, behind the children.
    bool showGraphic = true;
};

} // namespace Tavrelo
