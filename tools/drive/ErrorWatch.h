#pragma once

#include "drive/Arguments.h"
#include "drive/NodeSearch.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <mutex>
#include <optional>
#include <vector>

namespace Tavrelo::Drive {

// Remembers the errors that any thread logs, and fails on the first that the run does not expect.
class ErrorWatch {
public:
    // An error that reads so, with * for anything, is the game's own answer to a bad input.
    static void Expect(std::string pattern) {
        const std::scoped_lock lock(m_mutex);
        Expected().push_back(std::move(pattern));
    }

    // An error logged before the run said that it expects it, such as one of the launch, is forgiven too.
    void Check() {
        const std::scoped_lock lock(m_mutex);
        ForgetExpected();
        if (!m_errors.empty()) {
            Fail("an error was logged: {}", m_errors.front());
        }
    }

private:
    static constexpr size_t MOST_ERRORS_KEPT = 1000;

    void Hear(Log::Level level, const std::string& text) {
        const std::scoped_lock lock(m_mutex);
        if (level < Log::Level::Error) {
            return;
        }
        if (m_errors.size() >= MOST_ERRORS_KEPT) {
            ForgetExpected();
        }
        if (m_errors.size() < MOST_ERRORS_KEPT) {
            m_errors.push_back(text);
        }
    }

    void ForgetExpected() {
        std::erase_if(m_errors, [](const std::string& error) {
            return std::ranges::any_of(
                Expected(), [&error](const std::string& pattern) { return TextMatches(error, pattern); });
        });
    }

    static std::vector<std::string>& Expected() {
        static std::vector<std::string> patterns;
        return patterns;
    }

    static inline std::mutex m_mutex;
    // Since the last check.
    std::vector<std::string> m_errors;
    Log::Hook m_hook{[this](Log::Level level, const std::string& text) { Hear(level, text); }};
};

} // namespace Tavrelo::Drive
