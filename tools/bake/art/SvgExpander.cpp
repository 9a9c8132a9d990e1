/*
 * Writes a sprite as SVG text by walking its elements recursively. Draw handles swaps and rims,
 * DrawPlaced makes a copy for each placement, AttributesOf merges classes with the element's own
 * attributes, and DrawBody writes the tag and goes on to the children or the used part. Scope
 * travels down by value, so what an element changes reaches its descendants but not its siblings.
 * Gradients, filters, clips and referenced definitions are collected by Define during the walk and
 * put in front of the body at the end.
 */
#include "bake/art/SvgExpander.h"

#include "bake/Problems.h"
#include "bake/Support.h"
#include "bake/art/SpriteFrame.h"

#include <fmt/format.h>

#include <cmath>
#include <set>

namespace Tavrelo::Bake {

namespace {

using NameSet = std::set<std::string_view>;

// Counts nested calls of Draw, including those through use, from and url(#...), so a drawing that
// refers to itself ends in an error instead of endless recursion.
constexpr int DEEPEST_NESTING = 64;
const NameSet SHAPES = {"path", "rect", "circle", "ellipse", "polygon", "polyline", "line"};
// DrawChildren passes over these. Those that can be referred to are drawn when a use or a
// url(#...) names them.
const NameSet NOT_DRAWN_IN_PLACE = {"defs",    "colour",         "class",         "region",
                                    "symbol",  "linearGradient", "clipPath",      "mask",
                                    "pattern", "filter",         "radialGradient"};
const NameSet OTHER_TAGS = {"g", "use", "sprite", "symbol", "text", "tspan", "stop"};
const NameSet PAINTS = {"fill", "stroke", "overlay", "color", "stop-color", "flood-color"};
// Handled by the expander and left out of the written attributes. Dropping the id also matters
// because a part may be copied many times, and because Define adds its own.
const NameSet PLACING = {"id", "class", "at", "scale", "rotate", "mirror", "repeat", "step", "swap", "rim"};
// Left out on sprites only; elsewhere a name such as viewBox is ordinary SVG and is kept.
const NameSet FRAMING = {"size", "origin", "viewBox", "border", "pivot", "density", "from"};
// These act on a shape together with its children and its shading.
const NameSet WHOLE_SHAPE = {"transform", "opacity", "filter", "mask", "clip-path"};

std::string Escaped(std::string_view text) {
    std::string escaped;
    for (char letter : text) {
        if (letter == '&' || letter == '<' || letter == '"')
            escaped += fmt::format("&#{};", static_cast<int>(letter));
        else
            escaped += letter;
    }
    return escaped;
}

// The map is sorted by name, so equal attributes give equal text, which Define relies on to
// recognise repeats.
std::string StartTag(std::string_view tag, const std::map<std::string, std::string>& attributes) {
    std::string markup = "<" + std::string(tag);
    for (const auto& [name, value] : attributes)
        markup += " " + name + "=\"" + Escaped(value) + "\"";
    return markup + ">";
}

std::string EmptyTag(std::string_view tag, const std::map<std::string, std::string>& attributes) {
    std::string markup = StartTag(tag, attributes);
    return markup.insert(markup.size() - 1, "/");
}

// Removes the attribute as well as returning it, so it does not reach the output. A missing one
// gives an empty string.
std::string Take(std::map<std::string, std::string>& attributes, const std::string& name) {
    auto entry = attributes.extract(name);
    return entry ? std::move(entry.mapped()) : std::string();
}

} // namespace

std::string SvgExpander::Expand(ArtElement sprite, const ArtLibrary& library) {
    const SpriteFrame frame = SpriteFrame::Of(sprite, library);
    SvgExpander expander(library);
    std::string body;
    // Has to run before the text is put together, as drawing the body also fills m_definitions.
    expander.Draw(sprite, Scope{Palette(library), frame.Zoom()}, body);
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="{}" )"
                       R"(stroke-linejoin="round" stroke-linecap="round" font-family="Comfortaa" )"
                       R"(font-weight="700"><defs>{}</defs>{}</svg>)",
                       frame.size[0], frame.size[1], fmt::join(frame.view, " "), expander.m_definitions,
                       body);
}

void SvgExpander::Draw(ArtElement element, Scope scope, std::string& out) {
    try {
        if (++scope.depth > DEEPEST_NESTING)
            throw std::invalid_argument("the drawing uses itself");
        if (const pugi::xml_attribute swap = element.node.attribute("swap"))
            scope.palette = scope.palette.WithSwaps(swap.value(), *element.file);
        // The element is drawn twice: first a widened copy in the rim's colour, then the normal
        // one on top. The element's own swaps are already in force, so they apply to the rim's
        // colour too.
        if (const pugi::xml_attribute rim = element.node.attribute("rim")) {
            const std::vector<std::string> words = Split(rim.value());
            const std::string colour = words.size() > 1 ? words[1] : "ink";
            // Dividing by the root makes rims grow more slowly than the drawing: rim="4" at scale
            // 4 is 2 local units, which show as 8 rather than 16.
            const double width = Number(words.empty() ? "" : words[0]) / std::sqrt(scope.scale);
            Scope under = scope;
            // Inside the copy for an outer rim, an inner rim adds its width but takes the outer
            // colour. An outer rim of 2 and an inner one of 3 give 5, so the outer one still shows
            // around the inner.
            under.rim = scope.rim ? Rim{scope.rim->width + width, scope.rim->colour}
                                  : Rim{width, scope.palette.Resolve(colour, *element.file)};
            DrawPlaced(element, under, out);
        }
        DrawPlaced(element, scope, out);
    } catch (const std::invalid_argument& error) {
        throw SourceError(element.Where(), error.what());
    }
}

void SvgExpander::DrawChildren(ArtElement element, const Scope& scope, std::string& out) {
    for (pugi::xml_node child : element.node.children()) {
        if (child.type() != pugi::node_element)
            out += Escaped(child.value());
        else if (!NOT_DRAWN_IN_PLACE.contains(child.name()))
            Draw({element.file, child}, scope, out);
    }
}

void SvgExpander::DrawPlaced(ArtElement element, Scope scope, std::string& out) {
    for (const Placement& placement : PlacementsOf(element.node)) {
        Scope inner = scope;
        // Scale grows with the placement while the rim shrinks by it, so a rim keeps its width as
        // seen from outside: 4 becomes 2 under a scale of 2.
        inner.scale *= placement.scale;
        if (inner.rim)
            inner.rim->width /= placement.scale;
        // Read again for each copy, because class stroke widths depend on the scale.
        Attributes attributes = AttributesOf(element, inner);
        // Standing first makes the placement the outermost step, applied after the element's own
        // transform.
        if (!placement.transform.empty())
            attributes["transform"].insert(0, placement.transform);
        DrawBody(element, std::move(attributes), std::move(inner), out);
    }
}

// Builds the list in stages, each copying the ones before: positions, then repeats, then mirror
// images. Two positions with repeat="3" and a mirror give 2 * 3 * 2 = 12 copies. Without "at"
// there is one placement, with just the element's own rotation and scale.
std::vector<SvgExpander::Placement> SvgExpander::PlacementsOf(pugi::xml_node node) {
    Placement own;
    if (const pugi::xml_attribute rotate = node.attribute("rotate"))
        own.transform += fmt::format("rotate({}) ", Number(rotate.value()));
    if (const std::vector<double> scale = Numbers(node.attribute("scale").value()); !scale.empty()) {
        own.transform += fmt::format("scale({} {}) ", scale.front(), scale.back());
        // One number stands for both axes. For uneven scales the geometric mean is used: "2 8"
        // counts as 4. The sign is dropped because a flip does not alter widths.
        own.scale = std::sqrt(std::abs(scale.front() * scale.back()));
    }

    std::vector<Placement> placements;
    for (const std::string& position : Split(node.attribute("at").value(), ",")) {
        const std::vector<double> at = Numbers(position);
        if (at.size() < 2 || at.size() > 4)
            throw std::invalid_argument("at takes x y [scale [degrees]]");
        const double scale = at.size() > 2 ? at[2] : 1;
        const double degrees = at.size() > 3 ? at[3] : 0;
        // SVG applies the rightmost step first, so the element is turned and scaled about its own
        // origin and then moved.
        placements.push_back({fmt::format("translate({} {}) rotate({}) scale({}) {}", at[0], at[1], degrees,
                                          scale, own.transform),
                              own.scale * std::abs(scale)});
    }
    if (placements.empty())
        placements.push_back(own);

    // Kept apart because the list grows while the loops below index into it.
    const size_t positions = placements.size();
    const auto addCopy = [&](size_t index, const std::string& transform) {
        placements.push_back({transform + " " + placements[index].transform, placements[index].scale});
    };
    const size_t repeats = std::max(1, node.attribute("repeat").as_int());
    // Each copy is made from the one a full set earlier, so steps add up: with one position, copy
    // 1 has the step once and copy 2 has it twice. A missing repeat reads as 0 and is raised to 1,
    // which adds nothing.
    for (size_t index = 0; index < positions * (repeats - 1); ++index)
        addCopy(index, node.attribute("step").value());
    if (const pugi::xml_attribute mirror = node.attribute("mirror")) {
        // Reflects about the vertical line x = mirror: with mirror="50", x = 30 lands on 2 * 50 -
        // 30 = 70.
        for (size_t index = 0; index < positions * repeats; ++index)
            addCopy(index, fmt::format("translate({}) scale(-1 1)", 2 * Number(mirror.value())));
    }
    return placements;
}

SvgExpander::Attributes SvgExpander::AttributesOf(ArtElement element, const Scope& scope) {
    Attributes attributes;
    const auto read = [&](ArtElement source) {
        const bool isSprite = std::string_view(source.node.name()) == "sprite";
        for (pugi::xml_attribute attribute : source.node.attributes()) {
            const std::string_view name = attribute.name();
            if (PLACING.contains(name) || (isSprite && FRAMING.contains(name)))
                continue;
            const std::string value = attribute.value();
            // Any attribute can hold a url, such as clip-path or mask, and its target must be
            // copied into the definitions.
            const bool isPaint = PAINTS.contains(name) || value.starts_with("url(");
            // A class is painted in the colours of the file that uses it.
            attributes[attribute.name()] = isPaint ? Paint(value, *element.file, scope) : value;
        }
    };
    for (const std::string& name : Split(element.node.attribute("class").value()))
        read(Require(ArtKind::Class, name, *element.file));
    // Must stand between the two reads: widths from classes are adapted to the scale, while a
    // width on the element itself is taken as written. A class width of 6 at scale 4 becomes 3.
    if (const auto width = attributes.find("stroke-width"); width != attributes.end())
        width->second = fmt::format("{:.4}", Number(width->second) / std::sqrt(scope.scale));
    // Read last, so the element overrides its classes, just as a later class overrides an earlier
    // one.
    read(element);

    if (const std::string blur = Take(attributes, "blur"); !blur.empty()) {
        // The filter area reaches one full box beyond the shape on each side, as a blur cut off at
        // the default area would show an edge. This replaces any filter given directly.
        attributes["filter"] = Define(
            fmt::format(R"(<filter x="-1" y="-1" width="3" height="3" color-interpolation-filters="sRGB">)"
                        R"(<feGaussianBlur stdDeviation="{}"/></filter>)",
                        Number(blur)));
    }
    return attributes;
}

void SvgExpander::DrawBody(ArtElement element, Attributes attributes, Scope scope, std::string& out) {
    const std::string tag = element.node.name();
    // Noted before a rim overwrites these attributes, since GrowIntoRim needs the real stroke and
    // fill, and children inherit them.
    if (const auto stroke = attributes.find("stroke"); stroke != attributes.end())
        scope.isStroked = stroke->second != "none";
    if (const auto fill = attributes.find("fill"); fill != attributes.end())
        scope.isFilled = fill->second != "none";
    if (const auto width = attributes.find("stroke-width"); width != attributes.end())
        scope.strokeWidth = Number(width->second);

    if (SHAPES.contains(tag))
        return DrawShape(element, std::move(attributes), scope, out);
    if (!OTHER_TAGS.contains(tag) && !NOT_DRAWN_IN_PLACE.contains(tag) && !tag.starts_with("fe"))
        throw std::invalid_argument("art cannot hold <" + tag + ">");
    // Shapes are widened in DrawShape; groups merely pass the rim on to their contents.
    if (scope.rim && tag == "text")
        GrowIntoRim(attributes, scope);

    ArtElement used;
    if (tag == "use") {
        const std::string href = Take(attributes, "href");
        used = Require(ArtKind::Drawing, href.substr(href.starts_with('#') ? 1 : 0), *element.file);
        // Appended at the end, so the offset applies inside the element's other transforms.
        if (attributes.contains("x") || attributes.contains("y"))
            attributes["transform"] +=
                fmt::format(" translate({} {})", element.node.attribute("x").as_double(),
                            element.node.attribute("y").as_double());
    }
    const bool isGroup = tag == "use" || tag == "sprite" || tag == "symbol";
    out += StartTag(isGroup ? "g" : tag, attributes);
    if (used)
        DrawUsed(used, scope, out);
    // The base comes first, so the sprite's own children lie over it. No zoom is applied, because
    // both are drawn in this sprite's coordinates.
    if (tag == "sprite" && element.node.attribute("from"))
        Draw(SpriteFrame::Of(element, m_library).base, scope, out);
    DrawChildren(element, scope, out);
    out += "</" + (isGroup ? "g" : tag) + ">";
}

void SvgExpander::DrawUsed(ArtElement used, const Scope& scope, std::string& out) {
    if (std::string_view(used.node.name()) != "sprite")
        return Draw(used, scope, out);
    // A used sprite appears at its size, not in the units of its view: a 50 by 50 view with size
    // 100 100 is drawn at zoom 2. Scale and rim follow as in DrawPlaced.
    const double zoom = SpriteFrame::Of(used, m_library).Zoom();
    Scope inner = scope;
    inner.scale *= zoom;
    if (inner.rim)
        inner.rim->width /= zoom;
    out += fmt::format(R"svg(<g transform="scale({})">)svg", zoom);
    Draw(used, inner, out);
    out += "</g>";
}

void SvgExpander::DrawShape(ArtElement element, Attributes attributes, const Scope& scope, std::string& out) {
    const std::string_view tag = element.node.name();
    const std::string overlay = Take(attributes, "overlay");
    if (scope.rim)
        GrowIntoRim(attributes, scope);
    // In a rim copy the outline is enough: children are clipped to the shape and the overlay fills
    // the same area, so neither could show outside it.
    if (scope.rim || (overlay.empty() && !element.node.first_child())) {
        out += EmptyTag(tag, attributes);
        return;
    }

    Attributes whole;
    // Moved to the surrounding group so that they act once. A transform left on the shape would be
    // missed by its children, and opacity would apply to each layer separately.
    for (std::string_view name : WHOLE_SHAPE)
        whole.insert(attributes.extract(std::string(name)));
    out += StartTag("g", whole);
    // The layers are the fill, the clipped children, then the overlay with the stroke. Drawing the
    // stroke last keeps the children from covering its inner half.
    Attributes filling = attributes;
    filling["stroke"] = "none";
    out += EmptyTag(tag, filling);
    if (element.node.first_child()) {
        Scope inside = scope;
        inside.isStroked = false;
        const std::string clip = Define("<clipPath>" + EmptyTag(tag, filling) + "</clipPath>");
        out += StartTag("g", {{"clip-path", clip}, {"stroke", "none"}});
        DrawChildren(element, inside, out);
        out += "</g>";
    }
    // This last copy carries the stroke; without an overlay its fill is "none", so that it does
    // not hide the children.
    attributes["fill"] = overlay.empty() ? "none" : overlay;
    out += EmptyTag(tag, attributes) + "</g>";
}

// A stroke is centred on the edge, so only half of it lies outside, hence twice the rim. A stroke
// of 4 with a rim of 3 becomes 10: 5 outside, which is 2 + 3. Unfilled shapes stay open in the rim
// copy as well.
void SvgExpander::GrowIntoRim(Attributes& attributes, const Scope& scope) {
    const double ownWidth = scope.isStroked ? scope.strokeWidth : 0;
    attributes["fill"] = scope.isFilled ? scope.rim->colour : "none";
    attributes["stroke"] = scope.rim->colour;
    attributes["stroke-width"] = fmt::format("{:.4}", ownWidth + 2 * scope.rim->width);
}

std::string SvgExpander::Paint(const std::string& value, const ArtFile& file, const Scope& scope) {
    if (value.starts_with("url(#") && value.ends_with(')')) {
        std::string markup;
        // Drops the five characters "url(#" and the closing bracket: "url(#glow)" gives "glow".
        const ArtElement definition = Require(ArtKind::Drawing, value.substr(5, value.size() - 6), file);
        // The definition starts without the rim or stroke state of its user, but keeps the depth
        // so that circular references are caught.
        Draw(definition, Scope{scope.palette, scope.scale, scope.depth}, markup);
        return Define(markup);
    }
    if (value.starts_with("down(") || value.starts_with("right(") || value.starts_with("radial("))
        return Gradient(value, file, scope);
    return scope.palette.Resolve(value, file);
}

std::string SvgExpander::Gradient(const std::string& value, const ArtFile& file, const Scope& scope) {
    // The first word is the kind and the rest are colours, spread evenly: three of them get
    // offsets 0, 0.5 and 1. At least two are required, which also keeps the divisor below from
    // being zero.
    const std::vector<std::string> words = Split(value, "(), ");
    if (words.size() < 3)
        throw std::invalid_argument("a gradient needs two colours");
    std::string stops;
    for (size_t index = 1; index < words.size(); ++index) {
        stops += fmt::format(R"(<stop offset="{:.3}" stop-color="{}"/>)",
                             (index - 1.0) / (words.size() - 2.0), scope.palette.Resolve(words[index], file));
    }
    if (words[0] == "radial")
        return Define("<radialGradient>" + stops + "</radialGradient>");
    // An SVG linear gradient runs from left to right unless told otherwise, so "right" needs no
    // attributes.
    const std::string direction = words[0] == "down" ? R"( x2="0" y2="1")" : "";
    return Define("<linearGradient" + direction + ">" + stops + "</linearGradient>");
}

ArtElement SvgExpander::Require(ArtKind kind, const std::string& id, const ArtFile& file) const {
    const ArtElement found = m_library.Find(kind, id, file);
    if (!found)
        throw std::invalid_argument((kind == ArtKind::Class ? "no class is named " : "nothing has the id ") +
                                    id);
    return found;
}

std::string SvgExpander::Define(const std::string& markup) {
    // The number is the count of definitions before this one, so the first is d0. Equal markup
    // finds its old entry and shares the id.
    const auto [entry, isNew] = m_definitionNumbers.emplace(markup, m_definitionNumbers.size());
    if (isNew) {
        // The id goes right after the tag name: "<clipPath>" becomes "<clipPath id="d0">". The
        // markup is the key without its id, so that equal definitions can match.
        const size_t nameEnd = markup.find_first_of(" />");
        m_definitions += std::string(markup).insert(nameEnd, fmt::format(R"( id="d{}")", entry->second));
    }
    return fmt::format("url(#d{})", entry->second);
}

} // namespace Tavrelo::Bake
