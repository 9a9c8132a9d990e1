#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"

namespace Tavrelo::Server {

// When festivals, lotteries and limited sales run. Each entry recurs: it opens at midnight UTC on a day of
// the listed months (of every month, without a list) and lasts some days. schedule.json is the built-in one.
class Schedule {
public:
    // An empty path gives the built-in schedule. Throws for a file that cannot be used.
    explicit Schedule(const Path& file = {});

    // The login answer's lists.
    Json Events(DateTime now) const;
    Json LimitedSales(DateTime now) const;
    const Json& SystemMessages() const { return m_systemMessages; }

private:
    struct Entry {
        std::string id;
        Json months;
        int day = 1;
        int days = 1;
    };

    struct Window {
        std::string id;
        DateTime start;
        DateTime end;
    };

    static std::vector<Entry> ReadEntries(const Json& list);
    // For each entry, the last window that opened by that time.
    static std::vector<Window> LatestWindows(const std::vector<Entry>& entries, DateTime time);

    std::vector<Entry> m_festivals;
    std::vector<Entry> m_lotteries;
    std::vector<Entry> m_limitedSales;
    Json m_systemMessages;
};

} // namespace Tavrelo::Server
