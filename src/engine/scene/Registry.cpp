/*
 * Holds the tables that map names to component classes, fields, methods and shorthand attributes.
 * AddType and Shorthand fill them, and the Find functions and Invoke read them. Lookups on a
 * component go through LineageOf, which lists its own class and the registered bases that match it
 * and keeps that list for later calls. Names that are not found give null or false, while a class
 * name registered twice throws.
 */
#include "engine/scene/Registry.h"

#include "engine/scene/TypeName.h"

#include <typeindex>
#include <unordered_map>

namespace Tavrelo {

namespace {

// Filled before main runs, so it is not among the statics that a reset clears.
struct RegistryTables {
    // The other tables point at these entries, which works because a std::map does not move its
    // elements when it grows.
    std::map<std::string, ComponentType, std::less<>> types;
    std::map<std::string, Registry::ShorthandHandler, std::less<>> shorthands;
    std::unordered_map<std::type_index, const ComponentType*> exactTypes;
    std::unordered_map<std::type_index, std::vector<const ComponentType*>> lineages;
};

RegistryTables& Tables() {
    static RegistryTables tables;
    return tables;
}

// The component's own class, then its registered bases.
const std::vector<const ComponentType*>& LineageOf(const Component& component) {
    // The list is built once per class, so a type registered after the first lookup would not
    // appear in it.
    const auto [entry, isNew] = Tables().lineages.try_emplace(typeid(component));
    std::vector<const ComponentType*>& lineage = entry->second;
    if (isNew) {
        // For an unregistered class this is null, and the lineage then holds just its registered
        // bases.
        const ComponentType* exact = Tables().exactTypes[typeid(component)];
        for (const auto& [name, type] : Tables().types) {
            if (type.matches(component)) {
                // The exact class goes to the front, so its fields and methods hide those of its
                // bases. Bases follow in order of name, not of derivation, which decides between
                // two that share a field name.
                lineage.insert(&type == exact ? lineage.begin() : lineage.end(), &type);
            }
        }
    }
    return lineage;
}

} // namespace

const ComponentType* Registry::FindType(std::string_view className) {
    const auto found = Tables().types.find(className);
    return found == Tables().types.end() ? nullptr : &found->second;
}

std::string Registry::ClassNameOf(const Component& component) {
    return ShortTypeName(typeid(component));
}

const ComponentType::Field* Registry::FindField(const Component& component, std::string_view name) {
    for (const ComponentType* type : LineageOf(component)) {
        if (const auto field = type->fields.find(name); field != type->fields.end()) {
            return &field->second;
        }
    }
    return nullptr;
}

Registry::ShorthandHandler Registry::FindShorthand(std::string_view attribute) {
    const auto found = Tables().shorthands.find(attribute);
    return found == Tables().shorthands.end() ? nullptr : found->second;
}

Component* Registry::FindComponent(const Node& node, std::string_view className) {
    if (const ComponentType* type = FindType(className)) {
        for (Component* component : node.Components()) {
            // Matches derived classes too; the component attached first wins.
            if (type->matches(*component)) {
                return component;
            }
        }
    }
    return nullptr;
}

bool Registry::Invoke(Component& component, std::string_view method) {
    for (const ComponentType* type : LineageOf(component)) {
        if (const auto found = type->methods.find(method); found != type->methods.end()) {
            found->second(component);
            return true;
        }
    }
    return false;
}

ComponentType& Registry::AddType(std::string name, const std::type_info& type) {
    ComponentType& added = Tables().types[name];
    // Indexing creates a nameless entry when there was none, so a name already filled in means the
    // class name is taken.
    if (!added.name.empty()) {
        throw std::logic_error("Two component classes are registered as " + name);
    }
    added.name = std::move(name);
    Tables().exactTypes[type] = &added;
    return added;
}

Shorthand::Shorthand(std::string attribute, Registry::ShorthandHandler handler) {
    // Unlike a class name, a repeated attribute replaces the earlier handler.
    Tables().shorthands[std::move(attribute)] = handler;
}

} // namespace Tavrelo
