#pragma once

#include <string_view>

namespace Tavrelo {

// Logs the exception being handled as an error.
void LogCaughtException(std::string_view activity);

// Runs game code so that its failure is logged and does not unwind the engine.
template <typename Action>
void RunCaught(std::string_view activity, Action&& action) {
    try {
        action();
    } catch (...) {
        LogCaughtException(activity);
    }
}

} // namespace Tavrelo
