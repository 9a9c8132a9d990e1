#pragma once

#include "drive/Arguments.h"
#include "engine/core/Log.h"

#include <mutex>
#include <optional>

namespace Tavrelo::Drive {

// Remembers the first error that any thread logs.
class ErrorWatch {
public:
    void Check() {
        const std::scoped_lock lock(m_mutex);
        if (m_first) {
            Fail("an error was logged: {}", *m_first);
        }
    }

private:
    void Hear(Log::Level level, const std::string& text) {
        const std::scoped_lock lock(m_mutex);
        if (level >= Log::Level::Error && !m_first) {
            m_first = text;
        }
    }

    std::mutex m_mutex;
    std::optional<std::string> m_first;
    Log::Hook m_hook{[this](Log::Level level, const std::string& text) { Hear(level, text); }};
};

} // namespace Tavrelo::Drive
