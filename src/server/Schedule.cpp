/*
 * Turns the recurring entries of a JSON schedule into dated events and sales for a given moment.
 * The constructor parses the schedule once, and each question then works out its windows afresh
 * from the time passed in, so nothing here is cached or reads a clock. LatestWindows does the date
 * work for all three lists, and its callers decide whether a closed window still counts.
 */
#include "server/Schedule.h"

#include "server/Request.h"

namespace Tavrelo::Server {
namespace {

constexpr std::string_view BUILT_IN_SCHEDULE =
#include "schedule.inc"
    ;

constexpr int DAYS_TO_ANNOUNCE_FESTIVAL = 7;

Json EventEntry(const std::string& id, DateTime start, DateTime end) {
    return Json::Object({{"eventId", id}, {"startTime", TimeText(start)}, {"endTime", TimeText(end)}});
}

} // namespace

Schedule::Schedule(const Path& file) {
    try {
        const Json schedule =
            Json::Parse(file.empty() ? std::string(BUILT_IN_SCHEDULE) : Files::Read(file).value_or(""));
        m_festivals = ReadEntries(schedule["festivals"]);
        m_lotteries = ReadEntries(schedule["lotteries"]);
        m_limitedSales = ReadEntries(schedule["limitedSales"]);
        m_systemMessages = Json::Array(schedule["systemMessages"].GetItems());
    } catch (const JsonError& error) {
        throw std::runtime_error(
            fmt::format("The schedule {} cannot be used: {}", file.string(), error.what()));
    }
}

Json Schedule::Events(DateTime now) const {
    Json events = Json::Array();
    // The game follows one festival: it is told of the coming one, the running one, or else the last.
    const std::vector<Window> festivals = LatestWindows(m_festivals, now.AddDays(DAYS_TO_ANNOUNCE_FESTIVAL));
    // A running festival outranks the others, then the later start wins. On 10 May, one open from
    // 5 to 12 May beats one that opens on 15 May.
    const auto rank = [now](const Window& window) {
        return std::pair(window.start < now && now < window.end, window.start);
    };
    if (const auto festival = std::ranges::max_element(festivals, {}, rank); festival != festivals.end()) {
        events.Add(EventEntry(festival->id, festival->start, festival->end));
    }
    // A player takes part in each lottery id once, so the id carries the date.
    for (const Window& lottery : LatestWindows(m_lotteries, now)) {
        if (now < lottery.end) {
            // The date is that of the opening, so a lottery that runs past the end of its month
            // keeps its id.
            events.Add(
                EventEntry(lottery.start.ToString("yyyy_MM_") + lottery.id, lottery.start, lottery.end));
        }
    }
    return events;
}

Json Schedule::LimitedSales(DateTime now) const {
    Json sales = Json::Array();
    for (const Window& sale : LatestWindows(m_limitedSales, now)) {
        if (now < sale.end) {
            sales.Add(Json::Object(
                {{"itemId", sale.id}, {"secsLeft", (sale.end - now).Ticks() / TimeSpan::TICKS_PER_SECOND}}));
        }
    }
    return sales;
}

std::vector<Schedule::Entry> Schedule::ReadEntries(const Json& list) {
    std::vector<Entry> entries;
    for (const Json& item : list.GetItems()) {
        // The months stay as JSON so that a missing list, which means every month, differs from an
        // empty one, which matches none.
        entries.push_back({item["id"].AsString(), item["months"], item["day"].AsInt(), item["days"].AsInt()});
    }
    return entries;
}

std::vector<Schedule::Window> Schedule::LatestWindows(const std::vector<Entry>& entries, DateTime time) {
    const DateTime thisMonth(time.Year(), time.Month(), 1, 0, 0, 0, DateTimeKind::Utc);
    std::vector<Window> windows;
    for (const Entry& entry : entries) {
        // Goes from the newest month back, so the first match is the latest opening. Twelve steps
        // reach the same month a year ago: on 5 March, an entry for 10 March alone is found in
        // last year's March.
        for (int monthsBack = 0; monthsBack <= 12; ++monthsBack) {
            const DateTime month = thisMonth.AddMonths(-monthsBack);
            const DateTime start = month.AddDays(entry.day - 1);
            const bool isListed =
                entry.months.IsNull() || std::ranges::count(entry.months.GetItems(), Json(month.Month()));
            if (isListed && start <= time) {
                windows.push_back({entry.id, start, start.AddDays(entry.days)});
                break;
            }
        }
    }
    return windows;
}

} // namespace Tavrelo::Server
