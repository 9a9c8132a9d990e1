#pragma once

#include "state/storage/UserDatabase.h"

#include <condition_variable>
#include <deque>
#include <set>
#include <thread>

namespace Tavrelo::Game {

// The thread "DBThread", its queue and the one open player's file. The file is the thread's while a task is
// waiting or running, and the main thread's otherwise, so it needs no lock of its own.
class DBWorker {
public:
    DBWorker();
    ~DBWorker() { Stop(); }

    void Start();
    void Enqueue(DBTask task);
    void WaitUntilIdle();
    // Whether a task has failed since the last call.
    bool TakeFailure();
    // Why the last write failed, until a later one succeeds.
    std::optional<SaveFailure> Failing();
    // Whether only a full save may write the file next: a part found it damaged, or the last full save of it
    // failed, so that it holds an older whole state than the one that a part would add to.
    bool AwaitsFullSave(const Path& path);
    // Writes what is queued first.
    void Stop();

    // For the main thread: both wait for the queue.
    UserDatabase& Open(const Path& path);
    void Close();

private:
    void DoWork();
    bool Execute(DBTask& task);
    static bool IsFullSave(const DBTask& task);
    void Record(const DBTask& task, bool succeeded, SaveFailureCause cause);
    // None for a file that is not there.
    static std::optional<std::filesystem::file_time_type> LastWritten(const Path& file);
    // Moves a damaged file and its journal aside, as a load that finds it damaged does.
    void SetAside(const Path& file);
    UserDatabase& Connect(const Path& path);

    std::mutex m_locker;
    std::condition_variable m_changed;
    // A task stays at the front until it is written.
    std::deque<DBTask> m_tasks;
    bool m_isStopping = false;
    // The front task is being written, so it no longer counts as queued.
    bool m_isExecuting = false;
    bool m_hasFailed = false;
    std::optional<SaveFailure> m_failing;
    // Damaged files that a part found and left in place, as they still hold the last whole state.
    std::set<Path> m_awaitingFullSave;
    // Files whose last full save failed. They are whole, and a part would mix a newer state into them.
    std::set<Path> m_missingFullSave;
    std::thread m_thread;
    std::unique_ptr<UserDatabase> m_connection;
};

} // namespace Tavrelo::Game
