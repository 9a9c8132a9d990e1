#pragma once

#include "engine/gfx/WorkerThreads.h"
#include "engine/text/FontFace.h"

#include <map>
#include <memory>
#include <optional>
#include <span>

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

    // Returns when each job is done or has failed, which leaves its images empty. The calling thread takes a
    // share, with the faces themselves.
    void Run(std::span<const Job> jobs);
    // The same in two halves: the threads begin on the jobs, and the caller may go about other work before it
    // finishes them. The jobs and their images must stay put until then.
    void Start(std::span<const Job> jobs);
    void Finish();

private:
    using Twins = std::map<const FontFace*, std::unique_ptr<FontFace>>;

    void Rasterise(const Job& job, int thread);

    // One for each helper thread; the caller uses the faces themselves. Made before the threads and gone
    // after them.
    std::vector<Twins> m_twins;
    WorkerThreads m_threads;
};

} // namespace Tavrelo
