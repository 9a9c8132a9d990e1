#pragma once

#include "engine/assets/Sprite.h"
#include "engine/assets/Template.h"
#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/scene/Node.h"

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Tavrelo {

// The text of one attribute of a template, with the place where it stands. Text that cannot be read throws
// the reason, to which the template adds file and line.
struct FieldText {
    std::string_view text;
    Node& node;
    // The top node of the file that holds the attribute.
    Node& templateRoot;

    // Reads bool, numbers, std::string, enumerations, Vec2, Vec3, Color, Sprite, Template, references
    // (Ref<T> or T* of a node or a component), and optionals and vectors of these.
    template <typename T>
    T As() const;

    // Separated by spaces.
    std::vector<float> Numbers() const;
    // Separated by commas.
    std::vector<std::string_view> Items() const;
    // A child path from the node, or from the top of the template when it begins with a slash.
    Node& Target() const;
    [[noreturn]] void Reject(std::string_view expected) const;
};

// Specialise this to make another type readable. References are read last, when all they may point at exists.
template <typename T>
struct FieldReader;

struct PlainFieldReader {
    static constexpr bool IS_REFERENCE = false;
};

#define LUMFERN_PLAIN_FIELD(Type)                                                                            \
    template <>                                                                                              \
    struct FieldReader<Type> : PlainFieldReader {                                                            \
        static Type Read(const FieldText& field);                                                            \
    }

LUMFERN_PLAIN_FIELD(bool);
LUMFERN_PLAIN_FIELD(int);
LUMFERN_PLAIN_FIELD(float);
LUMFERN_PLAIN_FIELD(double);
LUMFERN_PLAIN_FIELD(std::string);
LUMFERN_PLAIN_FIELD(Vec2);
LUMFERN_PLAIN_FIELD(Vec3);
LUMFERN_PLAIN_FIELD(Color);
LUMFERN_PLAIN_FIELD(Sprite);
LUMFERN_PLAIN_FIELD(Template);

template <typename T>
requires std::is_enum_v<T>
struct FieldReader<T> : PlainFieldReader {
    static T Read(const FieldText& field) {
        const std::optional<T> member = ParseEnum<T>(field.text);
        if (!member) {
            field.Reject("a member of the enumeration");
        }
        return *member;
    }
};

template <typename T>
struct FieldReader<T*> {
    static constexpr bool IS_REFERENCE = true;
    static T* Read(const FieldText& field) {
        if constexpr (std::same_as<T, Node>) {
            return &field.Target();
        } else {
            return &field.Target().Require<T>();
        }
    }
};

template <typename T>
struct FieldReader<Ref<T>> : FieldReader<T*> {};

template <typename T>
struct FieldReader<std::optional<T>> : FieldReader<T> {};

template <typename T>
struct FieldReader<std::vector<T>> {
    static constexpr bool IS_REFERENCE = FieldReader<T>::IS_REFERENCE;
    static std::vector<T> Read(const FieldText& field) {
        std::vector<T> values;
        for (std::string_view item : field.Items()) {
            values.push_back(FieldText{item, field.node, field.templateRoot}.As<T>());
        }
        return values;
    }
};

template <typename T>
T FieldText::As() const {
    return FieldReader<T>::Read(*this);
}

} // namespace Tavrelo
