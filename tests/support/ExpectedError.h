#pragma once

#include "engine/core/Log.h"

#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace Tavrelo {

// While this lives, logged errors that contain the text do not fail the test; that none came does.
class ExpectedError {
public:
    explicit ExpectedError(std::string text) : m_text(std::move(text)) {
        const std::scoped_lock lock(s_mutex);
        s_active.push_back(this);
    }
    ExpectedError(const ExpectedError&) = delete;
    ~ExpectedError() {
        const std::scoped_lock lock(s_mutex);
        std::erase(s_active, this);
        EXPECT_TRUE(m_seen) << "No error was logged that contains: " << m_text;
    }

    // Whether some test expects this error.
    static bool Claim(const std::string& error) {
        const std::scoped_lock lock(s_mutex);
        bool claimed = false;
        for (ExpectedError* expected : s_active) {
            if (error.find(expected->m_text) != error.npos) {
                expected->m_seen = true;
                claimed = true;
            }
        }
        return claimed;
    }

private:
    static inline std::mutex s_mutex;
    static inline std::vector<ExpectedError*> s_active;

    std::string m_text;
    bool m_seen = false;
};

} // namespace Tavrelo
