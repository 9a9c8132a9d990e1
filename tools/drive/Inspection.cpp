/*
 * Walks the tree of nodes below a page and notes texts and buttons that a player would see broken.
 * The layout is settled first, then each visible node is measured in canvas or screen units and
 * its text is searched for keys and placeholders. Findings pass through one filter for duplicates,
 * which lasts as long as the Inspection, so a flaw met again on a later page is not listed twice.
 */
#include "drive/Inspection.h"

#include "engine/core/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"

#include <glm/geometric.hpp>

#include <regex>

namespace Tavrelo::Drive {

namespace {

// In canvas units: pictures and boxes have a little empty margin.
constexpr float HARMLESS_OVERHANG = 16;

// A hidden node hides its whole subtree from InspectTree. A determinant of zero means that the
// node is scaled flat and draws nothing.
bool IsHidden(const Node& node) {
    const Canvas* canvas = node.Get<Canvas>();
    const CanvasGroup* group = node.Get<CanvasGroup>();
    return !node.ActiveInScene() || (canvas && !canvas->Enabled()) || (group && group->Alpha() == 0) ||
           node.WorldTransform().Determinant() == 0;
}

// A dimmer may be as large as it likes.
bool LeavesScreen(const Node& node) {
    // The margin is turned from canvas units into screen units: at a scale of 2 it is 32.
    const Vec2 margin(HARMLESS_OVERHANG * Screen::CanvasScale());
    const Rect screen = Rect::FromCorners(-margin, Screen::Size() + margin);
    const Rect area = Screen::RectOf(node);
    const bool isInside = screen.Contains(area.Min()) && screen.Contains(area.Min() + area.Size());
    return !isInside && !area.Contains(screen.Center());
}

// The length of the y axis holds the scales of all parents, so a label fitted at 40 and drawn at
// half size counts as 20.
float DrawnSize(Text& label) {
    const float scale = glm::length(label.GetNode().WorldTransform().yAxis);
    return label.FittedSize() * scale * Screen::CANVAS_UNITS_PER_WORLD_UNIT;
}

bool ShowsKey(const std::string& text) {
    // Two or more words joined by dots, standing between spaces, tags or the text's ends:
    // "shop.title" matches, while "3.5" and "e.g." do not.
    static const std::regex key(R"((^|[\s>])[A-Za-z]\w+\.[A-Za-z]\w+(\.\w+)*($|[\s<]))");
    return std::regex_search(text, key);
}

bool ShowsPlaceholder(const std::string& text) {
    // Matches "{}", "{0}" and "{count:02}", but not "{two words}".
    static const std::regex placeholder(R"(\{\w*(:[^}]*)?\})");
    return std::regex_search(text, placeholder);
}

} // namespace

void Inspection::Inspect(const Node& page, std::string_view place) {
    m_place = place;
    Layout::Flush();
    InspectTree(page, false);
}

void Inspection::InspectTree(const Node& node, bool isClipped) {
    if (IsHidden(node)) {
        return;
    }
    Text* label = node.Get<Text>();
    const bool hasText = label && label->Enabled() && label->Alpha() > 0 && !label->GetText().empty();
    if (hasText) {
        InspectLabel(*label);
    }
    // What lies in a list is scrolled into view.
    if (!isClipped && (hasText || node.Get<Button>()) && LeavesScreen(node)) {
        Note(node, "is off the screen");
    }
    for (const Node* child : node.ChildSpan()) {
        // Below a mask only the check against the screen is dropped; labels are still inspected.
        InspectTree(*child, isClipped || node.Get<RectMask>());
    }
}

void Inspection::InspectLabel(Text& label) {
    const Node& node = label.GetNode();
    const std::string box = fmt::format(" {:.0f}x{:.0f}", node.Width(), node.Height());
    if (label.Overflows()) {
        // Rounded before comparing, so 25.5 passes and 25.4 is noted. A label that overflows is
        // not judged by size as well.
        Note(node, "overflows", box);
    } else if (const float size = DrawnSize(label); std::round(size) < SMALLEST_LEGIBLE_SIZE) {
        Note(node, "is too small", fmt::format(", size {:.0f} of {} in{}", size, label.FontSize(), box));
    }
    if (label.LacksGlyph()) {
        Note(node, "lacks a glyph");
    }
    if (ShowsKey(label.GetText())) {
        Note(node, "shows a key");
    }
    if (ShowsPlaceholder(label.GetText())) {
        Note(node, "shows a placeholder");
    }
}

void Inspection::Note(const Node& node, std::string_view flaw, std::string_view measures) {
    const Text* label = node.Get<Text>();
    const std::string text = label ? ReplaceAll(label->GetText(), "\n", "\\n") : "";
    const std::string path = ReplaceAll(node.Path(), "(Clone)", "");
    // The rows of a list differ only in their paths.
    if (m_noted.insert(fmt::format("{} {} {}", flaw, label ? node.Name() : path, text)).second) {
        m_flaws.push_back(fmt::format("{}: \"{}\" {}{}: {}", m_place, text, flaw, measures, path));
    }
}

} // namespace Tavrelo::Drive
