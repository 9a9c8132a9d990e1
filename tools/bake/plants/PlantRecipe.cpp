/*
 * Turns a recipe node into art text for a given stage. A figure starts as a filtered copy of the
 * node's children, in which shorthand tags become plain shapes, groups and references to library
 * parts; the stage then decides what is wrapped around it. Faces, finery and auras are put
 * together from references alone. The recipe's own tree is never changed, so several stages can be
 * made from it.
 */
#include "bake/plants/PlantRecipe.h"

#include "bake/Problems.h"
#include "bake/Support.h"

#include <fmt/format.h>

#include <set>
#include <sstream>

namespace Tavrelo::Bake {

namespace {

// Used when the recipe's young attribute has no second number.
constexpr double YOUNG_SCALE = 0.62;
// Babies are plump, have large faces, and sit a little up in their cradles.
constexpr double YOUNG_PLUMPNESS = 1.08;
constexpr double YOUNG_FACE_GROWTH = 1.12;
constexpr double CRADLE_LIFT = 13;

// Orders 1 to 12 get the common aura, 13 to 18 the rare one, and 19 onwards the epic one.
constexpr int LAST_COMMON_ORDER = 12;
constexpr int LAST_RARE_ORDER = 18;

const std::set<std::string_view> PLANT_SHAPES = {"path", "rect", "circle", "ellipse", "polygon"};
// A group whose set lacks the wanted stage is dropped with everything in it. Tags that are neither
// here, nor a shape, nor a stalk are taken as names of parts.
const std::map<std::string_view, std::set<PlantStage>> STAGES_OF_GROUP = {
    {"g", {PlantStage::Young, PlantStage::Grown, PlantStage::Super}},
    {"young", {PlantStage::Young}},
    {"grown", {PlantStage::Grown, PlantStage::Super}},
    {"plain", {PlantStage::Young, PlantStage::Grown}},
    {"super", {PlantStage::Super}},
};

std::string HrefOf(ArtElement part) {
    return fmt::format("#{}/{}", part.file->bundle, part.node.attribute("id").value());
}

// The first colour that a part is painted with.
std::string MainColourOf(ArtElement part, const ArtLibrary& art) {
    // Looks at the part itself first, then at its descendants.
    const auto firstWith = [&](const char* attribute) {
        const auto has = [&](pugi::xml_node node) { return !node.attribute(attribute).empty(); };
        return has(part.node) ? part.node : part.node.find_node(has);
    };
    const pugi::xml_node node = firstWith("fill");
    // A reference is followed only if no fill was found in the part. The first character of the
    // href, its #, is not part of the name to look up.
    if (const std::string href = firstWith("href").attribute("href").value(); !node && !href.empty()) {
        if (const ArtElement used = art.Find(ArtKind::Drawing, href.substr(1), *part.file))
            return MainColourOf(used, art);
    }
    const bool isHollow = std::string_view(node.attribute("fill").value()) == "none";
    const std::string colour = node.attribute(isHollow ? "stroke" : "fill").value();
    // Cuts off a modifier after the colour's name: "leaf+2" gives "leaf". Without one the whole
    // string stays.
    return colour.substr(0, colour.find_first_of("+-/"));
}

void SetDefault(pugi::xml_node node, const char* attribute, const char* value) {
    if (!node.attribute(attribute))
        node.append_attribute(attribute) = value;
}

// A class given in the recipe wins. Otherwise a shape with no fill becomes a thin line, and a
// filled one becomes solid unless it has a stroke or lies inside another shape.
void SpellOutShape(pugi::xml_node shape, bool isInShape) {
    if (shape.attribute("class"))
        return;
    if (!shape.attribute("fill"))
        shape.append_attribute("class") = "line thin";
    else if (!isInShape && !shape.attribute("stroke"))
        shape.append_attribute("class") = "solid";
}

void SpellOutStalk(pugi::xml_node stalk) {
    stalk.set_name("path");
    SetDefault(stalk, "stroke", "leaf");
    SetDefault(stalk, "width", "12");
    SetDefault(stalk, "rim", "6");
    SetDefault(stalk, "fill", "none");
    // Renamed last, so that both a given width and the default one end up as the stroke's width.
    stalk.attribute("width").set_name("stroke-width");
}

} // namespace

PlantRecipe::PlantRecipe(ArtElement plant, int order, const ArtLibrary& art)
    : m_plant(plant), m_order(order), m_art(art) {}

std::string PlantRecipe::ResourceId() const {
    return fmt::format("plant_{}_{:02}", OfWorld("world"), ResourceOrder());
}

// A missing or unreadable level reads as 0, which the composer rejects; the number below works
// alike.
int PlantRecipe::WorldLevel() const {
    return m_plant.node.parent().attribute("level").as_int();
}

int PlantRecipe::ResourceOrder() const {
    return m_plant.node.attribute("number").as_int();
}

std::string PlantRecipe::Figure(PlantStage stage) const {
    const std::string drawing = Drawing(stage);
    if (stage == PlantStage::Young) {
        // A point x y of the drawing lands at (x + shift) * scale * plumpness, (y + drop) * scale
        // - lift. PlaceOfFace repeats this sum, so the two must change together. The cradle stands
        // outside the group and is neither shrunk nor raised.
        const auto [drop, scale, shift] = ReadYouth();
        return fmt::format(R"(<g at="{} {}" scale="{} {}">{}</g>{})", shift * scale * YOUNG_PLUMPNESS,
                           drop * scale - CRADLE_LIFT, scale * YOUNG_PLUMPNESS, scale, drawing,
                           Use(m_plant.node.attribute("cradle").as_string(OfWorld("cradle").c_str())));
    }
    // The swap encloses the drawing alone, so the finery behind and in front of it keeps its own
    // colours.
    if (stage == PlantStage::Super) {
        return fmt::format(R"(<g rim="6 light">{}<g swap="{}">{}</g>{}</g>)", Finery("behind"),
                           m_plant.node.attribute("super").value(), drawing, Finery("wears"));
    }
    return drawing;
}

std::string PlantRecipe::Face(PlantStage stage, PlantMood mood) const {
    std::string eyes = m_plant.node.attribute("eyes").as_string("round");
    std::string mouth = m_plant.node.attribute("mouth").as_string("smile");
    // Taken before the stage and the mood change the mouth, so mouth="none" holds for all of them.
    const bool hasMouth = mouth != "none";
    // A stage's own attribute falls back to the general one, and that to the default. Moods other
    // than the smile then replace eyes and mouth alike.
    if (stage == PlantStage::Young)
        mouth = m_plant.node.attribute("youngMouth").as_string(mouth.c_str());
    if (stage == PlantStage::Super) {
        eyes = m_plant.node.attribute("superEyes").as_string(eyes.c_str());
        mouth = m_plant.node.attribute("superMouth").as_string(mouth.c_str());
    }
    if (mood != PlantMood::Smile)
        eyes = mouth = mood == PlantMood::Happy ? "happy" : "surprised";
    return Use("eyes_" + eyes) + (hasMouth ? Use("mouth_" + mouth) : "");
}

FacePlace PlantRecipe::PlaceOfFace(PlantStage stage) const {
    const std::vector<double> numbers = NumbersOf("face");
    if (numbers.size() != 3)
        throw SourceError(Where(), "a plant needs face=\"x y scale\"");
    const FacePlace grown{numbers[0], numbers[1], numbers[2]};
    if (stage != PlantStage::Young)
        return grown;
    const auto [drop, scale, shift] = ReadYouth();
    // With the default scale and no drop or shift, a face at 0 -100 with scale 1 moves to 0 -75
    // with scale about 0.69: -100 * 0.62 - 13, and 0.62 * 1.12.
    return {(grown.x + shift) * scale * YOUNG_PLUMPNESS, (grown.y + drop) * scale - CRADLE_LIFT,
            grown.scale * scale * YOUNG_FACE_GROWTH};
}

// Each place is x, y, scale and degrees, and commas separate copies: a common plant shows its
// world's motif once, the others three times.
std::string PlantRecipe::Aura() const {
    if (m_order <= LAST_COMMON_ORDER)
        return Use("aura_common") + Use(OfWorld("motif"), R"(at="118 -112 .42 14")");
    return Use(m_order <= LAST_RARE_ORDER ? "aura_rare" : "aura_epic") +
           Use(OfWorld("motif"), R"(at="120 -114 .46 14, -126 -62 .32 -16, 130 56 .28 20")");
}

PlantRecipe::Youth PlantRecipe::ReadYouth() const {
    const std::vector<double> numbers = NumbersOf("young");
    const auto given = [&](size_t index, double otherwise) {
        return index < numbers.size() ? numbers[index] : otherwise;
    };
    // The numbers come as drop, scale, shift, and may stop early: young="40" gives 40, 0.62 and 0.
    return {given(0, 0), given(1, YOUNG_SCALE), given(2, 0)};
}

std::vector<double> PlantRecipe::NumbersOf(const char* attribute) const {
    // Adds the plant's place to a parsing error, which by itself does not say where the text came
    // from.
    try {
        return Numbers(m_plant.node.attribute(attribute).value());
    } catch (const std::invalid_argument& error) {
        throw SourceError(Where(), error.what());
    }
}

std::string PlantRecipe::OfWorld(const char* attribute) const {
    return m_plant.node.parent().attribute(attribute).value();
}

std::string PlantRecipe::Drawing(PlantStage stage) const {
    pugi::xml_document drawing;
    // Copies into a fresh document under a new g, so the plant's own attributes, such as face or
    // eyes, stay out of the art.
    SpellOut(m_plant.node, drawing.append_child("g"), stage, false);
    std::ostringstream text;
    drawing.print(text, "", pugi::format_raw);
    return text.str();
}

void PlantRecipe::SpellOut(pugi::xml_node source, pugi::xml_node target, PlantStage stage,
                           bool isInShape) const {
    for (pugi::xml_node child : source.children()) {
        const std::string_view tag = child.name();
        const auto group = STAGES_OF_GROUP.find(tag);
        const bool isGroup = group != STAGES_OF_GROUP.end();
        if (isGroup && !group->second.contains(stage))
            continue;
        // Stage groups such as "young" have done their work once chosen, and go on as a plain g.
        pugi::xml_node copy = target.append_child(isGroup ? "g" : child.name());
        for (pugi::xml_attribute attribute : child.attributes())
            copy.append_copy(attribute);

        const bool isShape = PLANT_SHAPES.contains(tag);
        if (isShape)
            SpellOutShape(copy, isInShape);
        else if (tag == "stalk")
            SpellOutStalk(copy);
        else if (!isGroup)
            SpellOutPart(child, copy);
        // Once inside a shape, the flag stays set for all deeper levels.
        SpellOut(child, copy, stage, isInShape || isShape);
    }
}

void PlantRecipe::SpellOutPart(pugi::xml_node source, pugi::xml_node target) const {
    const ArtElement part = FindPart(source.name(), source);
    target.set_name("use");
    target.append_attribute("href") = HrefOf(part).c_str();
    if (pugi::xml_attribute fill = target.attribute("fill")) {
        // A fill on a part means "repaint its main colour". If that colour is "leaf", fill="sun"
        // swap="a=b" becomes swap="leaf=sun a=b". The old swap goes first, since the fill
        // attribute is renamed to swap and there must not be two.
        const std::string swap = fmt::format("{}={} {}", MainColourOf(part, m_art), fill.value(),
                                             source.attribute("swap").value());
        target.remove_attribute("swap");
        fill.set_name("swap");
        fill = swap.c_str();
    }
}

std::string PlantRecipe::Finery(const char* attribute) const {
    std::string art;
    // Pieces are separated by semicolons. "bow:red 10 -40 .5" becomes a use of bow with at="10 -40
    // .5" and a swap of its main colour for red.
    for (const std::string& piece : Split(m_plant.node.attribute(attribute).value(), ";")) {
        const std::vector<std::string> words = Split(piece);
        if (words.size() < 3)
            throw SourceError(Where(), "expected part[:colour] x y [scale [degrees]] in " + piece);
        const std::vector<std::string> name = Split(words[0], ":");
        std::string attributes = fmt::format(R"(at="{}")", fmt::join(words.begin() + 1, words.end(), " "));
        if (name.size() > 1) {
            const std::string mainColour = MainColourOf(FindPart(name[0], m_plant.node), m_art);
            attributes += fmt::format(R"( swap="{}={}")", mainColour, name[1]);
        }
        art += Use(name[0], attributes);
    }
    return art;
}

std::string PlantRecipe::Use(const std::string& part, const std::string& attributes) const {
    return fmt::format(R"(<use href="{}" {}/>)", HrefOf(FindPart(part, m_plant.node)), attributes);
}

ArtElement PlantRecipe::FindPart(const std::string& part, pugi::xml_node asker) const {
    // The plants' own parts come first, so one of them hides a library drawing of the same name.
    for (const char* bundle : {"plant_parts/", "library/"}) {
        if (const ArtElement found = m_art.Find(ArtKind::Drawing, bundle + part, *m_plant.file))
            return found;
    }
    // The error points at the node that asked, which for a part inside the drawing is more exact
    // than the plant.
    throw SourceError(m_plant.file->source.Where(asker), "no part of a plant is named " + part);
}

} // namespace Tavrelo::Bake
