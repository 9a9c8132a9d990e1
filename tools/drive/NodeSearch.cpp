/*
 * Turns a scenario's path into live nodes of the current scene, and nodes back into text that can
 * be read or compared. FindNodes cuts the path at each ANY_DEPTH and hands the pieces in turn to
 * SearchStep, whose result is where the next piece starts looking. The order of that list is kept
 * throughout, so FindNode can simply take its front. Searches and tree descriptions pass over an
 * inactive node together with everything under it. Nothing is remembered between calls, so each
 * one sees the scene as it is then.
 */
#include "drive/NodeSearch.h"

#include "engine/core/Strings.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "framework/LocalizationService.h"
#include "framework/UIManager.h"
#include "ui/lists/CollectionViewCell.h"

#include <fnmatch.h>

namespace Tavrelo::Drive {

namespace {

constexpr std::string_view CLONE_ENDING = "(Clone)";
constexpr std::string_view ANY_DEPTH = "/**/";
constexpr std::string_view TEXT_PREFIX = "text:";
constexpr std::string_view KEY_PREFIX = "key:";
constexpr std::string_view ROW_PREFIX = "row:";

// The node must be the cell itself, while the label may sit anywhere in it. A label that is
// switched off does not count.
bool IsRowWithLabel(const Node& node, const std::string& pattern) {
    const auto reads = [&pattern](const Text* label) {
        return label->IsActiveAndEnabled() && TextMatches(label->GetText(), pattern);
    };
    return node.Get<Tavrelo::CollectionView::CollectionViewCell>() &&
           std::ranges::any_of(node.GetAllInChildren<Text>(), reads);
}

bool IsNamedBy(const Node& node, std::string_view step) {
    if (step.starts_with(ROW_PREFIX)) {
        return IsRowWithLabel(node, std::string(step.substr(ROW_PREFIX.size())));
    }
    if (step.starts_with(TEXT_PREFIX)) {
        const Text* label = node.Get<Text>();
        return label && TextMatches(label->GetText(), std::string(step.substr(TEXT_PREFIX.size())));
    }
    // The translation is compared exactly and not through TextMatches, so a * in it is only a
    // star.
    if (step.starts_with(KEY_PREFIX)) {
        const Text* label = node.Get<Text>();
        return label && label->GetText() == Localization::Tr(std::string(step.substr(KEY_PREFIX.size())));
    }
    std::string_view name = node.Name();
    if (name.ends_with(CLONE_ENDING)) {
        name.remove_suffix(CLONE_ENDING.size());
    }
    // A cheap test before the whole path is built. It lets too much through, such as a node
    // "Button" for the step "CloseButton", and the path comparison below settles those.
    if (!step.ends_with(name)) {
        return false;
    }
    // A node at home/List/Row(Clone) is compared as /home/List/Row. The steps "Row" and "List/Row"
    // fit its end; "/Row" does not, because a leading slash asks for the whole path.
    const std::string path = "/" + ReplaceAll(node.Path(), CLONE_ENDING, "");
    return step.starts_with('/') ? path == step : path.ends_with("/" + std::string(step));
}

// Lists a parent before its children and goes on below a match, so nested matches are found too.
// Ordinals count in this order.
void CollectNamed(Node& node, std::string_view step, std::vector<Node*>& found) {
    if (!node.ActiveInScene()) {
        return;
    }
    if (IsNamedBy(node, step)) {
        found.push_back(&node);
    }
    for (Node* child : node.ChildSpan()) {
        CollectNamed(*child, step, found);
    }
}

std::vector<Node*> SearchStep(const std::vector<Node*>& within, std::string_view step) {
    // In "Row[2]" the bracket is at 3 and the size is 6, so one character is parsed, the 2. If the
    // brackets hold no number, there is no ordinal and they are matched as part of the name.
    const size_t bracket = step.ends_with(']') ? step.rfind('[') : std::string_view::npos;
    const std::optional<int> ordinal = bracket == std::string_view::npos
                                           ? std::nullopt
                                           : ParseInt(step.substr(bracket + 1, step.size() - bracket - 2));
    std::vector<Node*> found;
    for (Node* top : within) {
        // The node searched from is a candidate itself, so a "text:" step also fits a label on the
        // very node that the step before it found.
        CollectNamed(*top, ordinal ? step.substr(0, bracket) : step, found);
    }
    if (!ordinal) {
        return found;
    }
    // Counts from 1 over the matches under all the tops together. Zero, or a number past the last
    // match, gives an empty list and not a failure.
    return *ordinal >= 1 && *ordinal <= std::ssize(found) ? std::vector{found[*ordinal - 1]}
                                                          : std::vector<Node*>();
}

std::string DescribeNode(const Node& node) {
    std::string line = node.Name();
    for (const Component* component : node.Components()) {
        line += fmt::format(" <{}>", Registry::ClassNameOf(*component));
    }
    if (const Image* image = node.Get<Image>(); image && image->GetSprite()) {
        line += " " + image->GetSprite().Name();
    }
    if (const Text* label = node.Get<Text>()) {
        // A line break in the label is written as two characters, so that the node keeps to one
        // line.
        line += fmt::format(" \"{}\"", ReplaceAll(label->GetText(), "\n", "\\n"));
    }
    const Vec2 centre = node.WorldRect().Center() * Screen::CANVAS_UNITS_PER_WORLD_UNIT;
    return fmt::format("{}  {:.0f}x{:.0f} at {:.0f} {:.0f}", line, node.Width(), node.Height(), centre.x,
                       centre.y);
}

void AppendTree(const Node& node, int depth, std::string& lines) {
    // If the node that DescribeTree was given is inactive, the description is empty.
    if (node.ActiveInScene()) {
        lines += std::string(depth * 2, ' ') + DescribeNode(node) + "\n";
        for (const Node* child : node.ChildSpan()) {
            AppendTree(*child, depth + 1, lines);
        }
    }
}

// A text is matched as it reads, without the zero-width spaces and word joiners that only tell where its
// lines may break.
std::string AsItReads(std::string_view text) {
    return ReplaceAll(ReplaceAll(text, "\u200B", ""), "\u2060", "");
}

} // namespace

std::vector<Node*> FindNodes(std::string_view path) {
    const std::string plainPath = ReplaceAll(path, CLONE_ENDING, "");
    const std::span<Node* const> roots = Scene::Current().Roots();
    // Going from the last root to the first puts matches in later roots ahead of those in earlier
    // ones.
    std::vector<Node*> found(roots.rbegin(), roots.rend());
    // This is a view into plainPath, so that string has to outlive the loop.
    for (std::string_view rest = plainPath;;) {
        const size_t gap = rest.find(ANY_DEPTH);
        found = SearchStep(found, rest.substr(0, gap));
        if (gap == std::string_view::npos) {
            return found;
        }
        rest.remove_prefix(gap + ANY_DEPTH.size());
    }
}

Node* FindNode(std::string_view path) {
    const std::vector<Node*> found = FindNodes(path);
    return found.empty() ? nullptr : found.front();
}

std::vector<std::string> TextsOf(const Node& node) {
    std::vector<std::string> texts;
    for (const Text* label : node.GetAllInChildren<Text>()) {
        if (label->IsActiveAndEnabled()) {
            texts.push_back(label->GetText());
        }
    }
    return texts;
}

bool TextMatches(const std::string& text, const std::string& pattern) {
    const std::string reads = AsItReads(text);
    const std::string wanted = AsItReads(pattern);
    // Without a * the pattern is plain text, so the ? in "Sure?" stands for itself. With one,
    // fnmatch treats ? and [ as special too, and since no flags are set "Step *" also fits "Step
    // 3/10".
    return reads == wanted || (Contains(wanted, "*") && fnmatch(wanted.c_str(), reads.c_str(), 0) == 0);
}

std::string DescribeTree(const Node& node) {
    std::string lines;
    AppendTree(node, 0, lines);
    return lines;
}

std::vector<Framework::UIType> PagesOverHome() {
    using Framework::UIType;
    std::vector<UIType> pages;
    for (const UIType type : EnumValues<UIType>()) {
        if (type != UIType::HomeCanvas && Framework::UIManager::Instance().GetOpenUI(type)) {
            pages.push_back(type);
        }
    }
    return pages;
}

} // namespace Tavrelo::Drive
