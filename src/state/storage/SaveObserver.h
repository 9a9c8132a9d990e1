#pragma once

#include <filesystem>

namespace Tavrelo {
class Database;
}

namespace Tavrelo::Game {

struct DBTask;

// Hears of every write to a player's file, for tools that check what a crash or a full disk leaves behind.
// The game sets none. One that is set must outlive the game.
class SaveObserver {
public:
    static SaveObserver* Current();
    static void Set(SaveObserver* observer);

    virtual ~SaveObserver() = default;

    // On the main thread, as the task joins the worker's queue.
    virtual void Queued(const DBTask& task) = 0;
    // Inside the task's transaction, once all of its writes are done and before they are committed.
    virtual void Committing(Database& file, const DBTask& task) = 0;
    // After the transaction: kept, or rolled back.
    virtual void Ended(const DBTask& task, bool isKept) = 0;
    // Before a player's file is deleted on purpose, as for a deleted account, whether or not it was ever
    // made.
    virtual void Deleting(const std::filesystem::path& file) = 0;
};

} // namespace Tavrelo::Game
