/*
 * Holds a JSON value in one variant, reads it by kind and writes it as text. Parsing is passed on
 * to the reader, compact text is written here, and the nlohmann library serves indented text, the
 * digits of doubles and text that is not valid UTF-8. The As methods throw JsonError on a wrong
 * kind, while the Or methods fall back. Lookups that find nothing return a shared null or an empty
 * list, so they can be chained unchecked; Set and Add turn a value of another kind into an object
 * or array.
 */
#include "engine/core/Json.h"

#include "engine/core/JsonReader.h"

#include "engine/core/Math.h"
#include "engine/core/Strings.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <array>
#include <charconv>
#include <cmath>

namespace Tavrelo {
namespace {

using LibraryJson = nlohmann::ordered_json;

// Copies the whole tree. The ordered library type keeps members in their stored order, and
// emplace_back adds each without searching for an equal key.
LibraryJson ToLibrary(const Json& source) {
    if (source.IsArray()) {
        LibraryJson items = LibraryJson::array();
        for (const Json& item : source.GetItems()) {
            items.push_back(ToLibrary(item));
        }
        return items;
    }
    if (source.IsObject()) {
        LibraryJson::object_t members;
        members.reserve(source.Size());
        for (const auto& [key, value] : source.GetMembers()) {
            members.emplace_back(key, ToLibrary(value));
        }
        return LibraryJson(std::move(members));
    }
    if (source.IsNumber()) {
        // Integers are passed on as such, because a double cannot hold every whole number above
        // 2^53.
        return source.IsInteger() ? LibraryJson(source.AsInt64()) : LibraryJson(source.AsDouble());
    }
    if (source.IsString()) {
        return source.AsString();
    }
    return source.IsBool() ? LibraryJson(source.AsBool()) : LibraryJson();
}

// The replace handler puts U+FFFD where bytes are not UTF-8; the library's default would throw. An
// indent of -1 gives text on one line.
std::string DumpByLibrary(const Json& value, int indent) {
    return ToLibrary(value).dump(indent, ' ', false, LibraryJson::error_handler_t::replace);
}

// Escapes as the library does; a text that is not UTF-8 is left to it, to get its replacement characters.
void AppendQuotedText(std::string& out, std::string_view text) {
    constexpr std::string_view HEX = "0123456789abcdef";
    const size_t start = out.size();
    out += '"';
    const char* at = text.data();
    const char* end = at + text.size();
    while (at != end) {
        const char* run = at;
        // Letters that need no escape are copied as one run, and only the one that stopped the run
        // is looked at below.
        at = SkipPlainInString(at, end);
        out.append(run, at);
        if (at == end) {
            break;
        }
        const auto letter = static_cast<unsigned char>(*at);
        if (letter >= 0x80) {
            const size_t length = Utf8SequenceLength(at, end);
            if (length == 0) {
                // Drops the opening quote and all that was added since, then lets the library
                // write the whole text anew, so that no half-written string stays in the output.
                out.resize(start);
                out += DumpByLibrary(Json(text), -1);
                return;
            }
            out.append(at, length);
            at += length;
            continue;
        }
        constexpr std::string_view ESCAPED = "\"\\\b\f\n\r\t";
        constexpr std::string_view SHORT_FORMS = "\"\\bfnrt";
        // Both lists go by the same index: a newline is at 4 in the first, and 4 in the second is
        // the n that follows the backslash.
        if (const size_t found = ESCAPED.find(static_cast<char>(letter)); found != std::string_view::npos) {
            out.append(1, '\\').append(1, SHORT_FORMS[found]);
        } else {
            // What is left are control characters without a short form. 0x1F is split into 1 and F
            // and ends in 001f.
            out.append("\\u00").append(1, HEX[letter >> 4]).append(1, HEX[letter & 0xF]);
        }
        ++at;
    }
    out += '"';
}

void AppendInteger(std::string& out, std::int64_t number) {
    // The longest number, the lowest 64-bit one, takes 20 characters with its sign, so to_chars
    // cannot run out of room.
    std::array<char, 24> digits{};
    out.append(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr);
}

// The library's shortest digits that read back as the same double, and null for what JSON cannot hold.
void AppendDouble(std::string& out, double number) {
    if (!std::isfinite(number)) {
        out += "null";
        return;
    }
    std::array<char, 64> digits{};
    out.append(digits.data(), WriteDoubleDigits(digits.data(), digits.data() + digits.size(), number));
}

// A save writes thousands of small values, so none is handed to the library.
void AppendCompact(std::string& out, const Json& value) {
    if (value.IsArray() || value.IsObject()) {
        const char* separator = "";
        out += value.IsArray() ? '[' : '{';
        // GetItems is empty for an object and GetMembers for an array, so just one of the two
        // loops does anything. The separator is empty before the first entry and a comma from then
        // on.
        for (const Json& item : value.GetItems()) {
            AppendCompact(out.append(std::exchange(separator, ",")), item);
        }
        for (const auto& [key, member] : value.GetMembers()) {
            AppendQuotedText(out.append(std::exchange(separator, ",")), key);
            AppendCompact(out.append(":"), member);
        }
        out += value.IsArray() ? ']' : '}';
    } else if (value.IsString()) {
        AppendQuotedText(out, value.AsString());
    } else if (value.IsInteger()) {
        AppendInteger(out, value.AsInt64());
    } else if (value.IsBool()) {
        out += value.AsBool() ? "true" : "false";
    } else if (value.IsNumber()) {
        AppendDouble(out, value.AsDouble());
    } else {
        out += "null";
    }
}

// One null for the whole run, so that the lookups can return a reference even when there is
// nothing to refer to.
const Json& NullJson() {
    static const Json null;
    return null;
}

} // namespace

// The library's digits, which stored files were written with.
char* WriteDoubleDigits(char* first, char* last, double number) {
    return nlohmann::detail::to_chars(first, last, number);
}

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(const char* text) : m_value(std::string(text)) {}
Json::Json(std::string text) : m_value(std::move(text)) {}
Json::Json(std::string_view text) : m_value(std::string(text)) {}
Json::Json(double number) : m_value(number) {}
// Widened directly, 0.1f would be written as 0.10000000149011612. Its shortest digits are 0.1, and
// reading those as a double gives 0.1. The widened number stays if the digits cannot be read back.
Json::Json(float number) : m_value(static_cast<double>(number)) {
    // The double that the float's shortest digits spell.
    std::array<char, 32> digits{};
    const char* end = fmt::format_to_n(digits.data(), digits.size(), "{}", number).out;
    double spelt = 0;
    if (const auto [stop, error] = std::from_chars(digits.data(), end, spelt);
        error == std::errc() && stop == end) {
        m_value = spelt;
    }
}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json& Json::operator=(const Json& other) {
    // The other value may be a part of this one.
    return *this = Json(other);
}

Json Json::Array(Items items) {
    Json array;
    array.m_value = std::move(items);
    return array;
}

Json Json::Object(Members members) {
    Json object;
    object.m_value = std::move(members);
    return object;
}

Json Json::Parse(std::string_view text) {
    return ParseJsonText(text);
}

Json Json::Parse(std::string_view text, bool& isAsDumped) {
    return ParseJsonText(text, &isAsDumped);
}

Json Json::ParseMembers(std::string_view text, std::span<const std::string_view> names, bool& isAsDumped) {
    return ParseJsonMembers(text, names, isAsDumped);
}

// Only parse errors become none. The text null parses well and gives a Json that holds null, which
// is not the same as none.
std::optional<Json> Json::TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

std::string Json::Dump(int indent) const {
    // An indent of 0 goes to the library as well and still breaks lines; only a negative one gives
    // the compact form.
    if (indent >= 0) {
        return DumpByLibrary(*this, indent);
    }
    std::string text;
    AppendCompact(text, *this);
    return text;
}

void Json::AppendTo(std::string& out) const {
    AppendCompact(out, *this);
}

void Json::AppendQuoted(std::string& out, std::string_view text) {
    AppendQuotedText(out, text);
}

bool Json::AsBool() const {
    if (!IsBool()) {
        ThrowExpected("bool");
    }
    return std::get<bool>(m_value);
}

int Json::AsInt() const {
    // The way through double loses nothing, as it holds each 32-bit integer exactly.
    return TruncateTo(AsDouble());
}

std::int64_t Json::AsInt64() const {
    // An integer is taken straight from the variant, since 9007199254740993 would come back from a
    // double as 9007199254740992.
    return IsInteger() ? std::get<std::int64_t>(m_value) : TruncateTo<std::int64_t>(AsDouble());
}

double Json::AsDouble() const {
    if (!IsNumber()) {
        // AsInt and AsInt64 end up here too when the value is no number, so all three give the
        // same message.
        ThrowExpected("int");
    }
    return IsInteger() ? static_cast<double>(std::get<std::int64_t>(m_value)) : std::get<double>(m_value);
}

const std::string& Json::AsString() const {
    if (!IsString()) {
        ThrowExpected("string");
    }
    return std::get<std::string>(m_value);
}

bool Json::BoolOr(bool fallback) const {
    return IsBool() ? AsBool() : fallback;
}

// Never throws for a wrong kind. With no member "x", json["x"] is the shared null and IntOr(3)
// gives 3; a text such as "5" is not converted and gives 3 too.
int Json::IntOr(int fallback) const {
    return IsNumber() ? AsInt() : fallback;
}

std::int64_t Json::Int64Or(std::int64_t fallback) const {
    return IsNumber() ? AsInt64() : fallback;
}

double Json::DoubleOr(double fallback) const {
    return IsNumber() ? AsDouble() : fallback;
}

std::string Json::StringOr(std::string fallback) const {
    return IsString() ? AsString() : fallback;
}

const Json& Json::operator[](std::string_view key) const {
    const Json* member = Find(key);
    return member ? *member : NullJson();
}

const Json& Json::operator[](size_t index) const {
    // A value that is no array has no items here, so each index into it gives null, as one past
    // the end does.
    return index < GetItems().size() ? GetItems()[index] : NullJson();
}

// Searches from the front and stops at the first match. The pointer holds only until the members
// are changed, since Set can move them and Remove can erase them.
const Json* Json::Find(std::string_view key) const {
    const auto found = std::ranges::find(GetMembers(), key, &Member::first);
    return found == GetMembers().end() ? nullptr : &found->second;
}

const Json::Items& Json::GetItems() const {
    static const Items none;
    return IsArray() ? std::get<Items>(m_value) : none;
}

const Json::Members& Json::GetMembers() const {
    static const Members none;
    return IsObject() ? std::get<Members>(m_value) : none;
}

// A value that is no object loses its content and becomes an object with this one member. A known
// key keeps its place and gets the new value; a new one goes to the end, so the order of writing
// is kept. Each call searches all members until it finds the key.
Json& Json::Set(std::string_view key, Json value) {
    Members& members = IsObject() ? std::get<Members>(m_value) : m_value.emplace<Members>();
    if (const auto found = std::ranges::find(members, key, &Member::first); found != members.end()) {
        found->second = std::move(value);
    } else {
        members.emplace_back(key, std::move(value));
    }
    return *this;
}

// Erases every member of that name, and leaves a value that is no object as it is.
void Json::Remove(std::string_view key) {
    if (IsObject()) {
        std::erase_if(std::get<Members>(m_value),
                      [key](const Member& member) { return member.first == key; });
    }
}

// A value that is no array is dropped for an empty one first: adding 1 to the number 5 gives [1].
void Json::Add(Json item) {
    (IsArray() ? std::get<Items>(m_value) : m_value.emplace<Items>()).push_back(std::move(item));
}

// An integer and a double are compared as doubles, so 1 equals 1.0. Otherwise the kinds must match
// as well as the content, and members must stand in the same order.
bool Json::operator==(const Json& other) const {
    const bool mixedNumbers = IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger();
    return mixedNumbers ? AsDouble() == other.AsDouble() : m_value == other.m_value;
}

void Json::ThrowExpected(std::string_view kind) const {
    // The text of the value is cut after 60 characters, so a large document does not fill the
    // message. AsInt on the text abc reports: Expected int in "abc".
    throw JsonError(fmt::format("Expected {} in {:.60}", kind, Dump()));
}

} // namespace Tavrelo
