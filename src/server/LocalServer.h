#pragma once

#include "engine/core/Files.h"

#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace Tavrelo::Server {

class Api;
class RequestGate;
struct ServerIdentity;

struct ServerOptions {
    // Holds server.db.
    std::filesystem::path dataFolder;
    std::string host = "127.0.0.1";
    // 0 takes a free one.
    int port = 0;
    // Event windows and limited sales; empty for the built-in schedule.
    std::filesystem::path scheduleFile;
    // The one file that "/util/downloadFile" serves, as "lua.zip"; empty for none.
    std::filesystem::path packageFile;
    // Where else the players' games reach the server, as behind an HTTPS proxy: proofs of accounts are taken
    // for these and for the address it listens on.
    std::vector<std::string> publicUrls;
    // The editions whose games it serves; empty for both.
    std::vector<std::string> editions;
};

// A stand-in for the game's server, which answers on threads of its own for as long as it lives.
class LocalServer {
public:
    // Listens by the time it returns. Throws a one-line reason when it cannot.
    explicit LocalServer(ServerOptions options);
    ~LocalServer();

    int Port() const { return m_options.port; }
    // As in "http://127.0.0.1:8080".
    std::string Url() const;

private:
    void AddRoutes();
    ServerIdentity Identity() const;

    ServerOptions m_options;
    std::unique_ptr<Api> m_api;
    std::unique_ptr<httplib::Server> m_http;
    std::unique_ptr<RequestGate> m_gate;
    // Holds the socket on which the requests that pass the gate are answered.
    std::unique_ptr<Files::PrivateFolder> m_socketFolder;
    std::thread m_listener;
};

} // namespace Tavrelo::Server
