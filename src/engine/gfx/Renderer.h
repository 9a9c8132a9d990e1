#pragma once

#include "engine/gfx/DrawList.h"

namespace Tavrelo {

// All that the engine knows of drawing: a surface that takes a list of triangles.
class Renderer {
public:
    virtual ~Renderer() = default;

    // In pixels.
    virtual Vec2 Size() const = 0;

    // Replaces the surface's content.
    virtual void Draw(const DrawList& list, Pixel background) = 0;
    // What the last Draw gave. Call it before Present.
    virtual Bitmap ReadPixels() = 0;
    virtual void Present() = 0;
};

} // namespace Tavrelo
