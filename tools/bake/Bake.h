#pragma once

#include "bake/Catalogue.h"

namespace Tavrelo::Bake {

struct BakeOptions {
    Path sources;
    Path output;
    Path cache;
    std::vector<Path> fonts;
    // Told how many of the slow jobs are done, from any thread but one call at a time.
    std::function<void(size_t done, size_t total)> onProgress;
    // Also bakes the bundles "previews/...": pictures that only the contact sheets show.
    bool wantsPreviews = false;
};

struct BakeResult {
    Catalogue catalogue;
    std::set<std::string> errors;
    std::set<std::string> warnings;
    // How many pictures and sounds were not in the cache.
    size_t rendered = 0;
};

// Bakes all that can be baked, whatever errors some sources have.
BakeResult BakeAssets(const BakeOptions& options);

} // namespace Tavrelo::Bake
