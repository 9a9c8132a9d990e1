/*
 * Demangles a type's name and writes its namespaces with points; the short form is cut from the
 * full one.
 */
#include "engine/scene/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>

namespace Tavrelo {

std::string FullTypeName(const std::type_info& type) {
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
    std::string name = readable ? readable : type.name();
    std::free(readable);
    for (size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at)) {
        name.replace(at, 2, ".");
    }
    return name;
}

std::string ShortTypeName(const std::type_info& type) {
    const std::string name = FullTypeName(type);
    // Without a point, rfind gives npos, and npos + 1 wraps to 0, which keeps the whole name.
    return name.substr(name.rfind('.') + 1);
}

} // namespace Tavrelo
