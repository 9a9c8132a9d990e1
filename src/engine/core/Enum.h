/*
 * Lets enumerations be printed, parsed and listed by name. The declaring macros keep the member
 * list as text behind an EnumDeclaration function, which is picked by the type of its argument.
 * TableOf parses that text into one EnumTable per enumeration on first use, and the helpers that
 * deal in names read that table. The bit operators and HasFlag work on the plain integers and need
 * no table.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

// Declares an enumeration whose members know their names: LUMFERN_ENUM(Stage, Seed, Young = 4, Grown);
// Values must be plain decimal or hexadecimal numbers.
#define LUMFERN_ENUM(Name, ...) LUMFERN_ENUM_WITH(inline, Name, __VA_ARGS__)
// The same inside a class.
#define LUMFERN_NESTED_ENUM(Name, ...) LUMFERN_ENUM_WITH(friend, Name, __VA_ARGS__)
// The enumeration is first declared without members, because EnumDeclaration needs the type for
// its parameter. The members become text that is parsed at run time, where an expression or
// another constant's name would not be evaluated. Inside a class the function has to be a friend,
// so that a call finds it through its argument and not as a method.
#define LUMFERN_ENUM_WITH(specifier, Name, ...)                                                              \
    enum class Name : int;                                                                                   \
    [[maybe_unused]] specifier constexpr const char* EnumDeclaration(Name) {                                 \
        return #__VA_ARGS__;                                                                                 \
    }                                                                                                        \
    enum class Name : int { __VA_ARGS__ }

// Gives an enumeration of bits the operators | & ~ |= &=.
#define LUMFERN_FLAGS(Name)                                                                                  \
    constexpr Name operator|(Name a, Name b) {                                                               \
        return Name(::Tavrelo::ToInt(a) | ::Tavrelo::ToInt(b));                                              \
    }                                                                                                        \
    constexpr Name operator&(Name a, Name b) {                                                               \
        return Name(::Tavrelo::ToInt(a) & ::Tavrelo::ToInt(b));                                              \
    }                                                                                                        \
    constexpr Name operator~(Name a) {                                                                       \
        return Name(~::Tavrelo::ToInt(a));                                                                   \
    }                                                                                                        \
    constexpr Name& operator|=(Name& a, Name b) {                                                            \
        return a = a | b;                                                                                    \
    }                                                                                                        \
    constexpr Name& operator&=(Name& a, Name b) {                                                            \
        return a = a & b;                                                                                    \
    }                                                                                                        \
    static_assert(std::is_enum_v<Name>)

namespace Tavrelo {

// The names and values of one enumeration, in the order of its declaration.
class EnumTable {
public:
    struct Member {
        std::string name;
        int value;
    };

    explicit EnumTable(std::string_view declaration);

    const std::vector<Member>& Members() const { return m_members; }
    // Null when the value is no member.
    const std::string* NameOf(int value) const;
    // The name must match exactly, including case.
    std::optional<int> ValueOf(std::string_view name) const;

private:
    // Filled by the constructor only, so pointers from NameOf stay good as long as the table.
    std::vector<Member> m_members;
};

// Met by enumerations from the macros above; a plain enum has no EnumDeclaration and is turned
// away by the templates below at compile time.
template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
    EnumDeclaration(value);
};

template <typename E>
requires std::is_enum_v<E>
constexpr std::underlying_type_t<E> ToInt(E value) {
    return static_cast<std::underlying_type_t<E>>(value);
}

// True only if all bits of flag are set: flags 5 with flag 3 share just bit 1, which gives false.
// A flag of 0 is always contained.
template <typename E>
requires std::is_enum_v<E>
constexpr bool HasFlag(E flags, E flag) {
    return (ToInt(flags) & ToInt(flag)) == ToInt(flag);
}

template <NamedEnum E>
const EnumTable& TableOf() {
    // Built once, on the first call, and kept until the program ends. E{} only selects the
    // overload; its value is not used.
    static const EnumTable table(EnumDeclaration(E{}));
    return table;
}

// The member's name, or the number when the value is no member. Also callable as ToNameString from inside
// a class that has a ToString of its own.
template <NamedEnum E>
std::string ToNameString(E value) {
    const std::string* name = TableOf<E>().NameOf(ToInt(value));
    return name ? *name : std::to_string(ToInt(value));
}

template <NamedEnum E>
std::string ToString(E value) {
    return ToNameString(value);
}

// Takes a single member name; a number or a list of flags gives none.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const std::optional<int> value = TableOf<E>().ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

// A combination of flags is no member unless the declaration lists that very value.
template <NamedEnum E>
bool IsMember(E value) {
    return TableOf<E>().NameOf(ToInt(value)) != nullptr;
}

// In the order of declaration; a value declared under two names appears twice.
template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumTable::Member& member : TableOf<E>().Members()) {
        values.push_back(static_cast<E>(member.value));
    }
    return values;
}

} // namespace Tavrelo

// Inheriting the string formatter keeps its options, so "{:>8}" pads the name.
template <Tavrelo::NamedEnum E>
struct fmt::formatter<E> : fmt::formatter<std::string_view> {
    auto format(E value, auto& context) const {
        return fmt::formatter<std::string_view>::format(Tavrelo::ToNameString(value), context);
    }
};
