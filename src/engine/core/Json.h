#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Tavrelo {

// JSON that is malformed, or not of the kind that its reader needs.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A JSON value. Objects keep their members in order. Records convert through FieldTable.h.
class Json {
public:
    using Items = std::vector<Json>;
    using Member = std::pair<std::string, Json>;
    using Members = std::vector<Member>;

    Json();
    Json(std::nullptr_t);
    Json(const char* text);
    Json(std::string text);
    Json(std::string_view text);
    Json(double number);
    // Written with the digits that the float needs: 0.1f is 0.1.
    Json(float number);
    template <std::integral Integer>
    Json(Integer number) : Json() {
        m_value = static_cast<std::conditional_t<std::is_same_v<Integer, bool>, bool, std::int64_t>>(number);
    }
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    // Json::Object({{"id", id}, {"tags", Json::Array({"a", "b"})}})
    static Json Array(Items items = {});
    static Json Object(Members members = {});

    // Parse throws JsonError.
    static Json Parse(std::string_view text);
    // Also tells whether Dump() gives back the very text.
    static Json Parse(std::string_view text, bool& isAsDumped);
    // Builds of an object only the members named, for a large text of which little is read. It refuses what
    // Parse refuses, and tells the same of Dump.
    static Json ParseMembers(std::string_view text, std::span<const std::string_view> names,
                             bool& isAsDumped);
    static std::optional<Json> TryParse(std::string_view text);
    // Compact unless an indent is given.
    std::string Dump(int indent = -1) const;
    // The compact text, at the end of `out`.
    void AppendTo(std::string& out) const;
    // A text as a JSON string, escaped as Dump escapes it.
    static void AppendQuoted(std::string& out, std::string_view text);

    bool IsNull() const { return m_value.index() == 0; }
    bool IsBool() const { return std::holds_alternative<bool>(m_value); }
    bool IsInteger() const { return std::holds_alternative<std::int64_t>(m_value); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(m_value); }
    bool IsString() const { return std::holds_alternative<std::string>(m_value); }
    bool IsArray() const { return std::holds_alternative<Items>(m_value); }
    bool IsObject() const { return std::holds_alternative<Members>(m_value); }

    // These throw JsonError for another kind.
    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsInt64() const;
    double AsDouble() const;
    const std::string& AsString() const;

    // For outside input: these give the fallback for another kind.
    bool BoolOr(bool fallback = false) const;
    int IntOr(int fallback = 0) const;
    std::int64_t Int64Or(std::int64_t fallback = 0) const;
    double DoubleOr(double fallback = 0) const;
    std::string StringOr(std::string fallback = {}) const;

    // Reading never fails: what is missing, or asked of another kind, is null or empty.
    const Json& operator[](std::string_view key) const;
    const Json& operator[](size_t index) const;
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    const Json* Find(std::string_view key) const;
    const Items& GetItems() const;
    const Members& GetMembers() const;
    size_t Size() const { return GetItems().size() + GetMembers().size(); }

    // Set makes this an object and Add an array, if it is not one yet.
    Json& Set(std::string_view key, Json value);
    void Remove(std::string_view key);
    void Add(Json item);

    bool operator==(const Json& other) const;

private:
    [[noreturn]] void ThrowExpected(std::string_view kind) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Items, Members> m_value;
};

} // namespace Tavrelo
