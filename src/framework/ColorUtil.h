/*
 * Small colour helpers; a random colour draws one byte from StaticRandom for each of red, green
 * and blue, so each channel can take any value from 0 to 255.
 */
#pragma once

#include "engine/core/Color.h"
#include "framework/StaticRandom.h"

#include <array>

namespace Tavrelo::Framework::ColorUtil {

inline Color RandomColor() {
    std::array<std::uint8_t, 3> bytes{};
    StaticRandom::NextBytes(bytes);
    return Color::FromBytes(bytes[0], bytes[1], bytes[2]);
}

// White when the text is no colour.
inline Color HexColor(std::string_view text) {
    return Color::Parse(text).value_or(Color::White());
}

inline Color ColorWithAlpha(Color color, float alpha) {
    return color.WithAlpha(alpha);
}

} // namespace Tavrelo::Framework::ColorUtil
