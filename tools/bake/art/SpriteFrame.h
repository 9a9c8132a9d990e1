#pragma once

#include "bake/art/ArtLibrary.h"

#include <array>

namespace Tavrelo::Bake {

// The measures of a sprite, with those that it takes from the sprite it starts as.
struct SpriteFrame {
    ArtElement base;
    std::array<double, 2> size{};
    // The part of the drawing that is shown: x, y, width, height.
    std::array<double, 4> view{};
    std::array<double, 4> border{};
    std::array<double, 2> pivot{0.5, 0.5};
    // Pixels to a canvas unit; 0 leaves it to the size.
    double density = 0;

    // Throws SourceError.
    static SpriteFrame Of(ArtElement sprite, const ArtLibrary& library, int depth = 0);

    int Pixels(double units) const;
    // How much the drawing is enlarged to fit the size.
    double Zoom() const;
};

} // namespace Tavrelo::Bake
