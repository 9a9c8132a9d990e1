#pragma once

#include "bake/plants/CropOffsets.h"
#include "bake/plants/PlantRecipe.h"

namespace Tavrelo::Bake {

class Cache;

// One form of one kind as the game loads it: a picture with the body above and the three faces below, and
// the offsets that put a face back on the body.
struct PlantSheet {
    std::string bundle;
    // An art file that holds the one sprite.
    std::string art;
    std::vector<CropOffset> offsets;

    // Throws SourceError.
    static PlantSheet Of(const PlantRecipe& recipe, PlantStage stage, const ArtLibrary& library,
                         const Cache& cache);
};

} // namespace Tavrelo::Bake
