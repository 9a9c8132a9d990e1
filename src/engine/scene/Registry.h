#pragma once

#include "engine/scene/FieldText.h"
#include "engine/scene/Node.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace Tavrelo {

// What templates and lookups by name know about one component class.
struct ComponentType {
    struct Field {
        std::function<void(Component&, const FieldText&)> assign;
        bool isReference = false;
    };

    std::string name;
    // Null for a class that only serves as a base.
    Component& (*add)(Node&) = nullptr;
    bool (*matches)(const Component&) = nullptr;
    std::map<std::string, Field, std::less<>> fields;
    std::map<std::string, std::function<void(Component&)>, std::less<>> methods;
};

// Knows component classes, their fields and their methods by name. A class has those of its registered bases.
class Registry {
public:
    using ShorthandHandler = void (*)(const FieldText&);

    static const ComponentType* FindType(std::string_view className);
    static std::string ClassNameOf(const Component& component);
    static const ComponentType::Field* FindField(const Component& component, std::string_view name);
    static ShorthandHandler FindShorthand(std::string_view attribute);

    // The node's component of that class or of one derived from it.
    static Component* FindComponent(const Node& node, std::string_view className);
    // False when the component has no such method.
    static bool Invoke(Component& component, std::string_view method);

    static ComponentType& AddType(std::string name, const std::type_info& type);
};

// Adds an attribute to <node>. Define one at file scope:
//     const Shorthand s_sprite("sprite", [](const FieldText& field) {
//         field.node.GetOrAdd<Image>().SetSprite(field.As<Sprite>());
//     });
class Shorthand {
public:
    Shorthand(std::string attribute, Registry::ShorthandHandler handler);
};

// Describes a class to the registry; see LUMFERN_COMPONENT.
template <typename T>
class Registration {
public:
    explicit Registration(std::string name) : m_type(&Registry::AddType(std::move(name), typeid(T))) {
        m_type->matches = [](const Component& component) {
            return dynamic_cast<const T*>(&component) != nullptr;
        };
        if constexpr (std::is_default_constructible_v<T>) {
            m_type->add = [](Node& node) -> Component& { return node.Add<T>(); };
        }
    }

    // A field is a data member, a setter, or a function that reads the text itself.
    template <typename Value, typename Owner>
    requires(!std::is_function_v<Value>) Registration Field(std::string name, Value Owner::*member) {
        auto assign = [member](Component& component, const FieldText& field) {
            static_cast<T&>(component).*member = field.As<Value>();
        };
        m_type->fields[std::move(name)] = {assign, FieldReader<Value>::IS_REFERENCE};
        return *this;
    }

    template <typename Argument, typename Owner>
    Registration Field(std::string name, void (Owner::*setter)(Argument)) {
        using Plain = std::remove_cvref_t<Argument>;
        using Value = std::conditional_t<std::is_same_v<Plain, std::string_view>, std::string, Plain>;
        auto assign = [setter](Component& component, const FieldText& field) {
            (static_cast<T&>(component).*setter)(field.As<Value>());
        };
        m_type->fields[std::move(name)] = {assign, FieldReader<Value>::IS_REFERENCE};
        return *this;
    }

    Registration Field(std::string name, void (*read)(T&, const FieldText&)) {
        m_type->fields[std::move(name)].assign = [read](Component& component, const FieldText& field) {
            read(static_cast<T&>(component), field);
        };
        return *this;
    }

    template <typename Owner>
    Registration Method(std::string name, void (Owner::*method)()) {
        m_type->methods[std::move(name)] = [method](Component& component) {
            (static_cast<T&>(component).*method)();
        };
        return *this;
    }

private:
    ComponentType* m_type;
};

} // namespace Tavrelo

// Registers a class, in its own source file and namespace:
//     LUMFERN_COMPONENT(QuitAlertPage);
//     LUMFERN_COMPONENT(Spinner).Field("speed", &Spinner::speed).Method("Stop", &Spinner::Stop);
#define LUMFERN_COMPONENT(Class)                                                                             \
    [[maybe_unused]] static const auto s_registrationOf##Class = ::Tavrelo::Registration<Class>(#Class)

// The same for a class whose fields or methods are private. The class declares
//     static const Registration<Spinner> s_registration;
#define LUMFERN_PRIVATE_COMPONENT(Class)                                                                     \
    const ::Tavrelo::Registration<Class> Class::s_registration = ::Tavrelo::Registration<Class>(#Class)
