/*
 * Runs a whole bake in a fixed order. The steps for texts, sounds, sprites and templates fill the
 * workshop with jobs and catalogue entries, and RunJobs then makes the slow results in parallel
 * through the cache. The indexes follow, and Finish must come last, because it deletes whatever
 * this run has not written or placed.
 */
#include "bake/Bake.h"

#include "bake/Templates.h"
#include "bake/Texts.h"
#include "bake/Workshop.h"
#include "bake/art/Sprites.h"
#include "bake/sound/Sounds.h"

#include <algorithm>

namespace Tavrelo::Bake {

namespace {

void PlaceFonts(const std::vector<Path>& fonts, Workshop& workshop) {
    for (const Path& font : fonts) {
        if (std::filesystem::exists(font)) {
            // The size in bytes serves as the key, so a font is placed anew when its size changes.
            const std::string key = std::to_string(std::filesystem::file_size(font));
            workshop.output.Place("Resources/Fonts" / font.filename(), key, font);
        } else {
            workshop.problems.Fail(font, "the font is not installed");
        }
    }
}

// Returns how many of the jobs had to be run.
size_t RunJobs(Workshop& workshop, const BakeOptions& options) {
    std::vector<Job>& jobs = workshop.jobs;
    // Jobs that need work go to the front, so an index below uncached marks a job that counts
    // towards progress.
    const auto firstCached = std::stable_partition(
        jobs.begin(), jobs.end(), [&](const Job& job) { return !workshop.cache.Has(job.key); });
    const size_t uncached = firstCached - jobs.begin();
    std::mutex progressMutex;
    size_t done = 0;
    InParallel(jobs.size(), [&](size_t index) {
        const Job& job = jobs[index];
        // A source error is recorded and ends only this job, which still counts as done below.
        workshop.problems.Attempt(
            [&] { workshop.output.Place(job.output, job.key, workshop.cache.Obtain(job.key, job.make)); });
        if (index < uncached && options.onProgress) {
            std::lock_guard lock(progressMutex);
            options.onProgress(++done, uncached);
        }
    });
    return uncached;
}

} // namespace

BakeResult BakeAssets(const BakeOptions& options) {
    Workshop workshop{options.sources, Cache(options.cache), OutputFolder(options.output)};
    workshop.wantsPreviews = options.wantsPreviews;
    BakeTexts(workshop);
    BakeSounds(workshop);
    BakeSprites(workshop);
    BakeTemplates(workshop);
    PlaceFonts(options.fonts, workshop);
    const size_t rendered = RunJobs(workshop, options);

    workshop.catalogue.WriteIndexes(workshop.output);
    workshop.output.Finish();
    if (const Path link = options.output / "AssetBundles/iOS"; !std::filesystem::exists(link))
        std::filesystem::create_directory_symlink("Android", link);
    return {std::move(workshop.catalogue), workshop.problems.Errors(), workshop.problems.Warnings(),
            rendered};
}

} // namespace Tavrelo::Bake
