/*
 * Shares out numbered items between a fixed set of threads and the caller. Start publishes a batch
 * under the mutex and raises its number, which the helpers sleeping in Serve watch for; they and
 * the caller, in Finish, draw items from one shared counter. Finish then waits until no thread is
 * busy, drops the work and rethrows a stored failure.
 */
#include "engine/gfx/WorkerThreads.h"

namespace Tavrelo {

WorkerThreads::WorkerThreads(int threads) {
    for (int i = 0; i < threads; ++i) {
        m_threads.emplace_back(&WorkerThreads::Serve, this, i + 1);
    }
}

WorkerThreads::~WorkerThreads() {
    {
        const std::scoped_lock lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    for (std::thread& thread : m_threads) {
        thread.join();
    }
}

void WorkerThreads::Run(std::size_t count, Work work) {
    Start(count, std::move(work));
    Finish();
}

void WorkerThreads::Run(std::size_t count, const std::function<void(std::size_t)>& work) {
    // Capturing by reference works because Run returns only after Finish.
    Run(count, [&work](std::size_t item, int) { work(item); });
}

void WorkerThreads::Start(std::size_t count, Work work) {
    if (m_work) {
        Finish();
    }
    if (count == 0) {
        return;
    }
    {
        const std::scoped_lock lock(m_mutex);
        m_work = std::move(work);
        m_count = count;
        m_next = 0;
        m_failure = nullptr;
        ++m_batch;
    }
    // A single item is left for the caller to do in Finish.
    if (count > 1) {
        m_wake.notify_all();
    }
}

void WorkerThreads::Finish() {
    std::unique_lock lock(m_mutex);
    if (!m_work) {
        return;
    }
    ++m_busy;
    lock.unlock();
    TakeItems(0);
    lock.lock();
    --m_busy;
    // An exhausted counter is not enough, since a helper may still be on its last item.
    m_idle.wait(lock, [this] { return m_busy == 0; });
    m_work = nullptr;
    if (m_failure) {
        std::rethrow_exception(std::exchange(m_failure, nullptr));
    }
}

void WorkerThreads::Serve(int thread) {
    std::uint64_t served = 0;
    std::unique_lock lock(m_mutex);
    while (true) {
        // Numbers let a late helper skip batches: having served 2, it goes straight to 5.
        m_wake.wait(lock, [&] { return m_stopping || m_batch != served; });
        if (m_stopping) {
            return;
        }
        served = m_batch;
        if (!m_work || m_next >= m_count) {
            continue;
        }
        ++m_busy;
        lock.unlock();
        TakeItems(thread);
        lock.lock();
        if (--m_busy == 0) {
            m_idle.notify_all();
        }
    }
}

// Items are handed out under the lock: a batch holds tens of items, each far longer than the lock. The work
// stays put while any thread is busy with it, since the caller clears it only once all are idle.
void WorkerThreads::TakeItems(int thread) {
    std::unique_lock lock(m_mutex);
    while (m_next < m_count) {
        const std::size_t item = m_next++;
        const Work& work = m_work;
        lock.unlock();
        try {
            work(item, thread);
        } catch (...) {
            const std::scoped_lock failing(m_mutex);
            // Later failures are dropped, and the remaining items still run.
            if (!m_failure) {
                m_failure = std::current_exception();
            }
        }
        lock.lock();
    }
}

} // namespace Tavrelo
