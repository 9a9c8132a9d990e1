#pragma once

#include <mutex>
#include <set>
#include <stdexcept>
#include <string>

namespace Tavrelo::Bake {

// A fault in a source. The message begins with the file, and the line where that is known.
class SourceError : public std::runtime_error {
public:
    SourceError(const std::string& where, const std::string& what) : runtime_error(where + ": " + what) {}
};

// Gathers what is wrong with the sources, so that one run reports all of it. Safe to share between threads.
class Problems {
public:
    void Fail(const std::string& where, const std::string& what);
    void Warn(const std::string& where, const std::string& what);

    // Runs the work and records the source error that it throws, if any.
    template <typename Work>
    void Attempt(Work&& work) {
        try {
            work();
        } catch (const SourceError& error) {
            std::lock_guard lock(m_mutex);
            m_errors.insert(error.what());
        }
    }

    const std::set<std::string>& Errors() const { return m_errors; }
    const std::set<std::string>& Warnings() const { return m_warnings; }

private:
    std::mutex m_mutex;
    std::set<std::string> m_errors;
    std::set<std::string> m_warnings;
};

} // namespace Tavrelo::Bake
