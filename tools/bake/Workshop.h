#pragma once

#include "bake/Cache.h"
#include "bake/Catalogue.h"
#include "bake/OutputFolder.h"
#include "bake/Problems.h"

namespace Tavrelo::Bake {

// A file that is slow to make, and so goes through the cache.
struct Job {
    Path output;
    // The hash of everything that the result depends on.
    std::string key;
    std::function<std::string()> make;
};

// What the stages of one run share.
struct Workshop {
    Path sources;
    Cache cache;
    OutputFolder output;
    Catalogue catalogue;
    Problems problems;
    std::vector<Job> jobs;
    bool wantsPreviews = false;

    // How a file below the sources is named in messages.
    std::string NameOf(const Path& source) const { return sources.filename() / source; }
};

} // namespace Tavrelo::Bake
