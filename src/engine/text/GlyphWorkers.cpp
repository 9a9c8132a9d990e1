#include "engine/text/GlyphWorkers.h"

namespace Tavrelo {

GlyphWorkers::GlyphWorkers(int threads) {
    for (int i = 0; i < threads; ++i) {
        m_threads.emplace_back(&GlyphWorkers::Serve, this);
    }
}

GlyphWorkers::~GlyphWorkers() {
    {
        const std::scoped_lock lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    for (std::thread& thread : m_threads) {
        thread.join();
    }
}

void GlyphWorkers::Run(std::span<const Job> jobs) {
    Start(jobs);
    Finish();
}

void GlyphWorkers::Start(std::span<const Job> jobs) {
    {
        const std::scoped_lock lock(m_mutex);
        m_jobs = jobs;
        m_next = 0;
        ++m_batch;
    }
    m_wake.notify_all();
}

void GlyphWorkers::Finish() {
    std::unique_lock lock(m_mutex);
    const std::span<const Job> jobs = m_jobs;
    lock.unlock();
    TakeJobs(jobs, nullptr);
    lock.lock();
    m_idle.wait(lock, [this] { return m_busy == 0; });
    m_jobs = {};
}

void GlyphWorkers::Serve() {
    Twins twins;
    std::uint64_t served = 0;
    std::unique_lock lock(m_mutex);
    while (true) {
        m_wake.wait(lock, [&] { return m_stopping || m_batch != served; });
        if (m_stopping) {
            return;
        }
        served = m_batch;
        if (m_jobs.empty()) {
            continue;
        }
        const std::span<const Job> jobs = m_jobs;
        ++m_busy;
        lock.unlock();
        TakeJobs(jobs, &twins);
        lock.lock();
        if (--m_busy == 0) {
            m_idle.notify_all();
        }
    }
}

void GlyphWorkers::TakeJobs(std::span<const Job> jobs, Twins* twins) {
    for (std::size_t next = m_next++; next < jobs.size(); next = m_next++) {
        const Job& job = jobs[next];
        // A job that fails is left undone: the atlas then rasterises that glyph itself, and reports the
        // fault.
        try {
            std::unique_ptr<FontFace>* twin = twins ? &(*twins)[job.face] : nullptr;
            if (twin && !*twin) {
                *twin = job.face->Twin();
            }
            const FontFace& face = twin ? **twin : *job.face;
            GlyphImage plain;
            *job.image = face.Rasterise(job.glyph, job.pixelSize, job.shift, job.outline,
                                        job.plain ? &plain : nullptr);
            if (job.plain) {
                *job.plain = std::move(plain);
            }
        } catch (const std::exception&) {
        }
    }
}

} // namespace Tavrelo
