#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Strings.h"

#include <optional>
#include <stdexcept>

// Members of enumerations by name, without regard to case.
namespace Tavrelo::Framework::EnumExtension {

// The member's name, or none for a value that is no member.
template <NamedEnum E>
std::optional<std::string> ToNameString(E value) {
    const std::string* name = TableOf<E>().NameOf(ToInt(value));
    return name ? std::optional(*name) : std::nullopt;
}

template <NamedEnum E>
std::optional<E> TryParse(std::string_view text) {
    for (const EnumTable::Member& member : TableOf<E>().Members()) {
        if (ToLower(member.name) == ToLower(text)) {
            return static_cast<E>(member.value);
        }
    }
    return std::nullopt;
}

template <NamedEnum E>
bool IsDefined(std::string_view text, bool ignoreCase) {
    return (ignoreCase ? TryParse<E>(text) : ParseEnum<E>(text)).has_value();
}

// Throws for a text that names no member.
template <NamedEnum E>
E ToEnum(std::string_view text) {
    const std::optional<E> member = TryParse<E>(text);
    if (!member) {
        throw std::invalid_argument(fmt::format("\"{}\" is no member of the enumeration", text));
    }
    return *member;
}

template <NamedEnum E>
E ToEnum(std::string_view text, E fallback) {
    return TryParse<E>(text).value_or(fallback);
}

} // namespace Tavrelo::Framework::EnumExtension
