#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace Tavrelo {

struct RoutineState;

// The result type of a function that waits across frames. It does nothing until it is handed to
// Component::StartRoutine or Scheduler::Start, or awaited by another routine. Routines take their arguments
// by value and are never capturing lambdas.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    struct ReturnToCaller {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Coroutine finished) const noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { failure = std::current_exception(); }

        RoutineState* state = nullptr;
        Coroutine caller;
        std::exception_ptr failure;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : m_coroutine(std::exchange(other.m_coroutine, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    // Awaiting a routine runs it to its end as part of the caller.
    bool await_ready() const { return !m_coroutine; }
    std::coroutine_handle<> await_suspend(Coroutine caller);
    void await_resume() const;

private:
    friend struct RoutineState;

    explicit Routine(Coroutine coroutine) : m_coroutine(coroutine) {}

    Coroutine m_coroutine;
};

// Refers to a started routine. It is harmless when empty or when the routine is over.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : m_state(std::move(state)) {}

    bool IsRunning() const;
    // A routine that stops itself runs on to its next wait.
    void Stop();

private:
    std::weak_ptr<RoutineState> m_state;
};

// What a routine waits for.
struct Wait {
    bool await_ready() const { return condition && condition(); }
    void await_suspend(Routine::Coroutine waiting);
    void await_resume() const {}

    float seconds = 0.0f;
    int frames = 1;
    bool atEndOfFrame = false;
    std::function<bool()> condition;
};

[[nodiscard]] Wait NextFrame();
[[nodiscard]] Wait Frames(int count);
[[nodiscard]] Wait Seconds(float seconds);
// After this frame's layout and drawing.
[[nodiscard]] Wait EndOfFrame();
// Does not wait when the condition already holds.
[[nodiscard]] Wait Until(std::function<bool()> condition);
Wait operator co_await(RoutineHandle routine);

} // namespace Tavrelo
