/*
 * Checks that glyphs come out the same whichever way they are made. A TextBlock first names the
 * glyphs it wants, the atlas rasterises them at once or ahead on helper threads, and Prepare then
 * builds the meshes, making whatever is still lacking. Whole atlas pictures are compared, so a
 * glyph packed in another place fails as surely as one with other pixels. Further tests count
 * rasterised glyphs, to see when letters are reused while a label changes scale, and compare glyph
 * images straight from the font face.
 */
#include "engine/text/GlyphAtlas.h"
#include "engine/scene/FrameLoop.h"
#include "engine/text/FontFace.h"
#include "engine/ui/Screen.h"
#include "engine/ui/TextBlock.h"

#include <gtest/gtest.h>

namespace Tavrelo {
namespace {

constexpr std::array<std::string_view, 2> LABELS{"Größe œuf ação ¿qué? Ёж ×…—", "花园 庭園 ひらがな 정원"};
// Not a whole number, so that the letters, small enough to be placed by quarter pixels, fall between them.
const Affine TO_PIXELS{{1.37f, 0}, {0, -1.37f}, {3, 5}};

TextBlock LabelBlock(std::string_view text) {
    TextBlock block;
    block.layout.SetText(text, Font::Get(), false);
    // Least, greatest and wanted size are the same, so fitting the text into its box cannot change
    // the size of the letters.
    block.layout.Arrange({.size = 20, .minSize = 20, .maxSize = 20}, {0, 0, 700, 300});
    return block;
}

enum class Rasterising { InTurn, SideBySide, AFrameAhead };

// Draws the labels as a frame does: rasterising their glyphs one by one, side by side first, or on the
// helper threads while the atlas waits.
void DrawLabels(GlyphAtlas& atlas, float outline, Rasterising rasterising) {
    for (std::string_view text : LABELS) {
        // The block is new for each label but the atlas stays, so the second label is packed
        // around the first.
        TextBlock block = LabelBlock(text);
        if (rasterising == Rasterising::SideBySide) {
            block.WantGlyphs(atlas, TO_PIXELS, outline);
            // Shows that glyphs really were waiting; otherwise Prepare would make them one by one
            // and the comparison would prove nothing.
            EXPECT_GT(atlas.RasteriseWanted(), 5) << text;
        } else if (rasterising == Rasterising::AFrameAhead) {
            block.WantGlyphs(atlas, TO_PIXELS, outline);
            // The number rasterised is not checked here: Prepare follows at once, while the
            // threads may still be working.
            atlas.RasteriseWantedAhead();
        }
        block.Prepare(atlas, TO_PIXELS, outline);
        EXPECT_FALSE(block.PlainLetters().Indices().empty());
        EXPECT_EQ(block.Outline().Indices().empty(), outline == 0);
    }
}

int DifferingPixels(const Bitmap& a, const Bitmap& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) {
        // Not 0, so that atlases of different sizes fail the caller's check.
        return -1;
    }
    int count = 0;
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) {
            count += !(a.At(x, y) == b.At(x, y));
        }
    }
    return count;
}

TEST(GlyphAtlas, GlyphsRasterisedSideBySideOrAheadArePackedAsOneByOne) {
    for (const float outline : {0.0f, 3.0f}) {
        GlyphAtlas inTurn;
        DrawLabels(inTurn, outline, Rasterising::InTurn);
        for (const Rasterising rasterising : {Rasterising::SideBySide, Rasterising::AFrameAhead}) {
            GlyphAtlas other;
            DrawLabels(other, outline, rasterising);
            EXPECT_EQ(DifferingPixels(inTurn.GetPicture().Canvas(), other.GetPicture().Canvas()), 0)
                << outline << " " << int(rasterising);
        }
    }
}

TEST(GlyphAtlas, WantedGlyphsOutliveAClearOrGrowInTheMiddleOfAFrame) {
    GlyphAtlas atlas;
    TextBlock block = LabelBlock(LABELS[1]);
    block.WantGlyphs(atlas, TO_PIXELS, 2);
    atlas.Clear();
    EXPECT_EQ(atlas.RasteriseWanted(), 0);
    // The same again with helper threads at work: Clear must also drop what they have not yet
    // handed over.
    block.WantGlyphs(atlas, TO_PIXELS, 2);
    atlas.RasteriseWantedAhead();
    atlas.Clear();
    EXPECT_EQ(atlas.RasteriseWanted(), 0) << "what the threads were at is forgotten";

    const auto drawFrame = [&] {
        block.WantGlyphs(atlas, TO_PIXELS, 2);
        // Holds in all three frames with the same text, since Clear and Grow in between leave the
        // atlas without its glyphs.
        EXPECT_GT(atlas.RasteriseWanted(), 5);
        block.Prepare(atlas, TO_PIXELS, 2);
    };
    drawFrame();
    atlas.Clear();
    drawFrame();
    ASSERT_TRUE(atlas.Grow());
    drawFrame();

    // An atlas grown before its first glyph is the measure: the one cleared and grown between
    // frames must end up with the same picture.
    GlyphAtlas grown;
    grown.Grow();
    TextBlock fresh = LabelBlock(LABELS[1]);
    fresh.Prepare(grown, TO_PIXELS, 2);
    EXPECT_EQ(DifferingPixels(atlas.GetPicture().Canvas(), grown.GetPicture().Canvas()), 0);
}

Affine ScaledToPixels(float scale) {
    // The second axis is negative because canvas units go up and picture rows go down.
    return {{scale, 0}, {0, -scale}, {3, 5}};
}

// Draws the block in frames of its own at each scale, and counts the glyphs that they rasterise.
int DrawFrames(GlyphAtlas& atlas, TextBlock& block, std::initializer_list<float> scales) {
    int rasterised = 0;
    for (const float scale : scales) {
        // A frame for each scale, because the block decides by comparing its scale from one frame
        // to the next.
        FrameLoop::Step();
        block.WantGlyphs(atlas, ScaledToPixels(scale), 0);
        rasterised += atlas.RasteriseWanted();
        block.Prepare(atlas, ScaledToPixels(scale), 0);
    }
    return rasterised;
}

std::vector<Vec2> Positions(const Mesh& mesh) {
    std::vector<Vec2> positions;
    for (const MeshVertex& vertex : mesh.Vertices()) {
        positions.push_back(vertex.position);
    }
    return positions;
}

TEST(TextBlock, ALabelGrowingIntoPlaceIsDrawnFromTheLettersItRestsWith) {
    const float rest = Screen::CanvasScale();
    GlyphAtlas once;
    TextBlock still = LabelBlock(LABELS[0]);
    const int atRest = DrawFrames(once, still, {rest});

    GlyphAtlas atlas;
    TextBlock growing = LabelBlock(LABELS[0]);
    // Grows past its resting scale by 6% and settles back. The sum over five frames equals what
    // one frame at rest needs, so no other size was rasterised on the way.
    EXPECT_EQ(DrawFrames(atlas, growing, {rest * 0.6f, rest * 0.8f, rest * 1.06f, rest * 0.98f, rest}),
              atRest);
    EXPECT_EQ(Positions(growing.PlainLetters()), Positions(still.PlainLetters()));

    // One that rests smaller than the screen's scale is drawn from those letters in its first frame, and made
    // again at its own scale once it stays.
    const float small = rest * 0.7f;
    TextBlock resting = LabelBlock(LABELS[0]);
    // The atlas still holds the letters of the growing label, so nothing new is made in the first
    // frame. A second frame at the same scale counts as rest and makes the smaller letters; after
    // that there is nothing left to do.
    EXPECT_EQ(DrawFrames(atlas, resting, {small}), 0);
    const std::vector<Vec2> stretched = Positions(resting.PlainLetters());
    EXPECT_GT(DrawFrames(atlas, resting, {small}), 0);
    EXPECT_NE(Positions(resting.PlainLetters()), stretched);
    EXPECT_EQ(DrawFrames(atlas, resting, {small, small}), 0);
}

TEST(FontFace, AnOutlinedGlyphLeavesItsPlainBodyAsDrawnAlone) {
    for (const char32_t codePoint : {U'O', U'g', U'ё', U'园', U'あ', U' '}) {
        const Font::Glyph& glyph = Font::Get().Find(codePoint);
        for (const float size : {13.25f, 40.0f, 90.5f}) {
            GlyphImage body;
            // One call gives two images: the outlined glyph as its result and the plain one
            // through the last argument. The plain one must match, pixel for pixel, a glyph made
            // without an outline.
            const GlyphImage outlined = glyph.face->Rasterise(glyph.index, size, 0.25f, size / 10, &body);
            const GlyphImage alone = glyph.face->Rasterise(glyph.index, size, 0.25f, 0);
            EXPECT_EQ(body.coverage, alone.coverage) << int(codePoint) << " at " << size;
            EXPECT_EQ(std::tie(body.left, body.top, body.width),
                      std::tie(alone.left, alone.top, alone.width));
            // A space has nothing to draw around, so its outline adds no width.
            EXPECT_EQ(outlined.width > alone.width, codePoint != U' ');
        }
    }
}

} // namespace
} // namespace Tavrelo
