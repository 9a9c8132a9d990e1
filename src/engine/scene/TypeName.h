#pragma once

#include <string>
#include <typeinfo>

namespace Tavrelo {

// With its namespaces, joined by points: "Tavrelo.Framework.UIManager".
std::string FullTypeName(const std::type_info& type);
std::string ShortTypeName(const std::type_info& type);

} // namespace Tavrelo
