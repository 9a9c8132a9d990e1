#pragma once

#include "bake/Support.h"

namespace Tavrelo::Bake {

struct Catalogue;

// Lays baked sprites out with their names, and returns the pictures that it wrote into the folder. A subject
// is a bundle, the start of several bundles' names followed by "*", or an art file. None means every bundle.
std::vector<Path> WriteContactSheets(const Catalogue& catalogue, const Path& baked, const Path& folder,
                                     std::vector<std::string> subjects);

} // namespace Tavrelo::Bake
