#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Tavrelo {
class Node;
class Text;
} // namespace Tavrelo

namespace Tavrelo::Drive {

// Gathers what would look broken to a player: a text that overflows, is too small to read, shows a key or a
// placeholder or lacks a glyph, and a text or button off the screen. Each flaw is noted once in a run.
class Inspection {
public:
    // In canvas units, as drawn.
    static constexpr float SMALLEST_LEGIBLE_SIZE = 26;

    // Goes over what is shown from this node down. The place names it and the screen's shape in the report.
    void Inspect(const Node& page, std::string_view place);
    // One line for each: the place, the flaw, the node's path and its text.
    const std::vector<std::string>& Flaws() const { return m_flaws; }

private:
    void InspectTree(const Node& node, bool isClipped);
    void InspectLabel(Text& label);
    void Note(const Node& node, std::string_view flaw, std::string_view measures = {});

    std::string m_place;
    std::set<std::string> m_noted;
    std::vector<std::string> m_flaws;
};

} // namespace Tavrelo::Drive
