/*
 * Copies log lines into a bounded queue through a hook, under a mutex shared by adding and
 * reading.
 */
#pragma once

#include "engine/core/Log.h"

#include <deque>
#include <mutex>
#include <vector>

namespace Tavrelo {

// Keeps the last lines of the log, from its creation on.
class RecentLog {
public:
    struct Line {
        Log::Level level;
        std::string text;
    };

    // A copy, oldest line first, so the caller reads it without holding the lock.
    std::vector<Line> Lines() const {
        const std::scoped_lock lock(m_mutex);
        return {m_lines.begin(), m_lines.end()};
    }

private:
    static constexpr size_t KEPT_LINES = 200;

    void Add(Log::Level level, const std::string& text) {
        const std::scoped_lock lock(m_mutex);
        if (m_lines.size() == KEPT_LINES) {
            m_lines.pop_front();
        }
        m_lines.push_back({level, text});
    }

    mutable std::mutex m_mutex;
    std::deque<Line> m_lines;
    // Declared last, so that the queue and mutex exist before the hook can call Add and outlive it
    // on destruction.
    Log::Hook m_hook{[this](Log::Level level, const std::string& text) { Add(level, text); }};
};

} // namespace Tavrelo
