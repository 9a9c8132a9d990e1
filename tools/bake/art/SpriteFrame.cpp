/*
 * Works out the measures of a sprite by recursion: Of first builds the frame of the sprite named
 * by "from", then lets the sprite's own attributes overwrite what they mention. The merged result
 * is checked at each level, and faults are reported at the sprite that was being read. Pixels and
 * Zoom derive from the finished measures.
 */
#include "bake/art/SpriteFrame.h"

#include "bake/Problems.h"
#include "bake/Support.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Tavrelo::Bake {

namespace {

constexpr int LONGEST_CHAIN = 16;
constexpr int LONGEST_SIDE = 4096;
// Pictures with more square units than this get fewer pixels to a unit, down to a half.
constexpr double FULL_DENSITY_AREA = 700 * 700;

// A short list repeats, so "40" stands for all four borders.
template <size_t Count>
void ReadMeasures(pugi::xml_attribute attribute, std::array<double, Count>& measures) {
    // A missing attribute keeps the inherited value or the default.
    if (!attribute)
        return;
    const std::vector<double> numbers = Numbers(attribute.value());
    // Four borders accept 1, 2 or 4 numbers; "10 20" becomes 10 20 10 20, while three numbers are
    // refused.
    if (numbers.empty() || Count % numbers.size() != 0)
        throw std::invalid_argument(fmt::format("{} takes {} numbers", attribute.name(), Count));
    for (size_t index = 0; index < Count; ++index)
        measures[index] = numbers[index % numbers.size()];
}

// Places the drawing's zero point. For a size of 100 by 60, "bottom" gives -50 -60 100 60, so zero
// is the middle of the lower edge.
std::array<double, 4> ViewAround(std::string_view origin, std::array<double, 2> size) {
    const auto [width, height] = size;
    if (origin == "center")
        return {-width / 2, -height / 2, width, height};
    if (origin == "bottom")
        return {-width / 2, -height, width, height};
    if (origin == "top-left")
        return {0, 0, width, height};
    throw std::invalid_argument("origin is center, bottom or top-left");
}

void ReadOwnMeasures(pugi::xml_node node, SpriteFrame& frame) {
    ReadMeasures(node.attribute("size"), frame.size);
    ReadMeasures(node.attribute("border"), frame.border);
    ReadMeasures(node.attribute("pivot"), frame.pivot);
    // With a base and no origin the inherited view stays, so a new size alone enlarges or shrinks
    // the base's drawing. The viewBox is read afterwards and therefore wins over both.
    if (!frame.base || node.attribute("origin"))
        frame.view = ViewAround(node.attribute("origin").as_string("center"), frame.size);
    ReadMeasures(node.attribute("viewBox"), frame.view);
    if (const pugi::xml_attribute density = node.attribute("density"))
        frame.density = Number(density.value());

    const auto [width, height] = frame.size;
    if (std::min({width, height, frame.view[2], frame.view[3]}) <= 0)
        throw std::invalid_argument("a sprite needs a size");
    // Pixels divides by the area, so this has to follow the test for positive sizes.
    if (frame.Pixels(std::max(width, height)) > LONGEST_SIDE)
        throw std::invalid_argument("too many pixels: lower the density");
    if (frame.border[0] + frame.border[2] > width || frame.border[1] + frame.border[3] > height)
        throw std::invalid_argument("the borders are wider than the sprite");
}

} // namespace

SpriteFrame SpriteFrame::Of(ArtElement sprite, const ArtLibrary& library, int depth) {
    SpriteFrame frame;
    if (const pugi::xml_attribute from = sprite.node.attribute("from")) {
        const ArtElement base = library.Find(ArtKind::Drawing, from.value(), *sprite.file);
        if (std::string_view(base.node.name()) != "sprite")
            throw SourceError(sprite.Where(), fmt::format("no sprite is named {}", from.value()));
        if (depth > LONGEST_CHAIN)
            throw SourceError(sprite.Where(), "the sprite starts as itself");
        frame = Of(base, library, depth + 1);
        // Replaces the base's own base, which came along in the copied frame. It must be set
        // before ReadOwnMeasures, which tests it.
        frame.base = base;
    }
    try {
        ReadOwnMeasures(sprite.node, frame);
    } catch (const std::invalid_argument& error) {
        throw SourceError(sprite.Where(), error.what());
    }
    return frame;
}

int SpriteFrame::Pixels(double units) const {
    // A 1000 by 1000 sprite gets sqrt(490000 / 1000000) = 0.7 pixels to a unit. A positive density
    // replaces this and is not clamped.
    const double bySize = std::clamp(std::sqrt(FULL_DENSITY_AREA / (size[0] * size[1])), 0.5, 1.0);
    return static_cast<int>(std::lround(units * (density > 0 ? density : bySize)));
}

// The smaller ratio lets the whole view fit: a 100 by 100 view in a size of 200 by 100 gives 1.
double SpriteFrame::Zoom() const {
    return std::min(size[0] / view[2], size[1] / view[3]);
}

} // namespace Tavrelo::Bake
