#include "engine/core/Json.h"

#include "engine/core/Math.h"
#include "engine/core/Strings.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Tavrelo {
namespace {

using LibraryJson = nlohmann::ordered_json;

// Keeps a hostile text from exhausting the stack.
constexpr int MAX_JSON_DEPTH = 100;

Json FromLibrary(const LibraryJson& source) {
    if (source.is_array()) {
        Json::Items items;
        for (const LibraryJson& item : source) {
            items.push_back(FromLibrary(item));
        }
        return Json::Array(std::move(items));
    }
    if (source.is_object()) {
        Json::Members members;
        for (auto member = source.begin(); member != source.end(); ++member) {
            members.emplace_back(member.key(), FromLibrary(*member));
        }
        return Json::Object(std::move(members));
    }
    if (source.is_number_float() || (source.is_number_unsigned() && source.get<std::int64_t>() < 0)) {
        return source.get<double>();
    }
    if (source.is_number()) {
        return source.get<std::int64_t>();
    }
    if (source.is_string()) {
        return source.get<std::string>();
    }
    return source.is_boolean() ? Json(source.get<bool>()) : Json();
}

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
    const auto limitDepth = [](int depth, LibraryJson::parse_event_t, LibraryJson&) {
        if (depth > MAX_JSON_DEPTH) {
            throw JsonError("JSON is nested too deeply");
        }
        return true;
    };
    try {
        return FromLibrary(LibraryJson::parse(text, limitDepth));
    } catch (const LibraryJson::exception& error) {
        throw JsonError(error.what());
    }
}

std::optional<Json> Json::TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

std::string Json::Dump(int indent) const {
    return ToLibrary(*this).dump(indent, ' ', false, LibraryJson::error_handler_t::replace);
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
