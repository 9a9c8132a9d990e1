#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tavrelo {

// Keeps empty pieces, so the result is never empty.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string Trim(std::string_view text, std::string_view characters = " \t\r\n");
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
bool Contains(std::string_view text, std::string_view piece);

// ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

// The whole text must be the number, apart from surrounding blanks.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

// Rounds halves away from zero, judged on the first 15 digits: 1.005 with two decimals is "1.01".
std::string FormatFixed(double value, int decimals);
// The same with commas between the thousands.
std::string FormatGrouped(double value, int decimals = 0);

// Percent-encodes everything but unreserved characters. Decoding also turns '+' into a blank.
std::string UrlEncode(std::string_view text);
// As a web form writes its fields: a blank becomes '+', and only letters, digits and "*-._" stay as they are.
std::string FormEncode(std::string_view text);
std::string UrlDecode(std::string_view text);

} // namespace Tavrelo
