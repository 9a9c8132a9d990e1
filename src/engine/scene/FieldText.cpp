/*
 * Converts the text of template attributes into typed values. Each FieldReader either returns a
 * value or ends in Reject, which throws with the offending text quoted, so callers never receive a
 * half-read field. Readers build on one another: float goes through double, and Vec3 falls back on
 * Vec2, which splits its text with Numbers.
 */
#include "engine/scene/FieldText.h"

#include "engine/assets/Assets.h"
#include "engine/core/Strings.h"

#include <stdexcept>

namespace Tavrelo {

namespace {

constexpr std::string_view FIELD_BLANKS = " \t\r\n";

std::string_view WithoutBlanks(std::string_view text) {
    const size_t first = text.find_first_not_of(FIELD_BLANKS);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(FIELD_BLANKS) - first + 1);
}

// Relies on Reject throwing: were it to return, an empty optional would be dereferenced.
template <typename T>
T OrReject(std::optional<T> value, const FieldText& field, std::string_view expected) {
    if (!value) {
        field.Reject(expected);
    }
    return *value;
}

} // namespace

std::vector<float> FieldText::Numbers() const {
    std::vector<float> numbers;
    for (std::string_view rest = WithoutBlanks(text); !rest.empty();) {
        const std::string_view word = rest.substr(0, rest.find_first_of(FIELD_BLANKS));
        numbers.push_back(static_cast<float>(OrReject(ParseDouble(word), *this, "made of numbers")));
        rest = WithoutBlanks(rest.substr(word.size()));
    }
    return numbers;
}

// The items are views into the field's text and must not outlive it. A gap between commas gives an
// empty item, but a trailing comma adds none: "a,,b" gives three items and "a," gives one.
std::vector<std::string_view> FieldText::Items() const {
    std::vector<std::string_view> items;
    for (std::string_view rest = WithoutBlanks(text); !rest.empty();) {
        const std::string_view item = rest.substr(0, rest.find(','));
        items.push_back(WithoutBlanks(item));
        // The last item has no comma after it, so its size plus one would go past the end without
        // the min.
        rest.remove_prefix(std::min(rest.size(), item.size() + 1));
    }
    return items;
}

Node& FieldText::Target() const {
    // A leading slash starts the search at the template's root, so "/Panel/Title" looks up
    // "Panel/Title" there; other paths start at the field's own node.
    return text.starts_with('/') ? templateRoot.Child(text.substr(1)) : node.Child(text);
}

void FieldText::Reject(std::string_view expected) const {
    throw std::runtime_error(fmt::format("\"{}\" is not {}", text, expected));
}

bool FieldReader<bool>::Read(const FieldText& field) {
    // The match is exact: "True" or a value with blanks around it is rejected.
    if (field.text != "true" && field.text != "false") {
        field.Reject("true or false");
    }
    return field.text == "true";
}

int FieldReader<int>::Read(const FieldText& field) {
    return OrReject(ParseInt(field.text), field, "a whole number");
}

float FieldReader<float>::Read(const FieldText& field) {
    return static_cast<float>(field.As<double>());
}

double FieldReader<double>::Read(const FieldText& field) {
    return OrReject(ParseDouble(field.text), field, "a number");
}

std::string FieldReader<std::string>::Read(const FieldText& field) {
    return std::string(field.text);
}

Vec2 FieldReader<Vec2>::Read(const FieldText& field) {
    const std::vector<float> numbers = field.Numbers();
    if (numbers.empty() || numbers.size() > 2) {
        field.Reject("one or two numbers");
    }
    // With a single number front and back are the same element, so "3" gives (3, 3).
    return {numbers.front(), numbers.back()};
}

Vec3 FieldReader<Vec3>::Read(const FieldText& field) {
    const std::vector<float> numbers = field.Numbers();
    // Three numbers fill the vector; otherwise the Vec2 rules apply with z at 0, so "2" gives (2,
    // 2, 0).
    return numbers.size() == 3 ? Vec3(numbers[0], numbers[1], numbers[2]) : Vec3(field.As<Vec2>(), 0.0f);
}

Color FieldReader<Color>::Read(const FieldText& field) {
    return OrReject(Color::Parse(field.text), field, "a colour");
}

Sprite FieldReader<Sprite>::Read(const FieldText& field) {
    const Sprite sprite = Assets::FindSprite(field.text);
    // Empty text is accepted as a way to name no sprite; only a name that finds nothing is an
    // error.
    if (!sprite && !field.text.empty()) {
        field.Reject("a sprite that exists");
    }
    return sprite;
}

Template FieldReader<Template>::Read(const FieldText& field) {
    const Template found = Assets::FindTemplate(field.text);
    if (!found && !field.text.empty()) {
        field.Reject("a template that exists");
    }
    return found;
}

} // namespace Tavrelo
