#include "engine/gfx/WorkerThreads.h"

namespace Tavrelo {

WorkerThreads::WorkerThreads(int threads) {
    for (int i = 0; i < threads; ++i) {
        m_threads.emplace_back(&WorkerThreads::Serve, this);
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

void WorkerThreads::Run(std::size_t count, const std::function<void(std::size_t)>& work) {
    if (count == 0) {
        return;
    }
    {
        const std::scoped_lock lock(m_mutex);
        m_work = &work;
        m_count = count;
        m_next = 0;
        m_failure = nullptr;
        ++m_batch;
        ++m_busy;
    }
    if (count > 1) {
        m_wake.notify_all();
    }
    TakeItems();
    std::unique_lock lock(m_mutex);
    --m_busy;
    m_idle.wait(lock, [this] { return m_busy == 0; });
    m_work = nullptr;
    if (m_failure) {
        std::rethrow_exception(std::exchange(m_failure, nullptr));
    }
}

void WorkerThreads::Serve() {
    std::uint64_t served = 0;
    std::unique_lock lock(m_mutex);
    while (true) {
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
        TakeItems();
        lock.lock();
        if (--m_busy == 0) {
            m_idle.notify_all();
        }
    }
}

// Items are handed out under the lock: a batch holds tens of items, each far longer than the lock.
void WorkerThreads::TakeItems() {
    std::unique_lock lock(m_mutex);
    while (m_next < m_count) {
        const std::size_t item = m_next++;
        const std::function<void(std::size_t)>& work = *m_work;
        lock.unlock();
        try {
            work(item);
        } catch (...) {
            const std::scoped_lock failing(m_mutex);
            if (!m_failure) {
                m_failure = std::current_exception();
            }
        }
        lock.lock();
    }
}

} // namespace Tavrelo
