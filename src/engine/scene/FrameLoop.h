#pragma once

#include "engine/core/Object.h"

#include <cstdint>
#include <functional>

namespace Tavrelo {

// The places of a frame where systems run, in order. First-frame hooks come after Input, updates before
// Timers, routines after Animation, late updates before Layout, and end-of-frame routines, destruction and
// scene loads after Draw.
enum class FramePhase {
    Input,
    // Answers from the network and the device.
    Services,
    Timers,
    Animation,
    Layout,
    Draw,
};

// Plugs a function into every frame for the life of the program. Define one at file scope:
//     const FrameSystem s_layoutSystem(FramePhase::Layout, &RebuildLayouts);
class FrameSystem {
public:
    FrameSystem(FramePhase phase, void (*run)());
};

// Runs the game one frame at a time. What a system, hook or callback throws is logged as an error, and the
// frame goes on.
class FrameLoop {
public:
    static constexpr float FRAME_SECONDS = 1.0f / 60.0f;

    static void Step(float deltaSeconds = FRAME_SECONDS);

    static float DeltaSeconds();
    // The sum of all frames' durations.
    static double Time();
    static std::int64_t FrameCount();
    // Whether a frame is under way, rather than something done between frames.
    static bool IsStepping();

    // Runs in that phase of every frame while the owner lives.
    static void Add(FramePhase phase, Object* owner, std::function<void()> run);
    // Runs once, in the Services phase of the next frame.
    static void Post(std::function<void()> action);
    // Runs once, when this frame's callbacks are over: the safe place to free what may be on the stack.
    static void AfterFrame(std::function<void()> action);

    // The game asks to end; whoever runs the loop obeys after the frame.
    static void RequestQuit();
    static bool QuitRequested();
};

} // namespace Tavrelo
