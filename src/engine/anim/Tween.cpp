/*
 * Keeps the list of playing tweens, advances it once in each animation phase, and implements the
 * Tween and Sequence handles. The list owns the states and the handles only point to them weakly,
 * so a tween is over for its handles once the list and any sequence let go of it. A tween put into
 * a sequence changes hands: the sequence's steps own it and drive its time, and the list drops it.
 */
#include "engine/anim/Tween.h"

#include "engine/anim/TweenState.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/scene/FrameLoop.h"

namespace Tavrelo {

namespace {

struct PlayingTweens {
    std::vector<std::shared_ptr<TweenState>> all;
};

void AdvanceTweens() {
    auto& tweens = Static<PlayingTweens>().all;
    const float seconds = FrameLoop::DeltaSeconds();
    // Tweens that callbacks add wait for the next frame.
    const size_t count = tweens.size();
    for (size_t index = 0; index < count; ++index) {
        // The state lives on the heap, so this reference holds even when a callback creates a
        // tween and the list moves its pointers.
        TweenState& tween = *tweens[index];
        if (!tween.paused && !tween.inSequence &&
            !Log::Catching([&] { tween.Advance(seconds); }, "a tween")) {
            // A tween that has failed would otherwise be tried again in each frame.
            tween.killed = true;
        }
    }
    // Runs after the loop, so that no index shifts while tweens are advancing.
    std::erase_if(tweens, [](const auto& tween) { return tween->inSequence || !tween->IsActive(); });
}

const FrameSystem s_tweenSystem(FramePhase::Animation, &AdvanceTweens);

template <typename Change>
void ChangeTween(const std::weak_ptr<TweenState>& handle, Change change) {
    // The lock keeps the state alive while the change runs. Only killed tweens are turned away: a
    // finished one can still be rewound while its state exists.
    const std::shared_ptr<TweenState> state = handle.lock();
    if (state && !state->killed) {
        change(*state);
    }
}

// Returns a copy of the pointers, so that callbacks run by the caller may add tweens to the list.
// Steps are left out, as their sequence plays them.
std::vector<std::shared_ptr<TweenState>> TweensOf(const Object* owner) {
    std::vector<std::shared_ptr<TweenState>> owned;
    for (const std::shared_ptr<TweenState>& tween : Static<PlayingTweens>().all) {
        if (!tween->inSequence && tween->owner.Get() == owner) {
            owned.push_back(tween);
        }
    }
    return owned;
}

void PlayToEnd(TweenState& tween) {
    // An endless tween has no end to jump to, so it stops where it is and its onComplete does not
    // run.
    if (tween.loops == Tween::FOREVER) {
        tween.killed = true;
    } else {
        tween.PlayTo(tween.TotalSeconds());
    }
}

} // namespace

// The new tween joins the list at once but first moves in a later pass of AdvanceTweens, which
// leaves time to chain the settings. A negative duration becomes 0.
Tween Tween::Create(Object* owner, float seconds, std::function<void()> begin,
                    std::function<void(float)> apply) {
    const auto state = std::make_shared<TweenState>();
    state->owner = owner;
    state->seconds = std::max(seconds, 0.0f);
    state->begin = std::move(begin);
    state->apply = std::move(apply);
    Static<PlayingTweens>().all.push_back(state);
    Tween tween;
    tween.m_state = state;
    return tween;
}

Tween Tween::SetEase(Ease ease) const {
    ChangeTween(m_state, [&](TweenState& tween) { tween.ease = ease; });
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    ChangeTween(m_state, [&](TweenState& tween) { tween.delay = seconds; });
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    ChangeTween(m_state, [&](TweenState& tween) {
        tween.loops = count;
        tween.loopType = type;
    });
    return *this;
}

Tween Tween::OnStart(std::function<void()> callback) const {
    ChangeTween(m_state, [&](TweenState& tween) { tween.onStart = std::move(callback); });
    return *this;
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
    ChangeTween(m_state, [&](TweenState& tween) { tween.onUpdate = std::move(callback); });
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    ChangeTween(m_state, [&](TweenState& tween) { tween.onComplete = std::move(callback); });
    return *this;
}

bool Tween::IsActive() const {
    const std::shared_ptr<TweenState> state = m_state.lock();
    return state && state->IsActive();
}

bool Tween::IsPlaying() const {
    return IsActive() && !m_state.lock()->paused;
}

void Tween::Pause() const {
    ChangeTween(m_state, [](TweenState& tween) { tween.paused = true; });
}

void Tween::Play() const {
    ChangeTween(m_state, [](TweenState& tween) { tween.paused = false; });
}

// Rewind pauses, so Play has to come second. Called from onComplete this starts the tween over,
// since rewinding makes it active again before the list is tidied.
void Tween::Restart() const {
    Rewind();
    Play();
}

void Tween::Rewind() const {
    ChangeTween(m_state, [](TweenState& tween) { tween.Rewind(); });
    Pause();
}

void Tween::Kill() const {
    ChangeTween(m_state, [](TweenState& tween) { tween.killed = true; });
}

void Tween::Complete() const {
    ChangeTween(m_state, &PlayToEnd);
}

void Tween::KillAllOf(const Object* owner) {
    for (const std::shared_ptr<TweenState>& tween : TweensOf(owner)) {
        tween->killed = true;
    }
}

// Each tween is checked again inside PlayTo, so one that an earlier callback has killed runs
// nothing.
void Tween::CompleteAllOf(const Object* owner) {
    for (const std::shared_ptr<TweenState>& tween : TweensOf(owner)) {
        PlayToEnd(*tween);
    }
}

// Starts with no length and grows with each Insert. The ease is linear because any other would
// bend the clock of the steps.
Sequence::Sequence(Object* owner) : Tween(Create(owner, 0.0f, nullptr, nullptr).SetEase(Ease::Linear)) {}

// After appending A of 1 second and B of 2 seconds, B starts at 1 and the sequence lasts 3; a Join
// now also starts at 1.
Sequence Sequence::Append(const Tween& tween) const {
    ChangeTween(m_state, [](TweenState& sequence) { sequence.lastAppendedAt = sequence.seconds; });
    return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
    ChangeTween(m_state, [&](TweenState& sequence) { Insert(sequence.lastAppendedAt, tween); });
    return *this;
}

// The step's length is read here, so its delay and loops must be set before it is handed over. An
// endless step adds the length of one cycle.
Sequence Sequence::Insert(float atSeconds, const Tween& tween) const {
    const std::shared_ptr<TweenState> step = tween.m_state.lock();
    if (!step) {
        return *this;
    }
    step->inSequence = true;
    ChangeTween(m_state, [&](TweenState& sequence) {
        sequence.steps.push_back({atSeconds, step});
        sequence.seconds = std::max(sequence.seconds, atSeconds + step->TotalSeconds());
    });
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    ChangeTween(m_state, [&](TweenState& sequence) {
        // A Join after an interval therefore starts together with the interval, not after it.
        sequence.lastAppendedAt = sequence.seconds;
        sequence.seconds += seconds;
    });
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    ChangeTween(m_state, [&](TweenState& sequence) {
        // The callback rides on a step of no length, which completes as soon as the timeline
        // reaches it.
        Append(Create(sequence.owner.Get(), 0.0f, nullptr, nullptr).OnComplete(std::move(callback)));
    });
    return *this;
}

// The wait holds only a weak handle. It ends when the tween completes, is killed or loses its
// owner.
Wait operator co_await(const Tween& tween) {
    return Until([tween] { return !tween.IsActive(); });
}

} // namespace Tavrelo
