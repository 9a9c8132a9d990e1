#pragma once

#include "engine/core/Math.h"
#include "engine/scene/FrameLoop.h"

// These run the frame loop alone; the clock stands still.
namespace Tavrelo {

inline void StepFrames(int count = 1) {
    for (int frame = 0; frame < count; ++frame) {
        FrameLoop::Step();
    }
}

inline void StepSeconds(float seconds) {
    StepFrames(RoundToInt(seconds / FrameLoop::FRAME_SECONDS));
}

} // namespace Tavrelo
