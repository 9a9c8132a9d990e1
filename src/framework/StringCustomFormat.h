#pragma once

#include "framework/Namespaces.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>

// Fills the placeholders of a text: {0}, {@0:name}, or with a number format {0:0.00}, {0:N0}, {0:F1}, {0:D2}.
namespace Tavrelo::Localization::StringCustomFormat {

// A value in its own text form, and as a number when it is one.
struct Argument {
    template <typename T>
    Argument(const T& value) : text(fmt::to_string(value)) {
        if constexpr (std::is_arithmetic_v<T>) {
            number = static_cast<double>(value);
        }
    }

    std::string text;
    std::optional<double> number;
};

// A malformed text is logged and comes back as it is.
std::string Format(std::string_view formatValue, std::initializer_list<Argument> arguments);

template <typename... Args>
std::string CustomFormat(std::string_view formatValue, const Args&... arguments) {
    return Format(formatValue, {Argument(arguments)...});
}

} // namespace Tavrelo::Localization::StringCustomFormat
