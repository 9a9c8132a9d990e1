#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

// The colours in which texts mark amounts, written in the markup of styled text.
namespace Tavrelo::Framework::RichText {

// What the player lacks is orange, what is enough green.
inline constexpr std::string_view SHORT_COLOR = "#e17032";
inline constexpr std::string_view ENOUGH_COLOR = "#8dd342";

template <typename Value>
std::string Colored(std::string_view color, const Value& value) {
    return fmt::format("<color={}>{}</color>", color, value);
}

template <typename Value>
std::string Short(const Value& value) {
    return Colored(SHORT_COLOR, value);
}

// "held/needed", with what is held in the colour of whether it is enough.
template <typename Held, typename Needed>
std::string Progress(const Held& held, const Needed& needed, bool isEnough) {
    return fmt::format("{}/{}", Colored(isEnough ? ENOUGH_COLOR : SHORT_COLOR, held), needed);
}

} // namespace Tavrelo::Framework::RichText
