#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace Tavrelo::Drive {

// Ends the command, and with it the scenario.
template <typename... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> reason, Args&&... args) {
    throw std::runtime_error(fmt::format(reason, std::forward<Args>(args)...));
}

// The words of one line, taken from the front. Taking what is not there, or is of another kind, fails.
class Arguments {
public:
    // Double quotes keep blanks together, and a # that begins a word begins a comment.
    explicit Arguments(std::string_view line);

    bool IsEmpty() const { return m_next == m_words.size(); }
    std::string Word();
    // All that is left, joined by blanks.
    std::string Rest();
    int Integer();
    double Number();
    // Written with a unit: 250ms, 2s, 5m, 8h, 3d.
    double Seconds();

private:
    std::vector<std::string> m_words;
    size_t m_next = 0;
};

} // namespace Tavrelo::Drive
