#pragma once

#include <string>
#include <string_view>

namespace Tavrelo {

// Capitals for a text in any script, as a heading shows it: "Schätze" becomes "SCHÄTZE", and "ß" "SS".
// Scripts without capitals pass through.
std::string UpperCaseText(std::string_view text);

} // namespace Tavrelo
