#pragma once

#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace Tavrelo::Soak {

// Fitbit's web API as far as the game reads it: day totals for a window of days, for one good token.
class FitbitStandIn {
public:
    static constexpr const char* TOKEN = "soak-token";

    FitbitStandIn();
    FitbitStandIn(const FitbitStandIn&) = delete;
    ~FitbitStandIn();

    int Port() const { return m_port; }

private:
    std::unique_ptr<httplib::Server> m_server;
    std::thread m_thread;
    int m_port = 0;
};

} // namespace Tavrelo::Soak
