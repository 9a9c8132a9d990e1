/*
 * Declares the listener behind the season's task progress: construction subscribes it, and its
 * private handlers pass a task kind to OnCompletePassTask, which can also be called directly.
 */
#pragma once

#include "engine/core/Object.h"
#include "events/rules/PassTaskConfigDatabase.h"
#include "framework/Namespaces.h"

namespace Tavrelo::Framework {
class Message;
}

namespace Tavrelo::Game {

// Counts the game's events towards the season's tasks.
class PassController : public Object {
public:
    PassController();
    void Dispose();

    void OnCompletePassTask(PassTaskType type);

private:
    void OnTaskOrderComplete(const Message& message);
    template <PassTaskType Type>
    void OnEvent(const Message& message);
};

} // namespace Tavrelo::Game
