#pragma once

#include "bake/Support.h"

#include <memory>

using cairo_t = struct _cairo;
using cairo_surface_t = struct _cairo_surface;

namespace Tavrelo::Bake {

// Pixels in memory, and the means to draw on them.
class Picture {
public:
    Picture(int width, int height);
    static Picture Load(const Path& png);
    // Stretches a plain SVG document over the pixels. Throws std::invalid_argument when it is refused.
    static Picture Render(const std::string& svg, int width, int height);

    int Width() const;
    int Height() const;
    cairo_surface_t* Surface() const { return m_surface.get(); }
    cairo_t* Pen() const { return m_pen.get(); }

    std::string ToPng() const;

private:
    explicit Picture(cairo_surface_t* surface);

    std::shared_ptr<cairo_surface_t> m_surface;
    std::shared_ptr<cairo_t> m_pen;
};

} // namespace Tavrelo::Bake
