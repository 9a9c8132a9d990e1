/*
 * Sends each line to standard error, if its level is high enough, and to the registered listeners,
 * under one mutex that also guards the listener list and the print level.
 */
#include "engine/core/Log.h"

#include <array>
#include <mutex>
#include <vector>

namespace Tavrelo::Log {
namespace {

struct LogState {
    // Recursive, because a hook may itself write a line.
    std::recursive_mutex mutex;
    std::vector<const Hook::Listener*> listeners;
    Level printLevel = Level::Warning;
};

LogState& State() {
    static LogState state;
    return state;
}

thread_local std::string s_threadName = "Main";

} // namespace

void Write(Level level, const std::string& text) {
    // Indexed by Level, so the order must match the enum.
    static constexpr std::array LABELS{"info", "warning", "error", "exception"};
    LogState& state = State();
    const std::scoped_lock lock(state.mutex);
    if (level >= state.printLevel) {
        // Not fmt::print, which throws when the disk is full.
        std::fputs(fmt::format("{}: {}\n", LABELS[static_cast<int>(level)], text).c_str(), stderr);
    }
    // By index, because a listener may create a Hook, and the growing list would invalidate an
    // iterator.
    for (size_t i = 0; i < state.listeners.size(); ++i) {
        (*state.listeners[i])(level, text);
    }
}

void Exception(const std::exception& exception, std::string_view where) {
    Write(Level::Exception,
          where.empty() ? exception.what() : fmt::format("{}: {}", where, exception.what()));
}

void SetPrintLevel(Level level) {
    const std::scoped_lock lock(State().mutex);
    State().printLevel = level;
}

// The list holds the member's address, which stays good because a Hook can be neither copied nor
// moved.
Hook::Hook(Listener listener) : m_listener(std::move(listener)) {
    const std::scoped_lock lock(State().mutex);
    State().listeners.push_back(&m_listener);
}

Hook::~Hook() {
    // Waits for a line being written on another thread, so the listener is not destroyed while it
    // runs there.
    const std::scoped_lock lock(State().mutex);
    std::erase(State().listeners, &m_listener);
}

void SetThreadName(std::string name) {
    s_threadName = std::move(name);
}

const std::string& ThreadName() {
    return s_threadName;
}

} // namespace Tavrelo::Log
