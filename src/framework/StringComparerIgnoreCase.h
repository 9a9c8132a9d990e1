#pragma once

#include <string_view>

namespace Tavrelo::Framework {

// Serves a hashed container both as its hash and as its equality, for texts in any script.
struct StringComparerIgnoreCase {
    bool operator()(std::string_view first, std::string_view second) const;
    size_t operator()(std::string_view text) const;
};

} // namespace Tavrelo::Framework
