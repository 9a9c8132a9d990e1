/*
 * Turns the text of a colour into its parts. After a # the digits are read as hexadecimal, and
 * other text is looked up among the names without regard to case; what fits neither gives none.
 */
#include "engine/core/Color.h"

#include "engine/core/Strings.h"

#include <array>
#include <charconv>
#include <map>

namespace Tavrelo {
namespace {

std::optional<Color> ParseHexDigits(std::string_view digits) {
    // Three or four digits are one for each part, six or eight are two. Five count as pairs, so
    // the check below refuses them.
    const size_t width = digits.size() <= 4 ? 1 : 2;
    if (digits.size() != 3 * width && digits.size() != 4 * width) {
        return std::nullopt;
    }
    std::array<unsigned, 4> bytes{255, 255, 255, 255};
    for (size_t i = 0; i * width < digits.size(); ++i) {
        const char* begin = digits.data() + i * width;
        // Stopping early means a character that is no hexadecimal digit.
        if (std::from_chars(begin, begin + width, bytes[i], 16).ptr != begin + width) {
            return std::nullopt;
        }
        // Doubles a single digit: a is 10, and 10 * 17 is 170, or aa.
        bytes[i] *= width == 1 ? 17 : 1;
    }
    return Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

} // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.starts_with('#')) {
        return ParseHexDigits(text.substr(1));
    }
    static const std::map<std::string, std::uint32_t> named{
        {"aqua", 0x00ffff},  {"black", 0x000000},   {"blue", 0x0000ff},    {"brown", 0xa52a2a},
        {"cyan", 0x00ffff},  {"fuchsia", 0xff00ff}, {"gray", 0x808080},    {"green", 0x008000},
        {"grey", 0x808080},  {"lime", 0x00ff00},    {"magenta", 0xff00ff}, {"maroon", 0x800000},
        {"navy", 0x000080},  {"olive", 0x808000},   {"orange", 0xffa500},  {"purple", 0x800080},
        {"red", 0xff0000},   {"silver", 0xc0c0c0},  {"teal", 0x008080},    {"white", 0xffffff},
        {"yellow", 0xffff00}};
    const auto found = named.find(ToLower(text));
    return found == named.end() ? std::nullopt : std::optional(FromRgb(found->second));
}

} // namespace Tavrelo
