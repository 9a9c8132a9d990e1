#pragma once

#include "engine/gfx/Bitmap.h"

#include <functional>
#include <memory>

namespace Tavrelo {

// Something to draw with.
class Picture {
public:
    static constexpr int MOST_HALVINGS = 5;

    // What a renderer keeps of a picture.
    struct Upload {
        virtual ~Upload() = default;
    };

    // Whole rows of pixels.
    struct Rows {
        int begin = 0;
        int end = 0;
    };

    // The pixels, halved that often, are fetched when they are drawn, and are then held by the renderer
    // alone.
    explicit Picture(std::function<Bitmap(int halvings)> loader) : m_loader(std::move(loader)) {}
    // A picture that is painted on while in use, and drawn at its own size.
    explicit Picture(Bitmap canvas) : m_canvas(std::move(canvas)) {}

    // How often to halve a picture of which this many pixels lie across one of the screen's.
    static int HalvingsFor(float texelsPerPixel);

    // The canvas, of which the caller will change these rows.
    Bitmap& Paint(Rows rows);

    // For renderers. Reduced may be called on any thread for a picture that is fetched.
    bool IsFetched() const { return bool(m_loader); }
    Bitmap Reduced(int halvings) const { return m_loader ? m_loader(halvings) : m_canvas; }
    const Bitmap& Canvas() const { return m_canvas; }
    Rows TakePaintedRows() const { return std::exchange(m_painted, {}); }
    std::unique_ptr<Upload>& Uploaded() const { return m_upload; }

private:
    std::function<Bitmap(int halvings)> m_loader;
    Bitmap m_canvas;
    mutable Rows m_painted;
    mutable std::unique_ptr<Upload> m_upload;
};

} // namespace Tavrelo
