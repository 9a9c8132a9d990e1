#include "engine/gfx/Picture.h"

namespace Tavrelo {

int Picture::HalvingsFor(float texelsPerPixel) {
    // Linear filtering skips pixels once more than two lie across one; a little less keeps lines even.
    constexpr float SMOOTH_LIMIT = 1.85f;
    int halvings = 0;
    for (; texelsPerPixel > SMOOTH_LIMIT && halvings < MOST_HALVINGS; texelsPerPixel /= 2) {
        ++halvings;
    }
    return halvings;
}

Bitmap& Picture::Paint(Rows rows) {
    const bool first = m_painted.begin == m_painted.end;
    m_painted = first ? rows : Rows{std::min(m_painted.begin, rows.begin), std::max(m_painted.end, rows.end)};
    return m_canvas;
}

} // namespace Tavrelo
