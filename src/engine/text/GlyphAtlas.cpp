/*
 * Turns a glyph request into a place in one shared picture. Find rounds the request to a key and
 * looks it up; on a miss Add takes the glyph from m_ready or draws it, finds it a shelf and paints
 * it there. Want queues jobs that point at slots in m_ready, and worker threads fill those slots
 * either at once or ahead of need. While they run, m_ready and m_ahead belong to them, so whatever
 * touches either calls Settle first.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/text/FontFace.h"

namespace Tavrelo {

namespace {

constexpr int FIRST_ATLAS_SIDE = 1024;
constexpr int LARGEST_ATLAS_SIDE = 2048;
constexpr int SHELF_GRAIN = 8;
// A clear border round each glyph, which filtering reads instead of the neighbour.
constexpr int GLYPH_BORDER = 1;
constexpr Pixel CLEAR_WHITE{255, 255, 255, 0};
// A lone glyph is not worth waking the workers for.
constexpr std::size_t FEWEST_SHARED_GLYPHS = 2;
constexpr int MOST_WORKERS = 3;

// Blending ignores the screen's gamma, which makes the thin strokes of light letters look grey.
std::uint8_t Strengthened(std::uint8_t coverage) {
    // An exponent below one lifts the middle and keeps the ends: 64 becomes 90, 128 becomes 152,
    // while 0 and 255 stay.
    constexpr float EXPONENT = 0.75f;
    static const auto table = [] {
        std::array<std::uint8_t, 256> values;
        for (int i = 0; i < std::ssize(values); ++i) {
            values[i] = std::uint8_t(std::lround(255 * std::pow(i / 255.0f, EXPONENT)));
        }
        return values;
    }();
    return table[coverage];
}

// Rounding to whole steps lets nearly equal requests share an entry: 12.3 pixels is 49 steps,
// drawn as 12.25.
int ToSteps(float pixels) {
    return int(std::lround(pixels * GlyphAtlas::STEPS_PER_PIXEL));
}

float FromSteps(int steps) {
    return float(steps) / GlyphAtlas::STEPS_PER_PIXEL;
}

} // namespace

GlyphAtlas::GlyphAtlas() : m_side(FIRST_ATLAS_SIDE), m_picture(Bitmap(m_side, m_side, CLEAR_WHITE)) {}

GlyphAtlas::~GlyphAtlas() {
    // The threads read m_ahead and write into m_ready, so they must be done before either goes.
    Settle();
}

GlyphAtlas::Entry GlyphAtlas::Find(const Font::Glyph& glyph, float pixelSize, float shift, float outline) {
    Settle();
    const Key key = KeyOf(glyph, pixelSize, shift, outline);
    if (const auto found = m_entries.find(key); found != m_entries.end()) {
        return found->second;
    }
    // Add runs before the new slot is made. An empty entry is kept too, so a glyph that found no
    // room stays empty until Clear.
    return m_entries[key] = Add(key);
}

void GlyphAtlas::Want(const Font::Glyph& glyph, float pixelSize, float shift, float outline) {
    Settle();
    const Key key = KeyOf(glyph, pixelSize, shift, outline);
    if (m_entries.contains(key) || m_ready.contains(key)) {
        return;
    }
    std::optional<GlyphImage>* plain = nullptr;
    if (Key plainKey = key; plainKey.outline > 0) {
        plainKey.outline = 0;
        if (!m_entries.contains(plainKey) && !m_ready.contains(plainKey)) {
            // Reserving the plain glyph's slot now keeps a later Want for that letter from queuing
            // it again. Map nodes do not move, so the pointers in the jobs outlast further
            // insertions.
            plain = &m_ready[plainKey];
        }
    }
    m_wanted.push_back({key.face, key.glyph, FromSteps(key.size), FromSteps(key.shift),
                        FromSteps(key.outline), &m_ready[key], plain});
}

int GlyphAtlas::RasteriseWanted() {
    Settle();
    // A lone glyph leaves an empty slot in m_ready, which Rasterised takes to mean that it must
    // draw the glyph itself.
    const int count = m_wanted.size() >= FEWEST_SHARED_GLYPHS ? int(m_wanted.size()) : 0;
    if (count > 0) {
        Workers().Run(m_wanted);
    }
    m_wanted.clear();
    return count;
}

void GlyphAtlas::RasteriseWantedAhead() {
    Settle();
    if (m_wanted.size() >= FEWEST_SHARED_GLYPHS) {
        // The threads read the jobs where they lie, so they are moved to m_ahead, which is left
        // alone until Settle.
        m_ahead = std::exchange(m_wanted, {});
        Workers().Start(m_ahead);
    }
    m_wanted.clear();
}

void GlyphAtlas::Settle() {
    if (!m_ahead.empty()) {
        m_workers->Finish();
        m_ahead.clear();
    }
}

GlyphWorkers& GlyphAtlas::Workers() {
    if (!m_workers) {
        // The core count may be reported as 0, which the clamp turns into one thread; 8 cores give
        // three.
        const int cores = int(std::thread::hardware_concurrency());
        m_workers = std::make_unique<GlyphWorkers>(std::clamp(cores - 1, 1, MOST_WORKERS));
    }
    return *m_workers;
}

void GlyphAtlas::Clear() {
    Settle();
    // The old pixels stay in the picture, since Add wipes each place before using it. Queued jobs
    // point into m_ready, so the two are emptied together.
    m_entries.clear();
    m_ready.clear();
    m_wanted.clear();
    m_shelves.clear();
    m_full = false;
    ++m_generation;
}

bool GlyphAtlas::IsCrowded() const {
    return m_full || (!m_shelves.empty() && m_shelves.back().top > m_side / 2);
}

bool GlyphAtlas::Grow() {
    if (m_side == LARGEST_ATLAS_SIDE) {
        return false;
    }
    m_side *= 2;
    m_picture = Picture(Bitmap(m_side, m_side, CLEAR_WHITE));
    // Texture coordinates are fractions of the side, so no earlier entry holds after the side has
    // doubled.
    Clear();
    return true;
}

GlyphAtlas::Shelf* GlyphAtlas::FindShelf(int width, int height) {
    // Heights round up to the grain, so that glyphs of nearly one height share a shelf: 13 becomes
    // 16, and 16 stays.
    const int shelfHeight = (height + SHELF_GRAIN - 1) / SHELF_GRAIN * SHELF_GRAIN;
    for (Shelf& shelf : m_shelves) {
        if (shelf.height == shelfHeight && shelf.used + width <= m_side) {
            return &shelf;
        }
    }
    const int top = m_shelves.empty() ? 0 : m_shelves.back().top + m_shelves.back().height;
    if (top + shelfHeight > m_side || width > m_side) {
        return nullptr;
    }
    return &m_shelves.emplace_back(Shelf{top, shelfHeight});
}

GlyphAtlas::Key GlyphAtlas::KeyOf(const Font::Glyph& glyph, float pixelSize, float shift, float outline) {
    return {glyph.face, glyph.index, ToSteps(pixelSize), ToSteps(shift), ToSteps(outline)};
}

// An outline is asked for before its letter, which it has had to draw anyway.
GlyphImage GlyphAtlas::Rasterised(const Key& key) {
    if (const auto ready = m_ready.find(key); ready != m_ready.end()) {
        std::optional<GlyphImage> image = std::move(ready->second);
        m_ready.erase(ready);
        // An empty slot means that its job failed or was never run, and the glyph is drawn below.
        if (image) {
            return std::move(*image);
        }
    }
    Key plainKey = key;
    plainKey.outline = 0;
    std::optional<GlyphImage>* plain = nullptr;
    if (key.outline > 0 && !m_entries.contains(plainKey)) {
        plain = &m_ready[plainKey];
    }
    GlyphImage body;
    GlyphImage image = key.face->Rasterise(key.glyph, FromSteps(key.size), FromSteps(key.shift),
                                           FromSteps(key.outline), plain ? &body : nullptr);
    if (plain) {
        *plain = std::move(body);
    }
    return image;
}

GlyphAtlas::Entry GlyphAtlas::Add(const Key& key) {
    const GlyphImage image = Rasterised(key);
    if (image.coverage.empty()) {
        return {};
    }
    const int width = image.width + 2 * GLYPH_BORDER;
    const int height = image.height + 2 * GLYPH_BORDER;
    Shelf* shelf = FindShelf(width, height);
    if (!shelf) {
        m_full = true;
        return {};
    }

    const int left = std::exchange(shelf->used, shelf->used + width);
    Bitmap& canvas = m_picture.Paint({shelf->top, shelf->top + shelf->height});
    // The whole height of the shelf is wiped, not just the glyph's, or remains from before a Clear
    // could show through filtering under a shorter glyph.
    for (int y = 0; y < shelf->height; ++y) {
        std::fill_n(&canvas.At(left, shelf->top + y), width, CLEAR_WHITE);
    }
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            canvas.At(left + GLYPH_BORDER + x, shelf->top + GLYPH_BORDER + y).a =
                Strengthened(image.coverage[y * image.width + x]);
        }
    }

    // The lower edge, with y up: a top of 10 and an image 12 high give a height of 14 and an edge
    // at -3, so the bounds reach from -3 to 11.
    const Rect bounds{float(image.left - GLYPH_BORDER), float(image.top + GLYPH_BORDER - height),
                      float(width), float(height)};
    const Vec2 corner(left, shelf->top);
    return {bounds, corner / float(m_side), (corner + Vec2(width, height)) / float(m_side)};
}

} // namespace Tavrelo
