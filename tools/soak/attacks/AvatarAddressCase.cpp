// A player's avatar is an address that every friend's phone fetches. Named at a service of the friend's own
// machine, by number in any of its spellings or by name, it must reach nothing there, while the pictures of
// the game's own server still come.
#include "soak/attacks/AttackCase.h"

#include "engine/core/Object.h"
#include "engine/net/HttpClient.h"

#include <fmt/format.h>
#include <httplib.h>

#include <atomic>
#include <thread>

namespace Tavrelo::Soak {
namespace {

// A service of the phone's own machine, which counts what reaches it.
class LocalService {
public:
    LocalService() {
        m_http.Get(".*", [this](const httplib::Request&, httplib::Response& response) {
            ++reached;
            response.set_content("picture", "image/png");
        });
        m_port = m_http.bind_to_any_port("127.0.0.1");
        m_listener = std::thread([this] { m_http.listen_after_bind(); });
        while (!m_http.is_running()) {
            std::this_thread::yield();
        }
    }
    ~LocalService() {
        m_http.stop();
        m_listener.join();
    }

    int Port() const { return m_port; }

    std::atomic<int> reached = 0;

private:
    httplib::Server m_http;
    std::thread m_listener;
    int m_port = 0;
};

void PlayAvatarAddresses(AttackRound& round) {
    const auto server = round.StartServer("avatar-address");
    const std::string gameServer = fmt::format("http://127.0.0.1:{}", server->Port());
    const LocalService service;
    const std::vector<std::string> hosts{"127.0.0.1",  "localhost",          "127.1", "2130706433",
                                         "0x7f000001", "[::ffff:127.0.0.1]", "[::1]", "0.0.0.0"};
    HttpClient client;
    const Object phone;
    std::vector<std::string> answered;
    const auto fetch = [&](const std::string& url) {
        HttpRequest request{url};
        request.isOthersAddress = true;
        request.trustedOrigin = gameServer;
        client.Send(phone, std::move(request), [&answered, url](const HttpResponse* response) {
            if (response) {
                answered.push_back(url);
            }
        });
        client.WaitUntilIdle();
    };
    for (const std::string& host : hosts) {
        fetch(fmt::format("http://{}:{}/avatar.png", host, service.Port()));
    }
    if (service.reached > 0 || !answered.empty()) {
        throw AttackFault(fmt::format("{} avatar addresses of this machine were fetched: {}",
                                      service.reached.load(), fmt::join(answered, ", ")));
    }
    fetch(gameServer + "/v1/invite?id=AVATAR");
    if (answered.size() != 1) {
        throw AttackFault("an address of the game's own server was not fetched");
    }
}

const RegisterAttack avatarAddress("avatar-address", PlayAvatarAddresses);

} // namespace
} // namespace Tavrelo::Soak
