#pragma once

#include <functional>

namespace Tavrelo {

// Runs the action at the next ResetStatics, once. Actions run newest first.
void AtReset(std::function<void()> action);

// Returns every singleton and static to its start, so that one process can launch the game again.
void ResetStatics();

// The one T of the process: made on first use and destroyed by ResetStatics. Mutable state that would be a
// static variable lives in such an object. Main thread only.
template <typename T>
T& Static() {
    static T* instance = nullptr;
    if (!instance) {
        instance = new T();
        AtReset([] {
            delete instance;
            instance = nullptr;
        });
    }
    return *instance;
}

} // namespace Tavrelo
