#pragma once

#include "engine/core/Math.h"
#include "engine/gfx/Picture.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphWorkers.h"

#include <map>
#include <optional>

namespace Tavrelo {

// Packs the glyphs in use into one picture, so that a whole label draws in one call.
class GlyphAtlas {
public:
    // Sizes and positions are kept to this fraction of a pixel.
    static constexpr int STEPS_PER_PIXEL = 4;

    struct Entry {
        // Whole pixels from the pen, y up. Empty for a glyph that shows nothing.
        Rect bounds;
        Vec2 uvTopLeft{};
        Vec2 uvBottomRight{};
    };

    GlyphAtlas();
    ~GlyphAtlas();

    // Rasterises on first use. Shift moves the glyph right by less than a pixel; outline grows it.
    // When there is no room left the entry is empty, and IsFull tells.
    Entry Find(const Font::Glyph& glyph, float pixelSize, float shift, float outline);

    // Glyphs that Find will soon be asked for are wanted first, and rasterised side by side on a few threads
    // that last as long as the atlas. Find still packs them in the order it is asked, so the atlas is laid
    // out as if they had come one by one. Gives how many were rasterised; a lone glyph is left to Find.
    void Want(const Font::Glyph& glyph, float pixelSize, float shift, float outline);
    int RasteriseWanted();
    // Leaves the threads at work on the glyphs wanted so far, for a screen that shows them soon, and returns
    // at once. The next use of the atlas waits for them.
    void RasteriseWantedAhead();

    bool IsFull() const { return m_full; }
    void Clear();
    // Whether the glyphs take so much of the room that it would soon be full again.
    bool IsCrowded() const;
    // Clears it too. False when it is as large as it gets.
    bool Grow();
    // Changes whenever the entries that were given out lose their meaning.
    int Generation() const { return m_generation; }
    const Picture& GetPicture() const { return m_picture; }

private:
    struct Key {
        const FontFace* face = nullptr;
        unsigned glyph = 0;
        int size = 0;
        int shift = 0;
        int outline = 0;

        auto operator<=>(const Key&) const = default;
    };

    // A row of glyphs of about one height.
    struct Shelf {
        int top = 0;
        int height = 0;
        int used = 0;
    };

    static Key KeyOf(const Font::Glyph& glyph, float pixelSize, float shift, float outline);
    GlyphImage Rasterised(const Key& key);
    Shelf* FindShelf(int width, int height);
    Entry Add(const Key& key);
    // Waits for the glyphs that are rasterised ahead.
    void Settle();
    GlyphWorkers& Workers();

    int m_side;
    Picture m_picture;
    std::map<Key, Entry> m_entries;
    // Rasterised ahead of Find, or still to be; an outline leaves its plain glyph here too.
    std::map<Key, std::optional<GlyphImage>> m_ready;
    std::vector<GlyphWorkers::Job> m_wanted;
    // What the threads are at, between RasteriseWantedAhead and Settle.
    std::vector<GlyphWorkers::Job> m_ahead;
    std::unique_ptr<GlyphWorkers> m_workers;
    std::vector<Shelf> m_shelves;
    int m_generation = 1;
    bool m_full = false;
};

} // namespace Tavrelo
