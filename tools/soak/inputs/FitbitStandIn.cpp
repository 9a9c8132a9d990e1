#include "soak/inputs/FitbitStandIn.h"

#include <chrono>

#include <fmt/format.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

namespace Tavrelo::Soak {
namespace {

std::optional<std::chrono::sys_days> ParseDay(const std::string& text) {
    int year = 0;
    unsigned month = 0;
    unsigned day = 0;
    if (std::sscanf(text.c_str(), "%d-%u-%u", &year, &month, &day) != 3) {
        return std::nullopt;
    }
    const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(month),
                                           std::chrono::day(day)};
    return date.ok() ? std::optional(std::chrono::sys_days(date)) : std::nullopt;
}

// Each day walks a little more than the one before, so that a total credited twice shows.
std::string DayTotals(const std::string& first, const std::string& last) {
    nlohmann::ordered_json days = nlohmann::ordered_json::array();
    const auto start = ParseDay(first);
    const auto end = ParseDay(last);
    for (auto day = start.value_or(std::chrono::sys_days()); start && end && day <= *end;
         day += std::chrono::days(1)) {
        const std::chrono::year_month_day date(day);
        days.push_back({{"dateTime",
                         fmt::format("{:04}-{:02}-{:02}", static_cast<int>(date.year()),
                                     static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()))},
                        {"value", std::to_string(1000 + 37 * (day - *start).count())}});
    }
    return nlohmann::ordered_json{{"activities-steps", days}}.dump();
}

} // namespace

FitbitStandIn::FitbitStandIn() : m_server(std::make_unique<httplib::Server>()) {
    m_server->Get(
        R"(/1/user/-/activities/steps/date/([0-9-]+)/([0-9-]+)\.json)",
        [](const httplib::Request& request, httplib::Response& response) {
            if (request.get_header_value("Authorization") != fmt::format("Bearer {}", TOKEN)) {
                response.status = 401;
                response.set_content(R"({"errors":[{"errorType":"expired_token","message":"Expired"}]})",
                                     "application/json");
                return;
            }
            response.set_content(DayTotals(request.matches[1], request.matches[2]), "application/json");
        });
    m_port = m_server->bind_to_any_port("127.0.0.1");
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    while (!m_server->is_running()) {
        std::this_thread::yield();
    }
}

FitbitStandIn::~FitbitStandIn() {
    m_server->stop();
    m_thread.join();
}

} // namespace Tavrelo::Soak
