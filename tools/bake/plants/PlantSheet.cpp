/*
 * Lays out one stage of a plant as a sprite sheet and works out where its pieces belong in the
 * shared frame. The figure is first rendered coarsely to find the smallest centred square that
 * holds it, and that result is cached. The body's square then goes at the top of the sheet and the
 * three faces in a row below it. Offsets are in frame units, while regions are in the sheet's own,
 * so the body's offset links the two.
 */
#include "bake/plants/PlantSheet.h"

#include "bake/Cache.h"
#include "bake/Problems.h"
#include "bake/art/Picture.h"
#include "bake/art/SvgExpander.h"

#include <cairo.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Tavrelo::Bake {

namespace {

// Every plant stands in the middle of the same square frame, this far above its lower edge.
constexpr int FRAME_SIDE = 480;
constexpr int BELOW_GROUND = 16;
constexpr int MOST_LIFT = 24;
constexpr int AURA_SIDE = 300;

// Measures are multiples of this, so that they fall on whole pixels.
constexpr int GRID = 4;
// At this density, 4 units come to 6 pixels.
constexpr double DENSITY = 1.5;
constexpr int MARGIN_CELLS = 2;

// The room that a face takes at full size, and the height of the eyes in it.
constexpr double FACE_WIDTH = 128;
constexpr double FACE_HEIGHT = 84;
constexpr double EYE_LEVEL = 36;

// Added to the sheet's key like the faces' keys below, it fills the tens digit: the body of 20703
// is 20713 and its faces are 20723, 20733 and 20743.
constexpr int BODY_KEY = 10;

struct FaceSlot {
    PlantMood mood;
    const char* name;
    int key;
};

constexpr FaceSlot FACE_SLOTS[] = {
    {PlantMood::Smile, "normal", 20},
    {PlantMood::Surprise, "hit", 30},
    {PlantMood::Happy, "drag", 40},
};

// Rounds up, so nothing is cut off: 88.9 becomes 92.
int UpToGrid(double units) {
    return GRID * static_cast<int>(std::ceil(units / GRID));
}

// The square that a figure needs, and how far it is raised so that no drooping leaf is cut off.
struct Fit {
    int side = 0;
    int lift = 0;
};

// The picture has one pixel to a cell of the grid, and goes on below the frame.
Fit FitAround(const Picture& picture) {
    const unsigned char* pixels = cairo_image_surface_get_data(picture.Surface());
    const int stride = cairo_image_surface_get_stride(picture.Surface());
    // The frame is square, so the width is also the number of the first row below it.
    const int cells = picture.Width();
    int height = 0;
    int width = 0;
    int lift = 0;
    for (int y = 0; y < picture.Height(); ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(pixels + y * stride);
        for (int x = 0; x < cells; ++x) {
            // A pixel of zero is fully transparent; the faintest trace of colour counts as part of
            // the figure.
            if (row[x] == 0)
                continue;
            height = std::max(height, cells - y);
            // Twice the reach from the middle, not the plain extent, because the crop stays
            // centred on the plant.
            width = std::max(width, std::abs(2 * x + 1 - cells) + 1);
            lift = std::max(lift, y + 1 - cells);
        }
    }
    // With 120 cells, a figure 60 wide from row 40 to row 121 has height 80 and lift 2, so the
    // side is (82 + 2) * 4 = 336 and the lift 8.
    return {(std::max(height + lift, width) + MARGIN_CELLS) * GRID, lift * GRID};
}

Fit Measure(const std::string& figure, const std::string& where, const ArtLibrary& library,
            const Cache& cache) {
    // One grid row more than the permitted lift, so that a plant reaching too deep measures 28 and
    // is refused, instead of being cut off at 24 and passing.
    const int height = FRAME_SIDE + MOST_LIFT + GRID;
    const ArtFile file("library", where,
                       fmt::format(R"(<sprite size="{0} {1}" viewBox="{2} {3} {0} {1}">{4}</sprite>)",
                                   FRAME_SIDE, height, -FRAME_SIDE / 2, BELOW_GROUND - FRAME_SIDE, figure));
    const std::string svg = SvgExpander::Expand({&file, file.source.Root()}, library);
    const auto measure = [&] {
        const Fit fit = FitAround(Picture::Render(svg, FRAME_SIDE / GRID, height / GRID));
        return fmt::format("{} {}", fit.side, fit.lift);
    };
    try {
        const std::vector<double> numbers =
            Numbers(ReadFile(cache.Obtain(HashOf("plant fit " + svg), measure)));
        const Fit fit{static_cast<int>(numbers.at(0)), static_cast<int>(numbers.at(1))};
        // The side includes the margin, so a figure of more than 118 cells is already too large.
        if (fit.side > FRAME_SIDE || fit.lift > MOST_LIFT)
            throw std::invalid_argument("the plant is too large, or reaches into the ground");
        return fit;
    } catch (const std::invalid_argument& error) {
        throw SourceError(where, error.what());
    }
}

} // namespace

PlantSheet PlantSheet::Of(const PlantRecipe& recipe, PlantStage stage, const ArtLibrary& library,
                          const Cache& cache) {
    const std::string name = fmt::format("{}_st{}", recipe.ResourceId(), static_cast<int>(stage));
    // World 2, number 7, stage 3 gives 20703.
    const int key = recipe.WorldLevel() * 10000 + recipe.ResourceOrder() * 100 + static_cast<int>(stage);
    const std::string figure = recipe.Figure(stage);
    const auto [side, lift] = Measure(figure, recipe.Where(), library, cache);

    // The crop is centred in the frame and rests on its lower edge: side 336 gives 72 and 144.
    const CropOffset body{key + BODY_KEY, (FRAME_SIDE - side) / 2.0, 1.0 * (FRAME_SIDE - side)};
    PlantSheet sheet{.bundle = "worlds/" + name, .offsets = {body}};
    std::string art =
        fmt::format(R"(<region id="{0}_body_RGB" rect="0 0 {1} {1}" shownAt="0 0"/>)", name, side);
    // Comes before the figure, so that it lies behind it, and is stretched from its square of 300
    // to the body's.
    if (stage == PlantStage::Super)
        art += fmt::format(R"(<g at="{0} {0} {1}">{2}</g>)", side / 2, 1.0 * side / AURA_SIDE, recipe.Aura());
    art += fmt::format(R"(<g at="{} {}">{}</g>)", side / 2, side - BELOW_GROUND - lift, figure);

    const FacePlace place = recipe.PlaceOfFace(stage);
    const int faceWidth = UpToGrid(FACE_WIDTH * place.scale);
    const int faceHeight = UpToGrid(FACE_HEIGHT * place.scale);
    const double eyeLevel = EYE_LEVEL * place.scale;
    const int top = side + GRID;
    int left = 0;
    const double faceX = (FRAME_SIDE - faceWidth) / 2.0 + place.x;
    // Starts from the raised ground line, as the figure does. For lift 8 and a face at 0 -100 with
    // scale 1, the corner is at 176 320 in the frame, and at 104 176 on a body of side 336.
    const double faceY = FRAME_SIDE - BELOW_GROUND - lift + place.y - eyeLevel;
    const std::string onBody = fmt::format(R"(shownAt="{} {}")", faceX - body.x, faceY - body.y);
    for (const FaceSlot& slot : FACE_SLOTS) {
        art += fmt::format(R"(<region id="{}_{}_emotion_RGB" rect="{} {} {} {}" {}/>)", name, slot.name, left,
                           top, faceWidth, faceHeight, slot.mood == PlantMood::Smile ? onBody : "");
        // A face is drawn around the point between its eyes, so it goes to the middle of the slot
        // at eye level.
        art += fmt::format(R"(<g at="{} {} {}">{}</g>)", left + faceWidth / 2, top + eyeLevel, place.scale,
                           recipe.Face(stage, slot.mood));
        // The three faces replace one another in the same place, so they share one offset.
        sheet.offsets.push_back({key + slot.key, faceX, faceY});
        left += faceWidth;
    }

    sheet.art = fmt::format(
        R"(<svg><sprite id="{}_RGB" size="{} {}" origin="top-left" density="{}">{}</sprite></svg>)", name,
        std::max(side, left), top + faceHeight, DENSITY, art);
    return sheet;
}

} // namespace Tavrelo::Bake
