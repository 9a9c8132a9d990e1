#pragma once

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Tavrelo {

// Threads that share out the items of one batch with the thread that hands it over, and sleep in between,
// so that a batch does not pay for starting threads.
class WorkerThreads {
public:
    // Does one item. The thread is 0 for the caller and 1 to Threads() for the helpers, so that a thread may
    // keep things of its own.
    using Work = std::function<void(std::size_t item, int thread)>;

    explicit WorkerThreads(int threads);
    ~WorkerThreads();
    WorkerThreads(const WorkerThreads&) = delete;
    WorkerThreads& operator=(const WorkerThreads&) = delete;

    // Does each item below count, the calling thread included, and returns once all are done. The first
    // exception that an item throws is thrown here, once the others have finished.
    void Run(std::size_t count, Work work);
    void Run(std::size_t count, const std::function<void(std::size_t)>& work);
    // The same in two halves: the helpers begin on the items, and the caller may go about other work before
    // it takes its share and waits in Finish. A batch still running when the next starts is finished first.
    void Start(std::size_t count, Work work);
    void Finish();

    int Threads() const { return int(m_threads.size()); }

private:
    void Serve(int thread);
    void TakeItems(int thread);

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    // The batch being run; empty once the caller has it back, so that a thread that wakes late leaves it be.
    Work m_work;
    std::size_t m_count = 0;
    std::size_t m_next = 0;
    std::uint64_t m_batch = 0;
    int m_busy = 0;
    bool m_stopping = false;
    std::exception_ptr m_failure;
    std::vector<std::thread> m_threads;
};

} // namespace Tavrelo
