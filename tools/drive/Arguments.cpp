/*
 * Cuts a line into words at once, then hands them out from front to back. The typed getters all
 * build on Word, so a missing word fails in one place, and a word of the wrong kind has already
 * been taken when its getter fails.
 */
#include "drive/Arguments.h"

#include "engine/core/Strings.h"

#include <iomanip>
#include <sstream>

namespace Tavrelo::Drive {

Arguments::Arguments(std::string_view line) {
    std::istringstream stream{std::string(line)};
    std::string word;
    // Skipping blanks at the end of the line sets the end flag, which stops the loop. The # is
    // looked for only where a word begins, so a#b stays one word.
    while ((stream >> std::ws).good() && stream.peek() != '#') {
        if (!(stream >> std::quoted(word))) {
            Fail("a quotation is not closed");
        }
        m_words.push_back(word);
    }
}

std::string Arguments::Word() {
    if (IsEmpty()) {
        Fail("an argument is missing");
    }
    return m_words[m_next++];
}

std::string Arguments::Rest() {
    std::string rest = Word();
    while (!IsEmpty()) {
        rest += " " + Word();
    }
    return rest;
}

int Arguments::Integer() {
    const std::string word = Word();
    const std::optional<int> number = ParseInt(word);
    if (!number) {
        Fail("\"{}\" is not a whole number", word);
    }
    return *number;
}

double Arguments::Number() {
    const std::string word = Word();
    const std::optional<double> number = ParseDouble(word);
    if (!number) {
        Fail("\"{}\" is not a number", word);
    }
    return *number;
}

double Arguments::Seconds() {
    constexpr std::pair<std::string_view, double> UNITS[] = {
        {"ms", 0.001}, {"s", 1}, {"m", 60}, {"h", 3600}, {"d", 86400},
    };
    const std::string word = Word();
    // 250ms matches the first row and gives 0.25; 5m matches the third and gives 300. A number
    // without a unit, or a negative one, fits no row and fails.
    for (const auto& [unit, seconds] : UNITS) {
        const auto count =
            word.ends_with(unit) ? ParseDouble(word.substr(0, word.size() - unit.size())) : std::nullopt;
        if (count && *count >= 0) {
            return *count * seconds;
        }
    }
    Fail("\"{}\" is not a time such as 2s or 8h", word);
}

} // namespace Tavrelo::Drive
