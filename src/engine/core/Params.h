#pragma once

#include "engine/core/Object.h"
#include "engine/core/OrderedMap.h"

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

namespace Tavrelo {

using Action = std::function<void()>;

// One value of any type. It comes out as the type that went in, with these conveniences: any text is a
// std::string; numbers convert into each other; a lambda without arguments is an Action; a pointer or Ref to
// an Object is held weakly and comes out as a pointer (null once gone) to any class that it is; and an empty
// optional or a null pointer is no value.
class Value {
public:
    Value() = default;
    Value(std::nullptr_t) {}
    Value(std::nullopt_t) {}
    template <typename T>
    Value(const Ref<T>& object) : Value(object.Get()) {}
    template <typename T>
    Value(const std::optional<T>& value) : Value(value ? Value(*value) : Value()) {}

    template <typename T>
    Value(T value) {
        if constexpr (std::is_convertible_v<T, std::string_view>) {
            m_value = std::string(std::move(value));
        } else if constexpr (std::is_same_v<T, bool>) {
            m_value = value;
        } else if constexpr (std::is_integral_v<T>) {
            m_value = static_cast<std::int64_t>(value);
        } else if constexpr (IS_NUMBER<T>) {
            m_value = static_cast<double>(value);
        } else if constexpr (requires { value == nullptr; } && !std::is_invocable_v<T&>) {
            if (value) {
                StorePointer(std::move(value));
            }
        } else if constexpr (std::is_invocable_v<T&>) {
            if (Action action = std::move(value)) {
                m_value = std::move(action);
            }
        } else {
            m_value = std::move(value);
        }
    }

    bool HasValue() const { return m_value.has_value(); }

    // None when there is no value or it has another type.
    template <typename T>
    std::optional<T> TryAs() const {
        if (const T* exact = std::any_cast<T>(&m_value)) {
            return *exact;
        }
        if constexpr (IS_OBJECT_POINTER<T>) {
            if (const auto* object = std::any_cast<Ref<Object>>(&m_value)) {
                return dynamic_cast<T>(object->Get());
            }
        } else if constexpr (IS_NUMBER<T>) {
            if (const auto* integer = std::any_cast<std::int64_t>(&m_value)) {
                return static_cast<T>(*integer);
            }
            if (const auto* real = std::any_cast<double>(&m_value)) {
                return static_cast<T>(*real);
            }
        }
        return std::nullopt;
    }

    // The name of the held type, for messages.
    const char* TypeName() const { return m_value.type().name(); }

private:
    template <typename T>
    static constexpr bool IS_OBJECT_POINTER = std::is_convertible_v<T, Object*>&& std::is_pointer_v<T>;
    // A class joins the numbers by declaring "using IsNumber = void".
    template <typename T>
    static constexpr bool IS_NUMBER = (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) || requires {
        typename T::IsNumber;
    };

    template <typename T>
    void StorePointer(T pointer) {
        if constexpr (IS_OBJECT_POINTER<T>) {
            m_value = Ref<Object>(static_cast<Object*>(pointer));
        } else {
            m_value = std::move(pointer);
        }
    }

    std::any m_value;
};

// Values by name: the payload of a message, or the parameters of a page.
//   Params{{"world", world}, {"count", 3}, {"done", Guard(this, [this] { Close(); })}}
class Params {
public:
    Params() = default;
    Params(std::initializer_list<std::pair<std::string, Value>> values) : m_values(values) {}

    // Adding a key again replaces its value.
    void Add(const std::string& key, Value value) { m_values[key] = std::move(value); }
    void Remove(const std::string& key) { m_values.erase(key); }
    Value& operator[](const std::string& key) { return m_values[key]; }

    bool Has(std::string_view key) const { return Lookup(key) != nullptr; }
    bool IsEmpty() const { return m_values.empty(); }
    // Null when the key has no value. For a key whose type varies.
    const Value* Lookup(std::string_view key) const;

    // None when the key has no value. A value of another type is a fault, and throws.
    template <typename T>
    std::optional<T> Find(std::string_view key) const {
        const Value* value = Lookup(key);
        if (!value) {
            return std::nullopt;
        }
        std::optional<T> result = value->TryAs<T>();
        if (!result) {
            ThrowWrongType(key, *value, typeid(T).name());
        }
        return result;
    }

    // The fallback (zero, empty or null) when the key has no value.
    template <typename T>
    T Get(std::string_view key, T fallback = T()) const {
        return Find<T>(key).value_or(std::move(fallback));
    }

private:
    [[noreturn]] static void ThrowWrongType(std::string_view key, const Value& value, const char* wanted);

    OrderedMap<std::string, Value> m_values;
};

} // namespace Tavrelo
