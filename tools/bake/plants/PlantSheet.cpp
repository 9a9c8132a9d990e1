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
constexpr int AURA_SIDE = 300;

// Measures are multiples of this, so that they fall on whole pixels.
constexpr int GRID = 4;
constexpr double DENSITY = 1.5;

// The room that a face takes at full size, and the height of the eyes in it.
constexpr double FACE_WIDTH = 128;
constexpr double FACE_HEIGHT = 84;
constexpr double EYE_LEVEL = 36;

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

int UpToGrid(double units) {
    return GRID * static_cast<int>(std::ceil(units / GRID));
}

// The side of the smallest square, centred on the frame's lower edge, that leaves a margin around the ink.
int SideAround(const Picture& frame) {
    const unsigned char* pixels = cairo_image_surface_get_data(frame.Surface());
    const int stride = cairo_image_surface_get_stride(frame.Surface());
    int cells = 0;
    for (int y = 0; y < frame.Height(); ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(pixels + y * stride);
        for (int x = 0; x < frame.Width(); ++x) {
            if (row[x] != 0)
                cells = std::max({cells, frame.Height() - y, std::abs(2 * x + 1 - frame.Width()) + 1});
        }
    }
    return (cells + 2) * GRID;
}

int MeasureSide(const std::string& figure, const std::string& where, const ArtLibrary& library,
                const Cache& cache) {
    const ArtFile file("library", where,
                       fmt::format(R"(<sprite size="{0}" viewBox="{1} {2} {0} {0}">{3}</sprite>)", FRAME_SIDE,
                                   -FRAME_SIDE / 2, BELOW_GROUND - FRAME_SIDE, figure));
    const std::string svg = SvgExpander::Expand({&file, file.source.Root()}, library);
    const auto measure = [&] {
        return std::to_string(SideAround(Picture::Render(svg, FRAME_SIDE / GRID, FRAME_SIDE / GRID)));
    };
    try {
        const int side = std::stoi(ReadFile(cache.Obtain(HashOf("plant side " + svg), measure)));
        if (side > FRAME_SIDE)
            throw std::invalid_argument("the plant is too large for the frame");
        return side;
    } catch (const std::invalid_argument& error) {
        throw SourceError(where, error.what());
    }
}

} // namespace

PlantSheet PlantSheet::Of(const PlantRecipe& recipe, PlantStage stage, const ArtLibrary& library,
                          const Cache& cache) {
    const std::string name = fmt::format("{}_st{}", recipe.ResourceId(), static_cast<int>(stage));
    const int key = recipe.WorldLevel() * 10000 + recipe.ResourceOrder() * 100 + static_cast<int>(stage);
    const std::string figure = recipe.Figure(stage);
    const int side = MeasureSide(figure, recipe.Where(), library, cache);

    PlantSheet sheet{.bundle = "worlds/" + name};
    sheet.offsets.push_back({key + BODY_KEY, (FRAME_SIDE - side) / 2.0, 1.0 * (FRAME_SIDE - side)});
    std::string art = fmt::format(R"(<region id="{0}_body_RGB" rect="0 0 {1} {1}"/>)", name, side);
    if (stage == PlantStage::Super)
        art += fmt::format(R"(<g at="{0} {0} {1}">{2}</g>)", side / 2, 1.0 * side / AURA_SIDE, recipe.Aura());
    art += fmt::format(R"(<g at="{} {}">{}</g>)", side / 2, side - BELOW_GROUND, figure);

    const FacePlace place = recipe.PlaceOfFace(stage);
    const int faceWidth = UpToGrid(FACE_WIDTH * place.scale);
    const int faceHeight = UpToGrid(FACE_HEIGHT * place.scale);
    const double eyeLevel = EYE_LEVEL * place.scale;
    const int top = side + GRID;
    int left = 0;
    for (const FaceSlot& slot : FACE_SLOTS) {
        art += fmt::format(R"(<region id="{}_{}_emotion_RGB" rect="{} {} {} {}"/><g at="{} {} {}">{}</g>)",
                           name, slot.name, left, top, faceWidth, faceHeight, left + faceWidth / 2,
                           top + eyeLevel, place.scale, recipe.Face(stage, slot.mood));
        sheet.offsets.push_back({key + slot.key, (FRAME_SIDE - faceWidth) / 2.0 + place.x,
                                 FRAME_SIDE - BELOW_GROUND + place.y - eyeLevel});
        left += faceWidth;
    }

    sheet.art = fmt::format(
        R"(<svg><sprite id="{}_RGB" size="{} {}" origin="top-left" density="{}">{}</sprite></svg>)", name,
        std::max(side, left), top + faceHeight, DENSITY, art);
    return sheet;
}

} // namespace Tavrelo::Bake
