/*
 * Wraps a wait and an action into one coroutine that AppContext runs.
 */
#include "app/rules/AppRoutines.h"

#include "app/rules/AppContext.h"

namespace Tavrelo::Game {
namespace {

// Taken by value, as the coroutine outlives the call.
Routine WaitThenRun(Wait wait, std::function<void()> action) {
    co_await wait;
    action();
}

} // namespace

void RunOnAppAfter(Wait wait, std::function<void()> action) {
    AppContext::Instance().StartRoutine(WaitThenRun(std::move(wait), std::move(action)));
}

} // namespace Tavrelo::Game
