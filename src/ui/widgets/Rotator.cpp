/*
 * Turns a node a little each frame, in proportion to the frame time, and registers the fields of
 * GizmosPivot.
 */
#include "ui/widgets/Rotator.h"

#include "engine/scene/FrameLoop.h"
#include "engine/scene/Registry.h"

namespace Tavrelo::Framework {

LUMFERN_COMPONENT(Rotator);
LUMFERN_COMPONENT(GizmosPivot)
    .Field("gizmosSize", &GizmosPivot::gizmosSize)
    .Field("gizmosColor", &GizmosPivot::gizmosColor);

void Rotator::OnUpdate() {
    constexpr float DEGREES_PER_SECOND = -8;
    // At 8 degrees a second a full turn takes 45 seconds; fmod keeps the angle from growing
    // without bound.
    GetNode().SetRotation(
        std::fmod(GetNode().Rotation() + DEGREES_PER_SECOND * FrameLoop::DeltaSeconds(), 360.0f));
}

} // namespace Tavrelo::Framework
