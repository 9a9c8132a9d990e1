/*
 * Builds an enumeration's table from the text of its declaration and searches it by value or by
 * name.
 */
#include "engine/core/Enum.h"

#include "engine/core/Strings.h"

namespace Tavrelo {

EnumTable::EnumTable(std::string_view declaration) {
    int next = 0;
    for (const std::string& entry : Split(declaration, ',')) {
        const std::vector<std::string> sides = Split(entry, '=');
        if (sides.size() == 2) {
            // Base 0 also reads hexadecimal. Later members count on from here: "Seed, Young = 4,
            // Grown" gives 0, 4 and 5.
            next = static_cast<int>(std::stoll(sides[1], nullptr, 0));
        }
        // An empty name, as after a trailing comma, adds no member.
        if (std::string name = Trim(sides[0]); !name.empty()) {
            m_members.push_back({std::move(name), next++});
        }
    }
}

const std::string* EnumTable::NameOf(int value) const {
    // Most enumerations count from zero, so the value is usually the position.
    if (value >= 0 && value < std::ssize(m_members) && m_members[value].value == value) {
        return &m_members[value].name;
    }
    // When members share a value, this search finds the first declared.
    const auto found = std::ranges::find(m_members, value, &Member::value);
    return found == m_members.end() ? nullptr : &found->name;
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
    const auto found = std::ranges::find(m_members, name, &Member::name);
    return found == m_members.end() ? std::nullopt : std::optional(found->value);
}

} // namespace Tavrelo
