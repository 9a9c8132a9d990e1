#pragma once

#include "engine/anim/Tween.h"

#include <vector>

namespace Tavrelo {

// The timeline behind a Tween or a Sequence. Its times count from before the delay.
class TweenState {
public:
    struct Step {
        float start;
        std::shared_ptr<TweenState> tween;
    };

    bool IsActive() const { return !killed && !m_finished && owner; }
    // An endless loop counts once.
    float TotalSeconds() const;

    void Advance(float seconds) { PlayTo(m_time + seconds); }
    void PlayTo(float time);
    void Rewind();

    Ref<Object> owner;
    float seconds = 0.0f;
    float delay = 0.0f;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool paused = false;
    bool killed = false;
    bool inSequence = false;

    std::function<void()> begin;
    std::function<void(float)> apply;
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;

    std::vector<Step> steps;
    float lastAppendedAt = 0.0f;

private:
    bool RunsBackward(int cycle) const { return loopType == LoopType::Yoyo && cycle % 2 == 1; }
    bool GoesOn(int rewindsAtStart) const { return IsActive() && m_rewinds == rewindsAtStart; }
    void ShowCycle(float position);
    void ShowGoingBack(float position);
    void RewindSteps();

    float m_time = 0.0f;
    int m_cycle = 0;
    // Tells a caller further up the stack that a callback has rewound the timeline under it.
    int m_rewinds = 0;
    bool m_begun = false;
    bool m_started = false;
    bool m_finished = false;
};

} // namespace Tavrelo
