#pragma once

#include "engine/text/FontFace.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <span>
#include <thread>

namespace Tavrelo {

// A few threads that rasterise batches of glyphs beside the thread that hands them over, and sleep in
// between. Each thread keeps twins of the faces it has been given, with their contours, since a face serves
// one thread.
class GlyphWorkers {
public:
    struct Job {
        const FontFace* face = nullptr;
        unsigned glyph = 0;
        float pixelSize = 0;
        float shift = 0;
        float outline = 0;
        // Filled once done. Plain, when given, receives the glyph without its outline.
        std::optional<GlyphImage>* image = nullptr;
        std::optional<GlyphImage>* plain = nullptr;
    };

    explicit GlyphWorkers(int threads);
    ~GlyphWorkers();
    GlyphWorkers(const GlyphWorkers&) = delete;
    GlyphWorkers& operator=(const GlyphWorkers&) = delete;

    // Returns when each job is done or has failed, which leaves its images empty. The calling thread takes a
    // share, with the faces themselves.
    void Run(std::span<const Job> jobs);
    // The same in two halves: the threads begin on the jobs, and the caller may go about other work before it
    // finishes them. The jobs and their images must stay put until then.
    void Start(std::span<const Job> jobs);
    void Finish();

private:
    using Twins = std::map<const FontFace*, std::unique_ptr<FontFace>>;

    void Serve();
    void TakeJobs(std::span<const Job> jobs, Twins* twins);

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    // The batch being run; empty once the caller has it back, so that a thread that wakes late leaves it be.
    std::span<const Job> m_jobs;
    std::atomic<std::size_t> m_next = 0;
    std::uint64_t m_batch = 0;
    int m_busy = 0;
    bool m_stopping = false;
    std::vector<std::thread> m_threads;
};

} // namespace Tavrelo
