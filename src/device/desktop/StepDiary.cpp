/*
 * Keeps daily step counts in two CSV files: steps.csv, which Walk adds to, and steps-reported.csv,
 * which holds the highest totals that ReportTotals has given out. Both functions take the higher
 * of the two files for a day, so a total once recorded as reported does not sink when steps.csv is
 * edited or removed.
 */
#include "device/desktop/StepDiary.h"

#include "device/Settings.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace Tavrelo::Device::StepDiary {
namespace {

using Totals = std::map<std::string, int>;

constexpr std::string_view HEADING = "date,steps";
constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
constexpr std::string_view DAY_PATTERN = "yyyy-MM-dd";

struct Entry {
    std::string day;
    int steps;
};

Path ReportedPath() {
    return DataFolder() / "steps-reported.csv";
}

std::vector<std::string> ReadLines(const Path& path) {
    const std::string text = ReplaceAll(Files::Read(path).value_or(""), BYTE_ORDER_MARK, "");
    std::vector<std::string> lines = Split(text, '\n');
    // The newline at the end of the file leaves an empty last piece. Unless it were dropped, each
    // rewrite by Walk would add a blank line.
    if (lines.back().empty()) {
        lines.pop_back();
    }
    return lines;
}

void WriteLines(const Path& path, const std::vector<std::string>& lines) {
    if (!Files::WriteSettingAside(path, Join(lines, "\n") + "\n")) {
        Log::Warning("{} cannot be written", path.string());
    }
}

std::optional<Entry> ParseEntry(std::string_view line) {
    const std::vector<std::string> cells = Split(line, ',');
    if (cells.size() != 2) {
        return std::nullopt;
    }
    constexpr std::string_view PADDING = " \t\r\"";
    const std::string day = Trim(cells[0], PADDING);
    const std::optional<DateTime> date = DateTime::Parse(day);
    const int steps = ParseInt(Trim(cells[1], PADDING)).value_or(-1);
    // The day must come out the same when formatted again, because its text is the key in Totals.
    // A count that is negative or not a number fails as well.
    if (!date || date->ToString(DAY_PATTERN) != day || steps < 0) {
        return std::nullopt;
    }
    return Entry{day, steps};
}

// Of two lines for one day the higher counts.
Totals ReadTotals(const Path& path) {
    Totals totals;
    int number = 0;
    for (const std::string& line : ReadLines(path)) {
        ++number;
        if (const std::optional<Entry> entry = ParseEntry(line)) {
            totals[entry->day] = std::max(totals[entry->day], entry->steps);
        } else if (const std::string text = ToLower(Trim(line)); !text.empty() && text != HEADING) {
            Log::Warning("{}, line {}: skipped, as it is not like 2027-01-31,8250", path.string(), number);
        }
    }
    return totals;
}

DateTime LocalDayAt(std::int64_t unixSeconds) {
    return DateTime::FromUnixMilliseconds(unixSeconds * 1000).ToLocalTime().Date();
}

void RememberReported(const Totals& reported) {
    std::vector<std::string> lines;
    for (const auto& [day, steps] : reported) {
        // Looking a day up in the map adds it with 0, and such days are not worth a line.
        if (steps > 0) {
            lines.push_back(fmt::format("{},{}", day, steps));
        }
    }
    WriteLines(ReportedPath(), lines);
}

} // namespace

std::filesystem::path FilePath() {
    return DataFolder() / "steps.csv";
}

void Walk(int steps) {
    const std::string today = Clock::Now().ToString(DAY_PATTERN);
    // With 3000 in steps.csv and 5000 reported, Walk(200) writes 5200, so the new steps show in
    // the next report.
    const std::int64_t before = std::max(ReadTotals(FilePath())[today], ReadTotals(ReportedPath())[today]);
    // The sum is made in 64 bits and held to the range of int. A negative count leaves the total
    // as it was.
    const std::int64_t after =
        std::clamp<std::int64_t>(before + steps, before, std::numeric_limits<int>::max());

    std::vector<std::string> lines = ReadLines(FilePath());
    if (lines.empty()) {
        lines.emplace_back(HEADING);
    }
    // Removes every readable line for today, duplicates included, and keeps all others as they
    // were written.
    std::erase_if(lines, [&](const std::string& line) {
        const std::optional<Entry> entry = ParseEntry(line);
        return entry && entry->day == today;
    });
    lines.push_back(fmt::format("{},{}", today, after));
    WriteLines(FilePath(), lines);
}

std::map<std::string, int> ReportTotals(std::int64_t start, std::int64_t end) {
    // A span that ends at midnight does not touch the day that begins then.
    const DateTime lastDay = LocalDayAt(end > start ? end - 1 : end);
    Totals written = ReadTotals(FilePath());
    Totals reported = ReadTotals(ReportedPath());
    Totals answer;
    bool hasRisen = false;
    // A start after the end is moved back to the last day, so at least one day is answered.
    for (DateTime date = std::min(LocalDayAt(start), lastDay); date <= lastDay; date = date.AddDays(1)) {
        const std::string day = date.ToString(DAY_PATTERN);
        hasRisen = hasRisen || written[day] > reported[day];
        // With 4000 written and 6000 reported the answer is 6000; a day in neither file gives 0.
        answer[day] = reported[day] = std::max(written[day], reported[day]);
    }
    if (hasRisen) {
        RememberReported(reported);
    }
    return answer;
}

} // namespace Tavrelo::Device::StepDiary
