#pragma once

#include "server/Request.h"
#include "server/Schedule.h"
#include "server/Store.h"

#include <mutex>

namespace Tavrelo::Server {

// The addresses at which the players' games reach this server, and the editions that it serves: a proof of
// an account is taken only when it names them, so that one made for another server is worth nothing here.
struct ServerIdentity {
    std::vector<std::string> urls;
    std::vector<std::string> editions{"china", "world"};

    bool IsNamedBy(const std::string& url, const std::string& edition) const;
};

// What a path's handler works with. On the open paths there is no caller.
struct Call {
    const Request& request;
    Store& store;
    const Schedule& schedule;
    const ServerIdentity& identity;
    Member caller;
    // Identifies the caller's phone.
    std::string deviceHash;
    // A refusal to answer with although what the handler wrote is kept.
    std::optional<ApiError> refusal;
};

struct Route {
    std::string_view path;
    // Gives the answer's data, or throws ApiError.
    Json (*handle)(Call&);
    bool needsToken = true;
};

std::vector<Route> MemberRoutes();
std::vector<Route> FriendRoutes();
std::vector<Route> HelpRoutes();
std::vector<Route> MessageRoutes();

// Turns a request into its answer envelope. Each runs alone and in one transaction.
class Api {
public:
    Api(const Path& dataFolder, Schedule schedule);

    Json Handle(const Request& request);
    // Once the server knows where it listens, which may be after a first request has come in.
    void SetIdentity(ServerIdentity identity);

private:
    Json Dispatch(const Request& request);
    void Authenticate(Call& call);

    std::mutex m_mutex;
    Store m_store;
    Schedule m_schedule;
    ServerIdentity m_identity;
    std::vector<Route> m_routes;
};

} // namespace Tavrelo::Server
