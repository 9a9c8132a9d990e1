/*
 * Turns the colour expressions of art files into rgba() strings. Resolve reads an expression
 * through Read, which finds the base colour by swap, hex digits or name and then applies the shade
 * and the opacity; fading comes last. WithSwaps leaves its palette as it is and returns a changed
 * copy, so swaps can be nested.
 */
#include "bake/art/Palette.h"

#include "bake/Support.h"
#include "bake/art/ArtLibrary.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Tavrelo::Bake {

Palette Palette::WithSwaps(const std::string& swaps, const ArtFile& file) const {
    Palette inner = *this;
    for (const std::string& swap : Split(swaps, " ,")) {
        const std::vector<std::string> sides = Split(swap, "=");
        if (sides.size() != 2)
            throw std::invalid_argument("expected old=new in the swap " + swap);
        // Tested as a whole, before the right side could be looked up as a colour called "faded".
        if (swap == "*=faded")
            inner.m_isFaded = true;
        else
            inner.m_swaps.emplace_back(sides[0], Read(sides[1], file));
    }
    return inner;
}

std::string Palette::Resolve(const std::string& colour, const ArtFile& file) const {
    // These pass through untouched, by swaps and fading alike.
    if (colour == "none" || colour == "currentColor" || colour == "transparent" || colour.starts_with("rgb"))
        return colour;
    Colour value = Read(colour, file);
    if (m_isFaded) {
        const double grey = 0.3 * value.red + 0.59 * value.green + 0.11 * value.blue;
        // Pure red has a grey of 76.5 and comes out as 81, 75, 70; black becomes 12, 8, 6.
        value = {grey * 0.9 + 12, grey * 0.88 + 8, grey * 0.84 + 6, value.alpha};
    }
    return fmt::format("rgba({},{},{},{:.3})", std::lround(value.red), std::lround(value.green),
                       std::lround(value.blue), value.alpha);
}

Palette::Colour Palette::Read(const std::string& colour, const ArtFile& file) const {
    // A missing part moves its mark to the end. "leaf-20/50" is "leaf", mixed 20 percent towards
    // the dark tone, at half its opacity.
    const size_t slash = std::min(colour.find('/'), colour.size());
    const size_t sign = std::min(colour.find_first_of("+-"), slash);
    Colour value = ReadBase(colour.substr(0, sign), file);
    if (sign < slash) {
        // Shadows lean towards a warm plum, which keeps dark tones from turning muddy.
        const Colour towards = colour[sign] == '+' ? Colour{255, 255, 255} : Colour{42, 16, 24};
        value = Mixed(value, towards, Number(colour.substr(sign + 1, slash - sign - 1)) / 100);
    }
    if (slash < colour.size())
        value.alpha *= Number(colour.substr(slash + 1)) / 100;
    return value;
}

Palette::Colour Palette::ReadBase(const std::string& name, const ArtFile& file) const {
    // Backwards, so the newest swap wins, even when an older one names the colour exactly and the
    // newer is "*". The result is not swapped again.
    for (auto swap = m_swaps.rbegin(); swap != m_swaps.rend(); ++swap) {
        if (swap->first == name || swap->first == "*")
            return swap->second;
    }
    if (name.starts_with('#'))
        return ReadHex(name);
    const ArtElement named = m_library->Find(ArtKind::Colour, name, file);
    if (!named)
        throw std::invalid_argument("no colour is named " + name);
    return ReadHex(named.node.attribute("value").value());
}

Palette::Colour Palette::ReadHex(const std::string& hex) {
    const bool hasLength = hex.size() == 4 || hex.size() == 7 || hex.size() == 9;
    if (!hasLength || hex.find_first_not_of("0123456789abcdefABCDEF", 1) != hex.npos)
        throw std::invalid_argument(hex + " is not a colour");
    const auto channel = [&](size_t index) -> double {
        // The short form doubles each digit, so "#f80" reads as ff, 88, 00.
        const std::string digits =
            hex.size() == 4 ? std::string(2, hex[1 + index]) : hex.substr(1 + 2 * index, 2);
        return std::stoi(digits, nullptr, 16);
    };
    return {channel(0), channel(1), channel(2), hex.size() == 9 ? channel(3) / 255 : 1};
}

Palette::Colour Palette::Mixed(Colour from, Colour to, double share) {
    // The opacity stays that of the first colour, so shading does not change it.
    return {std::lerp(from.red, to.red, share), std::lerp(from.green, to.green, share),
            std::lerp(from.blue, to.blue, share), from.alpha};
}

} // namespace Tavrelo::Bake
