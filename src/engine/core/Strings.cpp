/*
 * Splits, trims, replaces, parses, formats and encodes text, taking views and returning new
 * strings. The parsers share one template, which trims first and then insists that the whole
 * remainder is the number. FormatFixed rounds on decimal digits rather than on the binary value,
 * and FormatGrouped puts commas into its result.
 */
#include "engine/core/Strings.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace Tavrelo {
namespace {

template <typename Number>
std::optional<Number> ParseNumber(std::string_view text) {
    const std::string trimmed = Trim(text);
    // std::from_chars accepts a minus but no plus, so a leading plus is skipped.
    const char* begin = trimmed.data() + (trimmed.starts_with('+') ? 1 : 0);
    const char* end = trimmed.data() + trimmed.size();
    Number value{};
    const auto [stop, error] = std::from_chars(begin, end, value);
    // Empty text and numbers out of range set an error; trailing characters, as in "12px", leave
    // stop short of the end. Both give none.
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

// Adds one to a decimal number held as text: "129" becomes "130", and "99" becomes "100". Empty
// text becomes "1", which FormatFixed relies on.
void IncrementDigits(std::string& digits) {
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return;
        }
        *digit = '0';
    }
    digits.insert(0, "1");
}

} // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.emplace_back(text.substr(0, end));
    }
    // What follows the last separator is a piece even when empty: "a," gives "a" and "".
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    return fmt::to_string(fmt::join(pieces, separator));
}

std::string Trim(std::string_view text, std::string_view characters) {
    const size_t first = text.find_first_not_of(characters);
    if (first == text.npos) {
        return {};
    }
    return std::string(text.substr(first, text.find_last_not_of(characters) - first + 1));
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty search text would match at 0 forever, so it leaves the text unchanged. Replacements
    // are not searched again: "aaa" with "aa" replaced by "b" is "ba".
    for (size_t at; !from.empty() && (at = text.find(from)) != text.npos;
         text.remove_prefix(at + from.size())) {
        result.append(text.substr(0, at)).append(to);
    }
    return result.append(text);
}

bool Contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != text.npos;
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    // The parameter is unsigned because std::tolower is undefined for negative char values.
    std::ranges::transform(result, result.begin(), [](unsigned char c) { return std::tolower(c); });
    return result;
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), [](unsigned char c) { return std::toupper(c); });
    return result;
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return ParseNumber<std::int64_t>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

std::string FormatFixed(double value, int decimals) {
    if (!std::isfinite(value)) {
        return std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
    }
    // One digit, a point and 14 more digits put the 'e' at index 16 and the exponent at 17. 1.005
    // becomes "1.00500000000000e+00".
    const std::string scientific = fmt::format("{:.14e}", std::abs(value));
    // The number of leading digits that survive. For 1.005 with two decimals it is 3: digits[3] is
    // '5', so "100" rounds up to "101", which becomes "1.01".
    const int kept = std::stoi(scientific.substr(17)) + 1 + decimals;
    std::string digits = scientific.substr(0, 1) + scientific.substr(2, 14);
    const bool roundsUp = kept >= 0 && kept < std::ssize(digits) && digits[kept] >= '5';
    // Nothing may be left: 0.05 with one decimal keeps 0 digits, and rounding up turns "" into
    // "1", later "0.1". Beyond 15 digits, zeros fill the places.
    digits.resize(std::max(kept, 0), '0');
    if (roundsUp) {
        IncrementDigits(digits);
    }
    // A value that rounds to zero loses its sign: -0.001 with two decimals is "0.00".
    const bool isNegative = value < 0 && digits.find_first_not_of('0') != digits.npos;
    // Leading zeros ensure a digit before the point: "1" with two decimals is padded to "001",
    // then "0.01".
    digits.insert(0, std::max<std::ptrdiff_t>(decimals + 1 - std::ssize(digits), 0), '0');
    if (decimals > 0) {
        digits.insert(digits.size() - decimals, ".");
    }
    return isNegative ? "-" + digits : digits;
}

std::string FormatGrouped(double value, int decimals) {
    std::string text = FormatFixed(value, decimals);
    const int firstDigit = text.starts_with('-') ? 1 : 0;
    const int point = static_cast<int>(std::min(text.find('.'), text.size()));
    // Going leftward keeps the remaining positions valid: 1234567 gets commas at 4, then at 1. The
    // bound prevents a comma right after the sign, as in "-123,456".
    for (int at = point - 3; std::isfinite(value) && at > firstDigit; at -= 3) {
        text.insert(at, ",");
    }
    return text;
}

std::string UrlEncode(std::string_view text) {
    std::string result;
    for (const unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            result += static_cast<char>(c);
        } else {
            result += fmt::format("%{:02X}", c);
        }
    }
    return result;
}

std::string FormEncode(std::string_view text) {
    std::string result;
    for (const unsigned char c : text) {
        if (std::isalnum(c) || c == '*' || c == '-' || c == '.' || c == '_') {
            result += static_cast<char>(c);
        } else if (c == ' ') {
            result += '+';
        } else {
            result += fmt::format("%{:02X}", c);
        }
    }
    return result;
}

std::string UrlDecode(std::string_view text) {
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char byte = 0;
        const char* hex = text.data() + i + 1;
        // Both hex digits must be present and valid; otherwise the '%' stays as it is, so "100%"
        // is unchanged.
        if (text[i] == '%' && i + 2 < text.size() && std::from_chars(hex, hex + 2, byte, 16).ptr == hex + 2) {
            result += static_cast<char>(byte);
            i += 2;
        } else {
            result += text[i] == '+' ? ' ' : text[i];
        }
    }
    return result;
}

} // namespace Tavrelo
