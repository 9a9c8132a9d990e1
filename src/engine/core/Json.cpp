#include "engine/core/Json.h"

#include "engine/core/Math.h"
#include "engine/core/Strings.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <unordered_map>

namespace Tavrelo {
namespace {

using LibraryJson = nlohmann::ordered_json;

// Keeps a hostile text from exhausting the stack.
constexpr size_t MAX_JSON_DEPTH = 100;

// Builds a value straight from what the library's parser reports, under the names that it calls. A key
// that comes twice keeps its first place and takes its last value, as Set does. A long object indexes its
// keys, so that a table of thousands of texts is not searched once for each of them.
class JsonBuilder {
public:
    Json Take() { return std::move(m_result); }

    bool null() { return Put({}); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(std::int64_t value) { return Put(value); }
    bool number_float(double value, const std::string&) { return Put(value); }
    bool string(std::string& text) { return Put(Json(std::move(text))); }
    bool binary(LibraryJson::binary_t&) { return Put({}); }
    bool start_object(size_t) { return Open(true); }
    bool start_array(size_t) { return Open(false); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool number_unsigned(std::uint64_t value) {
        return std::in_range<std::int64_t>(value) ? Put(static_cast<std::int64_t>(value))
                                                  : Put(static_cast<double>(value));
    }

    bool key(std::string& name) {
        m_open.back().key = std::move(name);
        return true;
    }

    bool parse_error(size_t, const std::string&, const LibraryJson::exception& error) {
        throw JsonError(error.what());
    }

private:
    // Below this many members a search costs less than an index.
    static constexpr size_t INDEXED_MEMBERS = 16;

    struct Container {
        bool isObject = false;
        Json::Items items;
        Json::Members members;
        std::unordered_map<std::string, size_t> places;
        std::string key;
    };

    static void AddMember(Container& object, Json value) {
        Json::Members& members = object.members;
        if (members.size() < INDEXED_MEMBERS) {
            const auto found = std::ranges::find(members, object.key, &Json::Member::first);
            if (found != members.end()) {
                found->second = std::move(value);
            } else {
                members.emplace_back(std::move(object.key), std::move(value));
            }
            return;
        }
        if (object.places.empty()) {
            for (size_t place = 0; place < members.size(); ++place) {
                object.places.emplace(members[place].first, place);
            }
        }
        if (const auto [place, isNew] = object.places.try_emplace(object.key, members.size()); isNew) {
            members.emplace_back(std::move(object.key), std::move(value));
        } else {
            members[place->second].second = std::move(value);
        }
    }

    bool Put(Json value) {
        if (m_open.empty()) {
            m_result = std::move(value);
        } else if (Container& parent = m_open.back(); parent.isObject) {
            AddMember(parent, std::move(value));
        } else {
            parent.items.push_back(std::move(value));
        }
        return true;
    }

    bool Open(bool isObject) {
        if (m_open.size() > MAX_JSON_DEPTH) {
            throw JsonError("JSON is nested too deeply");
        }
        m_open.emplace_back().isObject = isObject;
        return true;
    }

    bool Close() {
        Container& finished = m_open.back();
        Json value = finished.isObject ? Json::Object(std::move(finished.members))
                                       : Json::Array(std::move(finished.items));
        m_open.pop_back();
        return Put(std::move(value));
    }

    std::vector<Container> m_open;
    Json m_result;
};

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
        return source.IsInteger() ? LibraryJson(source.AsInt64()) : LibraryJson(source.AsDouble());
    }
    if (source.IsString()) {
        return source.AsString();
    }
    return source.IsBool() ? LibraryJson(source.AsBool()) : LibraryJson();
}

std::string DumpByLibrary(const Json& value, int indent) {
    return ToLibrary(value).dump(indent, ' ', false, LibraryJson::error_handler_t::replace);
}

void AppendQuoted(std::string& out, const std::string& text) {
    const auto isPlain = [](char letter) {
        return letter >= ' ' && letter <= '~' && letter != '"' && letter != '\\';
    };
    if (std::ranges::all_of(text, isPlain)) {
        out.append(1, '"').append(text).append(1, '"');
    } else {
        out += DumpByLibrary(text, -1);
    }
}

// A save writes thousands of small values, so only those that take any skill are handed to the library.
void AppendCompact(std::string& out, const Json& value) {
    if (value.IsArray() || value.IsObject()) {
        const char* separator = "";
        out += value.IsArray() ? '[' : '{';
        for (const Json& item : value.GetItems()) {
            AppendCompact(out.append(std::exchange(separator, ",")), item);
        }
        for (const auto& [key, member] : value.GetMembers()) {
            AppendQuoted(out.append(std::exchange(separator, ",")), key);
            AppendCompact(out.append(":"), member);
        }
        out += value.IsArray() ? ']' : '}';
    } else if (value.IsString()) {
        AppendQuoted(out, value.AsString());
    } else if (value.IsInteger()) {
        out += std::to_string(value.AsInt64());
    } else if (value.IsBool()) {
        out += value.AsBool() ? "true" : "false";
    } else {
        out += DumpByLibrary(value, -1);
    }
}

const Json& NullJson() {
    static const Json null;
    return null;
}

} // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(const char* text) : m_value(std::string(text)) {}
Json::Json(std::string text) : m_value(std::move(text)) {}
Json::Json(std::string_view text) : m_value(std::string(text)) {}
Json::Json(double number) : m_value(number) {}
Json::Json(float number) : m_value(ParseDouble(fmt::to_string(number)).value_or(number)) {}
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
    JsonBuilder builder;
    LibraryJson::sax_parse(text, &builder);
    return builder.Take();
}

std::optional<Json> Json::TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

std::string Json::Dump(int indent) const {
    if (indent >= 0) {
        return DumpByLibrary(*this, indent);
    }
    std::string text;
    AppendCompact(text, *this);
    return text;
}

bool Json::AsBool() const {
    if (!IsBool()) {
        ThrowExpected("bool");
    }
    return std::get<bool>(m_value);
}

int Json::AsInt() const {
    return TruncateTo(AsDouble());
}

std::int64_t Json::AsInt64() const {
    return IsInteger() ? std::get<std::int64_t>(m_value) : TruncateTo<std::int64_t>(AsDouble());
}

double Json::AsDouble() const {
    if (!IsNumber()) {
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
    return index < GetItems().size() ? GetItems()[index] : NullJson();
}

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

Json& Json::Set(std::string_view key, Json value) {
    Members& members = IsObject() ? std::get<Members>(m_value) : m_value.emplace<Members>();
    if (const auto found = std::ranges::find(members, key, &Member::first); found != members.end()) {
        found->second = std::move(value);
    } else {
        members.emplace_back(key, std::move(value));
    }
    return *this;
}

void Json::Remove(std::string_view key) {
    if (IsObject()) {
        std::erase_if(std::get<Members>(m_value),
                      [key](const Member& member) { return member.first == key; });
    }
}

void Json::Add(Json item) {
    (IsArray() ? std::get<Items>(m_value) : m_value.emplace<Items>()).push_back(std::move(item));
}

bool Json::operator==(const Json& other) const {
    const bool mixedNumbers = IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger();
    return mixedNumbers ? AsDouble() == other.AsDouble() : m_value == other.m_value;
}

void Json::ThrowExpected(std::string_view kind) const {
    throw JsonError(fmt::format("Expected {} in {:.60}", kind, Dump()));
}

} // namespace Tavrelo
