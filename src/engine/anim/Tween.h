#pragma once

#include "engine/anim/Ease.h"
#include "engine/core/Object.h"
#include "engine/scene/Routine.h"

#include <functional>
#include <memory>

namespace Tavrelo {

class TweenState;

enum class LoopType { Restart, Yoyo };

// A handle to a change over time; Tweens.h makes them. A tween plays by itself from the next animation phase,
// reads its start value when its delay is over, and ends with its owner. Calls on an empty handle, or on a
// tween that is over, do nothing. A routine can await one.
//
// Callbacks run only while the tween's owner lives. One that uses an object which may go first is wrapped
// in Guard.
class Tween {
public:
    static constexpr int FOREVER = -1;

    Tween() = default;
    // Calls `begin` once, then `apply` with the eased progress.
    static Tween Create(Object* owner, float seconds, std::function<void()> begin,
                        std::function<void(float)> apply);

    // The default ease is OutQuad.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween OnStart(std::function<void()> callback) const;
    Tween OnUpdate(std::function<void()> callback) const;
    Tween OnComplete(std::function<void()> callback) const;

    // Active: neither complete nor killed. Playing: active and not paused.
    bool IsActive() const;
    bool IsPlaying() const;
    void Pause() const;
    void Play() const;
    // Back to the start values, playing or paused.
    void Restart() const;
    void Rewind() const;
    // Kill leaves things as they are; Complete jumps to the end and runs the callbacks.
    void Kill() const;
    void Complete() const;

    static void KillAllOf(const Object* owner);
    static void CompleteAllOf(const Object* owner);

protected:
    friend class Sequence;

    std::weak_ptr<TweenState> m_state;
};

// Tweens and callbacks on one timeline. It takes over the tweens that it is given.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(Object* owner);

    // Append starts after everything so far; Join starts together with what was last appended.
    Sequence Append(const Tween& tween) const;
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float atSeconds, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> callback) const;
};

Wait operator co_await(const Tween& tween);

} // namespace Tavrelo
