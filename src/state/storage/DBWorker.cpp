#include "state/storage/DBWorker.h"

#include "device/Settings.h"
#include "engine/core/Log.h"
#include "engine/sql/Database.h"
#include "framework/LogUtil.h"
#include "state/storage/SaveObserver.h"

namespace Tavrelo::Game {

DBWorker::DBWorker() {
    // Statics end newest first, and the last writes still need their folder.
    Device::DataFolder();
}

void DBWorker::Start() {
    if (!m_thread.joinable()) {
        m_isStopping = false;
        m_thread = std::thread(&DBWorker::DoWork, this);
        LogUtil::Log(SectionFlags::DB, "work thread start ....");
    }
}

void DBWorker::Enqueue(DBTask task) {
    Start();
    {
        const std::scoped_lock lock(m_locker);
        LogUtil::Log(SectionFlags::DB,
                     fmt::format("enqueue task : {} task = {}", m_tasks.size() + 1 - (m_isExecuting ? 1 : 0),
                                 task.ToString()));
        if (SaveObserver* const observer = SaveObserver::Current()) {
            observer->Queued(task);
        }
        m_tasks.push_back(std::move(task));
    }
    m_changed.notify_all();
}

void DBWorker::WaitUntilIdle() {
    std::unique_lock lock(m_locker);
    m_changed.wait(lock, [this] { return m_tasks.empty(); });
}

bool DBWorker::TakeFailure() {
    const std::scoped_lock lock(m_locker);
    return std::exchange(m_hasFailed, false);
}

void DBWorker::Stop() {
    if (m_thread.joinable()) {
        {
            const std::scoped_lock lock(m_locker);
            m_isStopping = true;
        }
        m_changed.notify_all();
        m_thread.join();
    }
    m_connection.reset();
}

UserDatabase& DBWorker::Open(const Path& path) {
    WaitUntilIdle();
    return Connect(path);
}

void DBWorker::Close() {
    WaitUntilIdle();
    m_connection.reset();
}

void DBWorker::DoWork() {
    Log::SetThreadName("DBThread");
    std::unique_lock lock(m_locker);
    while (true) {
        LogUtil::Log(SectionFlags::DB, "DoWork ..");
        // The task in hand stays at the front until it is written, so it is not among those that remain.
        LogUtil::Log(SectionFlags::DB,
                     fmt::format("Remain task : {}", m_tasks.empty() ? 0 : m_tasks.size() - 1));
        if (m_tasks.empty()) {
            if (m_isStopping) {
                return;
            }
            LogUtil::Log(SectionFlags::DB, "wait ..");
            m_changed.wait(lock, [this] { return m_isStopping || !m_tasks.empty(); });
            LogUtil::Log(SectionFlags::DB, "trigered ..");
            continue;
        }
        DBTask task = std::move(m_tasks.front());
        m_isExecuting = true;
        lock.unlock();
        const bool succeeded = Execute(task);
        lock.lock();
        m_hasFailed = m_hasFailed || !succeeded;
        m_tasks.pop_front();
        m_isExecuting = false;
        m_changed.notify_all();
    }
}

bool DBWorker::Execute(DBTask& task) {
    LogUtil::Log(SectionFlags::DB, "exec begin ..");
    const bool isFullSave = IsFullSave(task);
    bool awaitsFullSave = false;
    bool isPartRefused = false;
    {
        const std::scoped_lock lock(m_locker);
        if (isFullSave) {
            awaitsFullSave = m_awaitingFullSave.erase(task.dbPath) > 0;
            m_missingFullSave.erase(task.dbPath);
        } else {
            isPartRefused =
                m_awaitingFullSave.contains(task.dbPath) || m_missingFullSave.contains(task.dbPath);
        }
    }
    if (isPartRefused) {
        // A part written into a new file would leave it holding no player, and one written over an older
        // whole state, as where a full disk kept the garden in memory from the file, a mix of the two.
        if (SaveObserver* const observer = SaveObserver::Current()) {
            observer->Ended(task, false);
        }
        return false;
    }
    bool succeeded = false;
    bool waitsForFullSave = false;
    SaveFailureCause cause = SaveFailureCause::Other;
    // The file that a save failed to change still holds what it held, and its time must say so: the file
    // written last is the one whose garden was played last.
    std::optional<std::filesystem::file_time_type> writtenAt;
    try {
        if (awaitsFullSave) {
            SetAside(task.dbPath);
        }
        writtenAt = LastWritten(task.dbPath);
        Connect(task.dbPath).Run(task);
        succeeded = true;
    } catch (const DatabaseReadOnly& failure) {
        Log::Exception(failure, "The save failed");
        cause = SaveFailureCause::ReadOnly;
    } catch (const DatabaseFull& failure) {
        Log::Exception(failure, "The save failed");
        cause = SaveFailureCause::DiskFull;
    } catch (const DatabaseDamaged& damage) {
        // The state in memory is whole, so a full save starts a new file. A part leaves the file in place,
        // as it holds the last whole state, until the next full save replaces it.
        if (isFullSave) {
            Log::Warning("The phone's copy of the player is damaged, and is set aside: {}", damage.what());
            SetAside(task.dbPath);
            writtenAt.reset();
            succeeded = Log::Catching([&] { Connect(task.dbPath).Run(task); }, "The save failed");
        } else {
            Log::Warning("The phone's copy of the player is damaged, and waits for a full save: {}",
                         damage.what());
            m_connection.reset();
            const std::scoped_lock lock(m_locker);
            m_awaitingFullSave.insert(task.dbPath);
            waitsForFullSave = true;
        }
    } catch (const std::exception& failure) {
        Log::Exception(failure, "The save failed");
    }
    if (!succeeded && writtenAt) {
        std::error_code ignored;
        std::filesystem::last_write_time(task.dbPath, *writtenAt, ignored);
    }
    if (!succeeded && isFullSave) {
        const std::scoped_lock lock(m_locker);
        m_missingFullSave.insert(task.dbPath);
    }
    if (!waitsForFullSave) {
        Record(task, succeeded, cause);
    }
    LogUtil::Log(SectionFlags::DB, "exec end ..");
    return succeeded;
}

void DBWorker::Record(const DBTask& task, bool succeeded, SaveFailureCause cause) {
    const std::scoped_lock lock(m_locker);
    if (!succeeded) {
        m_failing = SaveFailure{task.dbPath, cause};
    } else if (m_failing && m_failing->file == task.dbPath) {
        m_failing.reset();
    }
}

std::optional<SaveFailure> DBWorker::Failing() {
    const std::scoped_lock lock(m_locker);
    return m_failing;
}

bool DBWorker::AwaitsFullSave(const Path& path) {
    const std::scoped_lock lock(m_locker);
    return m_awaitingFullSave.contains(path) || m_missingFullSave.contains(path);
}

bool DBWorker::IsFullSave(const DBTask& task) {
    return task.type == DBTaskType::UpdateOrInsertAll && task.colNames.empty() &&
           std::ranges::any_of(task.models,
                               [](const DBModel& row) { return row.table == &DBUserModel::Table(); });
}

std::optional<std::filesystem::file_time_type> DBWorker::LastWritten(const Path& file) {
    std::error_code absent;
    const std::filesystem::file_time_type time = std::filesystem::last_write_time(file, absent);
    return absent ? std::nullopt : std::optional(time);
}

void DBWorker::SetAside(const Path& file) {
    m_connection.reset();
    for (const Path& part : {file, Path(file.string() + "-journal")}) {
        std::error_code missing;
        if (std::filesystem::exists(std::filesystem::symlink_status(part, missing))) {
            std::filesystem::remove_all(part.string() + "_backup", missing);
            std::filesystem::rename(part, part.string() + "_backup", missing);
        }
    }
}

UserDatabase& DBWorker::Connect(const Path& path) {
    if (!m_connection || m_connection->GetPath() != path) {
        m_connection.reset();
        m_connection = std::make_unique<UserDatabase>(path);
    }
    return *m_connection;
}

} // namespace Tavrelo::Game
