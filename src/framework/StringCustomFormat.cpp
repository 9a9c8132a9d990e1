/*
 * Fills numbered placeholders in a text. Format copies plain characters and hands the inside of
 * each pair of braces to FillPlaceholder, which picks the argument and, if a format follows the
 * colon, lets FormatNumber shape it. One placeholder that cannot be filled makes Format return the
 * whole text as it came.
 */
#include "framework/StringCustomFormat.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace Tavrelo::Localization::StringCustomFormat {
namespace {

// A picture such as "0.00", "00" or "0.##".
std::string FormatByPicture(double number, std::string_view picture) {
    const size_t point = std::min(picture.find('.'), picture.size());
    const std::string_view fraction = picture.substr(std::min(point + 1, picture.size()));
    std::string text = FormatFixed(number, static_cast<int>(fraction.size()));
    // Each # allows one trailing zero to go. With "0.##", 3.5 is first written as 3.50 and becomes
    // 3.5, while 3 goes from 3.00 to "3." and loses its point below.
    for (auto optional = std::ranges::count(fraction, '#'); optional > 0 && text.ends_with('0'); --optional) {
        text.pop_back();
    }
    text = Trim(text, ".");
    // The zeros before the point set the least number of whole digits: "00" turns 7 into 07.
    const auto wanted = std::ranges::count(picture.substr(0, point), '0');
    const auto present = static_cast<std::ptrdiff_t>(std::min(text.find('.'), text.size()));
    return text.insert(0, std::max<std::ptrdiff_t>(wanted - present, 0), '0');
}

// The format must not be empty, since its first character is read; FillPlaceholder calls this only
// when something follows the colon.
std::string FormatNumber(double number, std::string_view format) {
    const int digits = std::clamp(ParseInt(format.substr(1)).value_or(2), 0, 15);
    switch (std::toupper(static_cast<unsigned char>(format[0]))) {
    case 'N':
        return FormatGrouped(number, digits);
    case 'F':
        return FormatFixed(number, digits);
    case 'P':
        return FormatGrouped(number * 100, digits) + "%";
    case 'D':
        // D pads with zeros, so D3 turns 7 into 007. A bare D means one digit, not the default of
        // 2.
        return FormatByPicture(number, std::string(format.size() > 1 ? digits : 1, '0'));
    default:
        return FormatByPicture(number, format);
    }
}

// A letter of any script, a digit or an underscore.
bool IsWordCharacter(char c) {
    const auto byte = static_cast<unsigned char>(c);
    // Bytes from 0x80 up belong to multi-byte UTF-8 characters and are accepted without decoding.
    return byte >= 0x80 || std::isalnum(byte) || c == '_';
}

// "@", one digit, a colon and a word, such as "@0:name".
bool IsNamedPlaceholder(std::string_view inside) {
    return inside.size() >= 3 && inside[0] == '@' && std::isdigit(static_cast<unsigned char>(inside[1])) &&
           inside[2] == ':' && std::ranges::all_of(inside.substr(3), IsWordCharacter);
}

// Takes what stands between the braces.
std::optional<std::string> FillPlaceholder(std::string_view inside,
                                           std::initializer_list<Argument> arguments) {
    const bool isNamed = IsNamedPlaceholder(inside);
    // Without its @, "@0:name" reads as position 0, and the word after the colon is a label, not a
    // format.
    inside.remove_prefix(isNamed ? 1 : 0);
    const size_t colon = std::min(inside.find(':'), inside.size());
    const std::optional<int> position = ParseInt(inside.substr(0, colon));
    if (!position || *position < 0 || *position >= std::ssize(arguments)) {
        return std::nullopt;
    }
    const Argument& argument = arguments.begin()[*position];
    const bool hasFormat = !isNamed && colon + 1 < inside.size();
    // An argument without a number ignores the format and gives its text.
    return hasFormat && argument.number ? FormatNumber(*argument.number, inside.substr(colon + 1))
                                        : argument.text;
}

} // namespace

std::string Format(std::string_view formatValue, std::initializer_list<Argument> arguments) {
    std::string result;
    for (std::string_view rest = formatValue; !rest.empty();) {
        // Doubled braces are tested first and give one literal brace, so "{{0}}" comes out as
        // "{0}".
        const bool isDoubled = rest.starts_with("{{") || rest.starts_with("}}");
        if (isDoubled || (rest[0] != '{' && rest[0] != '}')) {
            result += rest[0];
            rest.remove_prefix(isDoubled ? 2 : 1);
            continue;
        }
        const size_t close = rest.find('}');
        // A lone closing brace is found at 0 and counts as unclosed, which ends in the error
        // below.
        const bool isClosed = close != rest.npos && close > 0;
        const auto filled = isClosed ? FillPlaceholder(rest.substr(1, close - 1), arguments) : std::nullopt;
        if (!filled) {
            Log::Error("The text \"{}\" does not fit its {} values", formatValue, arguments.size());
            return std::string(formatValue);
        }
        // The filled value is not scanned again, so braces inside it stay as they are.
        result += *filled;
        rest.remove_prefix(close + 1);
    }
    return result;
}

} // namespace Tavrelo::Localization::StringCustomFormat
