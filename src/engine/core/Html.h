#pragma once

#include <string>
#include <string_view>

namespace Tavrelo {

// Text made safe to stand inside an HTML element or a quoted attribute. Kept in a header alone, since the
// bake, which links no engine code, writes pages too.
inline std::string EscapeHtml(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char letter : text) {
        switch (letter) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        case '\'':
            escaped += "&#39;";
            break;
        default:
            escaped += letter;
        }
    }
    return escaped;
}

} // namespace Tavrelo
