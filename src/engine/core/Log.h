#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include <fmt/format.h>

// The platform log. Safe from any thread.
namespace Tavrelo::Log {

enum class Level { Info, Warning, Error, Exception };

void Write(Level level, const std::string& text);

template <typename... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

// For faults of the game itself: any error fails a test that does not expect it.
template <typename... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

void Exception(const std::exception& exception, std::string_view where = {});

// Runs the action and logs what it throws. False when it threw.
template <typename Action>
bool Catching(Action&& action, std::string_view where = {}) {
    try {
        action();
        return true;
    } catch (const std::exception& exception) {
        Exception(exception, where);
        return false;
    }
}

// Lines below this level are not printed to standard error; hooks see them all. Warning at start.
void SetPrintLevel(Level level);

// Sees every line while it lives, on the thread that wrote the line.
class Hook {
public:
    using Listener = std::function<void(Level, const std::string&)>;

    explicit Hook(Listener listener);
    Hook(const Hook&) = delete;
    Hook& operator=(const Hook&) = delete;
    ~Hook();

private:
    Listener m_listener;
};

// Names the calling thread in log prefixes.
void SetThreadName(std::string name);
const std::string& ThreadName();

} // namespace Tavrelo::Log
