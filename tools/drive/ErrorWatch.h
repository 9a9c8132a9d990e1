#pragma once

#include "drive/Arguments.h"
#include "drive/NodeSearch.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <mutex>
#include <optional>
#include <vector>

namespace Tavrelo::Drive {

// Remembers the first error that any thread logs, except those that the run expects.
class ErrorWatch {
public:
    // An error that reads so, with * for anything, is the game's own answer to a bad input.
    static void Expect(std::string pattern) {
        const std::scoped_lock lock(m_mutex);
        Expected().push_back(std::move(pattern));
    }

    void Check() {
        const std::scoped_lock lock(m_mutex);
        if (m_first) {
            Fail("an error was logged: {}", *m_first);
        }
    }

private:
    void Hear(Log::Level level, const std::string& text) {
        const std::scoped_lock lock(m_mutex);
        const auto matches = [&text](const std::string& pattern) { return TextMatches(text, pattern); };
        if (level >= Log::Level::Error && !m_first && std::ranges::none_of(Expected(), matches)) {
            m_first = text;
        }
    }

    static std::vector<std::string>& Expected() {
        static std::vector<std::string> patterns;
        return patterns;
    }

    static inline std::mutex m_mutex;
    std::optional<std::string> m_first;
    Log::Hook m_hook{[this](Log::Level level, const std::string& text) { Hear(level, text); }};
};

} // namespace Tavrelo::Drive
