#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Enum.h"
#include "engine/core/FieldsFwd.h"
#include "engine/core/Json.h"
#include "engine/core/Strings.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

// Converts records to and from JSON. A record lists its stored members once, in its .cpp file:
//
//   const FieldTable<Slot>& Slot::Fields() {
//       static const FieldTable<Slot> fields{
//           {"index", &Slot::index},
//           {"m_seen", &Slot::m_seen, FieldMark::FilterLevel1},
//       };
//       return fields;
//   }
//
// Members may be numbers, text, named enumerations, DateTime, TimeSpan, Json, other records, and optionals,
// shared pointers, vectors, sets and maps of these. Any other type brings `Json ToJsonValue() const` and
// `static T FromJsonValue(const Json&)`. A record's `void AfterRead()`, if it has one, runs after reading.
namespace Tavrelo {

enum class FieldMark {
    None,
    // Left out when writing with JsonFilter::Level1.
    FilterLevel1,
    // Read from JSON, never written to it.
    Secret,
    // A text whose empty value stands for none, and is written as null.
    NoneWhenEmpty,
};

enum class JsonFilter {
    None,
    Level1,
    // For a single enumeration that goes into a column: its number instead of its name.
    EnumAsNumber,
};

template <typename T>
Json ToJson(const T& value, JsonFilter filter = JsonFilter::None);

// The text of ToJson(value, filter), written straight to the end of `out`.
template <typename T>
void AppendJsonText(std::string& out, const T& value, JsonFilter filter = JsonFilter::None);

// Throws JsonError, naming the field. A missing member keeps its value; null empties a pointer, optional,
// text or collection and leaves anything else as it is.
template <typename T>
void ReadJson(const Json& json, T& value);

// Whether two values write the same JSON, told without writing it. It may say no where the JSON would be the
// same after all, but never yes where it would differ.
template <typename T>
bool WritesAlike(const T& one, const T& other);

// What a member is, as far as a database column needs to know.
enum class FieldKind { Text, Flag, Integer, BigInteger, Float, Enumeration, Structured };

template <typename T>
constexpr FieldKind KindOfField() {
    if constexpr (std::is_same_v<T, bool>) {
        return FieldKind::Flag;
    } else if constexpr (std::is_integral_v<T>) {
        return sizeof(T) > sizeof(int) ? FieldKind::BigInteger : FieldKind::Integer;
    } else if constexpr (std::is_floating_point_v<T>) {
        return FieldKind::Float;
    } else if constexpr (std::is_enum_v<T>) {
        return FieldKind::Enumeration;
    } else {
        return std::is_same_v<T, std::string> ? FieldKind::Text : FieldKind::Structured;
    }
}

// One stored member of a record, with the record's type erased so that each is compiled only once.
struct Field {
    std::string name;
    FieldMark mark;
    FieldKind kind;
    std::function<Json(const void* record, JsonFilter)> write;
    std::function<void(const Json&, void* record)> read;
    std::function<void(std::string& out, const void* record, JsonFilter)> append;
    std::function<bool(const void* one, const void* other)> isAlike;
    // The name as the text of a record writes it, quoted; empty until the table is made.
    std::string quotedName = {};
};

Json WriteFields(const std::vector<Field>& fields, const void* record, JsonFilter filter);
void AppendFields(std::string& out, const std::vector<Field>& fields, const void* record, JsonFilter filter);
void ReadFields(const std::vector<Field>& fields, const Json& json, void* record);
// Compares all the fields, secret or filtered ones too.
bool FieldsWriteAlike(const std::vector<Field>& fields, const void* one, const void* other);

template <typename Record>
class FieldTable {
public:
    struct Entry : Field {
        template <typename T, typename Owner>
        Entry(const char* fieldName, T Owner::*member, FieldMark fieldMark = FieldMark::None)
            : Field{fieldName,
                    fieldMark,
                    KindOfField<T>(),
                    [member](const void* record, JsonFilter filter) {
                        return ToJson(static_cast<const Record*>(record)->*member, filter);
                    },
                    [member](const Json& json, void* record) {
                        ReadJson(json, static_cast<Record*>(record)->*member);
                    },
                    [member](std::string& out, const void* record, JsonFilter filter) {
                        AppendJsonText(out, static_cast<const Record*>(record)->*member, filter);
                    },
                    [member](const void* one, const void* other) {
                        return WritesAlike<T>(static_cast<const Record*>(one)->*member,
                                              static_cast<const Record*>(other)->*member);
                    }} {}
    };

    FieldTable(std::initializer_list<Entry> entries) : m_fields(entries.begin(), entries.end()) {
        for (Field& field : m_fields) {
            Json::AppendQuoted(field.quotedName, field.name);
        }
    }

    const std::vector<Field>& All() const { return m_fields; }

private:
    std::vector<Field> m_fields;
};

namespace JsonDetail {

template <typename T>
concept Record = requires {
    T::Fields();
};
template <typename T>
concept Custom = requires(const Json& json) {
    T::FromJsonValue(json);
};
template <typename T>
concept Pointer = requires {
    typename T::element_type;
};
template <typename T>
concept Optional = requires(T value) {
    value.has_value();
};
template <typename T>
concept Map = requires {
    typename T::mapped_type;
};
template <typename T>
concept KeyedByName = std::same_as<typename T::key_type, std::string> || NamedEnum<typename T::key_type>;

Json WriteEnum(const EnumTable& table, int value);
void AppendEnum(std::string& out, const EnumTable& table, int value);
int ReadEnum(const EnumTable& table, const Json& json);
DateTime ReadDate(const Json& json);
Json WriteSpan(TimeSpan span);
TimeSpan ReadSpan(const Json& json);
const Json::Items& ExpectArray(const Json& json);

template <typename T>
T Read(const Json& json) {
    T value{};
    ReadJson(json, value);
    return value;
}

template <Map T>
Json WriteMap(const T& map, JsonFilter filter) {
    if constexpr (KeyedByName<T>) {
        Json::Members members;
        members.reserve(map.size());
        Json json = Json::Object(std::move(members));
        for (const auto& [key, value] : map) {
            json.Set(fmt::to_string(key), ToJson(value, filter));
        }
        return json;
    } else {
        Json::Items entries;
        entries.reserve(map.size());
        for (const auto& [key, value] : map) {
            Json::Members entry;
            entry.reserve(2);
            entry.emplace_back("Key", ToJson(key));
            entry.emplace_back("Value", ToJson(value, filter));
            entries.push_back(Json::Object(std::move(entry)));
        }
        return Json::Array(std::move(entries));
    }
}

// Takes either form, since an empty dictionary may have been written as an empty array or object.
template <Map T>
void ReadMap(const Json& json, T& map) {
    using Key = typename T::key_type;
    map.clear();
    if (KeyedByName<T> && json.IsObject()) {
        for (const auto& [key, value] : json.GetMembers()) {
            ReadJson(value, map[Read<Key>(key)]);
        }
    } else if (!json.IsObject() || json.Size() > 0) {
        for (const Json& entry : ExpectArray(json)) {
            ReadJson(entry["Value"], map[Read<Key>(entry["Key"])]);
        }
    }
}

template <Map T>
void AppendMap(std::string& out, const T& map, JsonFilter filter) {
    char separator = KeyedByName<T> ? '{' : '[';
    for (const auto& [key, value] : map) {
        out += std::exchange(separator, ',');
        if constexpr (KeyedByName<T>) {
            Json::AppendQuoted(out, fmt::to_string(key));
            out += ':';
        } else {
            AppendJsonText(out.append("{\"Key\":"), key);
            out += ",\"Value\":";
        }
        AppendJsonText(out, value, filter);
        if constexpr (!KeyedByName<T>) {
            out += '}';
        }
    }
    if (separator != ',') {
        out += separator;
    }
    out += KeyedByName<T> ? '}' : ']';
}

} // namespace JsonDetail

template <typename T>
Json ToJson(const T& value, JsonFilter filter) {
    if constexpr (JsonDetail::Custom<T>) {
        return value.ToJsonValue();
    } else if constexpr (JsonDetail::Record<T>) {
        return WriteFields(T::Fields().All(), &value, filter);
    } else if constexpr (NamedEnum<T>) {
        return filter == JsonFilter::EnumAsNumber ? Json(ToInt(value))
                                                  : JsonDetail::WriteEnum(TableOf<T>(), ToInt(value));
    } else if constexpr (std::is_same_v<T, DateTime>) {
        return value.ToIsoString();
    } else if constexpr (std::is_same_v<T, TimeSpan>) {
        return JsonDetail::WriteSpan(value);
    } else if constexpr (JsonDetail::Pointer<T> || JsonDetail::Optional<T>) {
        return value ? ToJson(*value, filter) : Json();
    } else if constexpr (std::is_convertible_v<T, Json>) {
        return value;
    } else if constexpr (JsonDetail::Map<T>) {
        return JsonDetail::WriteMap(value, filter);
    } else {
        Json::Items items;
        if constexpr (std::ranges::sized_range<T>) {
            items.reserve(std::ranges::size(value));
        }
        for (const auto& item : value) {
            items.push_back(ToJson<typename T::value_type>(item, filter));
        }
        return Json::Array(std::move(items));
    }
}

template <typename T>
bool WritesAlike(const T& one, const T& other) {
    if constexpr (JsonDetail::Custom<T>) {
        return one.ToJsonValue() == other.ToJsonValue();
    } else if constexpr (JsonDetail::Record<T>) {
        return FieldsWriteAlike(T::Fields().All(), &one, &other);
    } else if constexpr (std::is_same_v<T, DateTime>) {
        // A local time is written with the offset that its zone has when it is written.
        return one == other && one.Kind() == other.Kind() && one.Kind() != DateTimeKind::Local;
    } else if constexpr (JsonDetail::Pointer<T> || JsonDetail::Optional<T>) {
        return one && other ? WritesAlike(*one, *other) : !one && !other;
    } else if constexpr (NamedEnum<T> || std::is_same_v<T, TimeSpan> || std::is_convertible_v<T, Json>) {
        return one == other;
    } else if constexpr (JsonDetail::Map<T>) {
        return std::ranges::equal(one, other, [](const auto& a, const auto& b) {
            return a.first == b.first && WritesAlike<typename T::mapped_type>(a.second, b.second);
        });
    } else {
        return std::ranges::equal(one, other, [](const auto& a, const auto& b) {
            return WritesAlike<typename T::value_type>(a, b);
        });
    }
}

// Follows ToJson step by step, so that both give the same text.
template <typename T>
void AppendJsonText(std::string& out, const T& value, JsonFilter filter) {
    if constexpr (JsonDetail::Custom<T>) {
        value.ToJsonValue().AppendTo(out);
    } else if constexpr (JsonDetail::Record<T>) {
        AppendFields(out, T::Fields().All(), &value, filter);
    } else if constexpr (NamedEnum<T>) {
        if (filter == JsonFilter::EnumAsNumber) {
            Json(ToInt(value)).AppendTo(out);
        } else {
            JsonDetail::AppendEnum(out, TableOf<T>(), ToInt(value));
        }
    } else if constexpr (std::is_same_v<T, DateTime>) {
        Json::AppendQuoted(out, value.ToIsoString());
    } else if constexpr (std::is_same_v<T, TimeSpan>) {
        JsonDetail::WriteSpan(value).AppendTo(out);
    } else if constexpr (JsonDetail::Pointer<T> || JsonDetail::Optional<T>) {
        if (value) {
            AppendJsonText(out, *value, filter);
        } else {
            out += "null";
        }
    } else if constexpr (std::is_same_v<T, Json>) {
        value.AppendTo(out);
    } else if constexpr (std::is_same_v<T, std::string>) {
        Json::AppendQuoted(out, value);
    } else if constexpr (std::is_convertible_v<T, Json>) {
        Json(value).AppendTo(out);
    } else if constexpr (JsonDetail::Map<T>) {
        JsonDetail::AppendMap(out, value, filter);
    } else {
        char separator = '[';
        for (const auto& item : value) {
            out += std::exchange(separator, ',');
            AppendJsonText<typename T::value_type>(out, item, filter);
        }
        if (separator == '[') {
            out += '[';
        }
        out += ']';
    }
}

template <typename T>
void ReadJson(const Json& json, T& value) {
    if constexpr (std::is_same_v<T, Json>) {
        value = json;
    } else if (json.IsNull()) {
        if constexpr (JsonDetail::Pointer<T> || JsonDetail::Optional<T> || requires { value.begin(); }) {
            value = T();
        }
    } else if constexpr (JsonDetail::Custom<T>) {
        value = T::FromJsonValue(json);
    } else if constexpr (JsonDetail::Record<T>) {
        ReadFields(T::Fields().All(), json, &value);
        if constexpr (requires { value.AfterRead(); }) {
            value.AfterRead();
        }
    } else if constexpr (NamedEnum<T>) {
        value = static_cast<T>(JsonDetail::ReadEnum(TableOf<T>(), json));
    } else if constexpr (std::is_same_v<T, DateTime>) {
        value = JsonDetail::ReadDate(json);
    } else if constexpr (std::is_same_v<T, TimeSpan>) {
        value = JsonDetail::ReadSpan(json);
    } else if constexpr (JsonDetail::Pointer<T>) {
        auto record = std::make_unique<std::remove_const_t<typename T::element_type>>();
        ReadJson(json, *record);
        value = std::move(record);
    } else if constexpr (JsonDetail::Optional<T>) {
        value = JsonDetail::Read<typename T::value_type>(json);
    } else if constexpr (std::is_same_v<T, bool>) {
        value = json.AsBool();
    } else if constexpr (std::is_same_v<T, int>) {
        value = json.AsInt();
    } else if constexpr (std::is_integral_v<T>) {
        value = static_cast<T>(json.AsInt64());
    } else if constexpr (std::is_floating_point_v<T>) {
        value = static_cast<T>(json.AsDouble());
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = json.AsString();
    } else if constexpr (JsonDetail::Map<T>) {
        JsonDetail::ReadMap(json, value);
    } else if constexpr (requires { value.clear(); }) {
        value.clear();
        for (const Json& item : JsonDetail::ExpectArray(json)) {
            value.insert(value.end(), JsonDetail::Read<typename T::value_type>(item));
        }
    } else {
        for (size_t i = 0; i < std::min(value.size(), JsonDetail::ExpectArray(json).size()); ++i) {
            ReadJson(json[i], value[i]);
        }
    }
}

template <typename T>
T FromJson(const Json& json) {
    return JsonDetail::Read<T>(json);
}

template <typename T>
T FromJsonText(std::string_view text) {
    return FromJson<T>(Json::Parse(text));
}

template <typename T>
std::string ToJsonText(const T& value, JsonFilter filter = JsonFilter::None) {
    std::string text;
    AppendJsonText(text, value, filter);
    return text;
}

// A copy of everything stored that shares nothing with the original.
template <typename T>
T DeepCopy(const T& value) {
    return FromJson<T>(ToJson(value));
}

} // namespace Tavrelo
