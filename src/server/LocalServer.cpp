#include "server/LocalServer.h"

#include "engine/core/AccountClaim.h"
#include "engine/core/Strings.h"
#include "server/Api.h"
#include "server/InvitePage.h"
#include "server/RequestGate.h"

#include <httplib.h>

namespace Tavrelo::Server {
namespace {

constexpr size_t MAX_BODY_BYTES = 4 << 20;
constexpr size_t HTTP_THREADS = 4;
constexpr const char* PACKAGE_NAME = "lua.zip";

Request ReadRequest(const httplib::Request& http) {
    Request request{http.path.substr(std::string_view("/v1").size())};
    request.fields.insert(http.params.begin(), http.params.end());
    for (const auto& [name, part] : http.files) {
        request.fields[name] = part.content;
    }
    request.token = http.get_header_value("token");
    request.language = http.get_header_value("language");
    request.body = http.body;
    return request;
}

void Answer(httplib::Response& response, const Json& envelope) {
    response.set_content(envelope.Dump(), "application/json");
}

void ShowInvitation(const httplib::Request& request, httplib::Response& response) {
    response.set_content(
        InvitePage(request.get_param_value("id"), request.get_header_value("Accept-Language")),
        "text/html; charset=utf-8");
}

// A new folder that only this user may enter, short enough for a socket's path.
std::unique_ptr<Files::PrivateFolder> MakeSocketFolder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const std::filesystem::path base = runtime && *runtime ? runtime : std::filesystem::temp_directory_path();
    return std::make_unique<Files::PrivateFolder>(base, "lumfern-server");
}

} // namespace

LocalServer::LocalServer(ServerOptions options)
    : m_options(std::move(options)),
      m_api(std::make_unique<Api>(m_options.dataFolder, Schedule(m_options.scheduleFile))),
      m_http(std::make_unique<httplib::Server>()) {
    AddRoutes();
    m_http->new_task_queue = [] { return new httplib::ThreadPool(HTTP_THREADS); };
    m_http->set_payload_max_length(MAX_BODY_BYTES);
    // An idle connection would hold one of the few threads, and hold up quitting.
    m_http->set_keep_alive_max_count(1);
    m_http->set_tcp_nodelay(true);

    // The library reads a chunked body without its limit, and lets a slow sender hold a thread for as long
    // as it trickles, so the players reach it only through the gate, which hands it each request whole. It
    // listens on a local socket in a folder of this user's alone, so that nobody can go round the gate.
    m_socketFolder = MakeSocketFolder();
    const std::string answeringSocket = (m_socketFolder->GetPath() / "answers").string();
    // The library asks a socket bound to port 0 which port it took, which a local socket has none of.
    m_http->set_address_family(AF_UNIX);
    if (!m_http->bind_to_port(answeringSocket, 1)) {
        m_socketFolder.reset();
        throw std::runtime_error("Cannot listen on a socket of this machine's own");
    }
    m_listener = std::thread([this] { m_http->listen_after_bind(); });
    // A stop that came before the listener runs would be lost.
    while (!m_http->is_running()) {
        std::this_thread::yield();
    }
    try {
        m_gate = std::make_unique<RequestGate>(
            m_options.host, m_options.port, answeringSocket, GateLimits{.maxBodyBytes = MAX_BODY_BYTES},
            [](int status) {
                const std::string reason = fmt::format("The request was refused ({}).", status);
                return ApiError(ErrorCode::MISSING_REQUIRED_PARAM, reason).Envelope().Dump();
            });
    } catch (...) {
        m_http->stop();
        m_listener.join();
        m_socketFolder.reset();
        throw;
    }
    m_options.port = m_gate->Port();
    m_api->SetIdentity(Identity());
}

ServerIdentity LocalServer::Identity() const {
    ServerIdentity identity;
    identity.urls.push_back(CanonicalServer(Url()));
    if (m_options.host == "127.0.0.1") {
        identity.urls.push_back(fmt::format("http://localhost:{}", m_options.port));
    }
    for (const std::string& url : m_options.publicUrls) {
        identity.urls.push_back(CanonicalServer(url));
    }
    if (!m_options.editions.empty()) {
        identity.editions = m_options.editions;
    }
    return identity;
}

LocalServer::~LocalServer() {
    m_gate.reset();
    m_http->stop();
    m_listener.join();
    m_socketFolder.reset();
}

std::string LocalServer::Url() const {
    return fmt::format("http://{}:{}", m_options.host, m_options.port);
}

void LocalServer::AddRoutes() {
    m_http->Get("/v1/invite", ShowInvitation);
    m_http->Post(
        "/v1/util/downloadFile", [this](const httplib::Request& request, httplib::Response& response) {
            const bool isPackage = ReadRequest(request).Optional("fileName") == PACKAGE_NAME;
            if (const auto package = isPackage ? Files::Read(m_options.packageFile) : std::nullopt) {
                response.set_content(*package, "application/zip");
            } else {
                Answer(response,
                       ApiError(ErrorCode::MISSING_REQUIRED_PARAM, "There is no such file.").Envelope());
            }
        });
    m_http->Post(R"(/v1/\w{1,40}/\w{1,40})",
                 [this](const httplib::Request& request, httplib::Response& response) {
                     Answer(response, m_api->Handle(ReadRequest(request)));
                 });
    m_http->set_error_handler([](const httplib::Request&, httplib::Response& response) {
        const std::string reason = fmt::format("The request was refused ({}).", response.status);
        Answer(response, ApiError(ErrorCode::MISSING_REQUIRED_PARAM, reason).Envelope());
    });
}

} // namespace Tavrelo::Server
