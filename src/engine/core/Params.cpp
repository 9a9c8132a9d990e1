/*
 * Looks parameters up by name and words the error for a value of the wrong type.
 */
#include "engine/core/Params.h"

#include <cstdlib>

#include <cxxabi.h>
#include <fmt/format.h>

namespace Tavrelo {
namespace {

std::string Demangle(const char* name) {
    // The demangler allocates with malloc, hence std::free; when it fails, the raw name is used.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(name, nullptr, nullptr, nullptr), &std::free);
    return readable ? readable.get() : name;
}

} // namespace

const Value* Params::Lookup(std::string_view key) const {
    for (const auto& [name, value] : m_values) {
        if (name == key) {
            // A key that holds nothing counts as absent, so Get gives its fallback.
            return value.HasValue() ? &value : nullptr;
        }
    }
    return nullptr;
}

void Params::ThrowWrongType(std::string_view key, const Value& value, const char* wanted) {
    throw std::logic_error(
        fmt::format("\"{}\" holds {}, not {}", key, Demangle(value.TypeName()), Demangle(wanted)));
}

} // namespace Tavrelo
