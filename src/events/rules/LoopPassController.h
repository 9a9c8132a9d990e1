#pragma once

#include "engine/core/Object.h"
#include "framework/Namespaces.h"

namespace Tavrelo::Framework {
class Message;
}

namespace Tavrelo::Game {

// Turns the game's events into points of the weekly pass, and renews the pass as days go by.
class LoopPassController : public Object {
public:
    LoopPassController();
    void Dispose();

private:
    void OnTimePassed(const Message& message);
    void OnTaskOrderComplete(const Message& message);
    void OnStepsCollected(const Message& message);
    void OnLabBoxOpened(const Message& message);
    template <int Theme, int Points>
    void OnEvent(const Message& message);
};

} // namespace Tavrelo::Game
