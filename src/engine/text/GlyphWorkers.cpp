/*
 * Shares a batch of glyph jobs between helper threads and the caller, each result going straight
 * into the slots its job names.
 */
#include "engine/text/GlyphWorkers.h"

namespace Tavrelo {

GlyphWorkers::GlyphWorkers(int threads) : m_twins(threads), m_threads(threads) {}

void GlyphWorkers::Run(std::span<const Job> jobs) {
    Start(jobs);
    Finish();
}

void GlyphWorkers::Start(std::span<const Job> jobs) {
    // The span is copied, not the jobs it views.
    m_threads.Start(jobs.size(),
                    [this, jobs](std::size_t item, int thread) { Rasterise(jobs[item], thread); });
}

void GlyphWorkers::Finish() {
    m_threads.Finish();
}

void GlyphWorkers::Rasterise(const Job& job, int thread) {
    // A job that fails is left undone: the atlas then rasterises that glyph itself, and reports the fault.
    try {
        const FontFace* face = job.face;
        if (thread > 0) {
            // Thread 0 is the caller, so helper 1 owns the first map. No helper touches another's
            // map, which is why none is locked.
            std::unique_ptr<FontFace>& twin = m_twins[thread - 1][job.face];
            if (!twin) {
                twin = job.face->Twin();
            }
            face = twin.get();
        }
        GlyphImage plain;
        *job.image =
            face->Rasterise(job.glyph, job.pixelSize, job.shift, job.outline, job.plain ? &plain : nullptr);
        if (job.plain) {
            *job.plain = std::move(plain);
        }
    } catch (const std::exception&) {
    }
}

} // namespace Tavrelo
