/*
 * Finds the handler for a request's path, runs it, and wraps its data or its refusal in an
 * envelope. Handle takes the lock and opens the transaction around Dispatch, which checks the
 * token first where the route needs one. Dispatch and Authenticate rely on that lock and must not
 * take it again, as the mutex is not recursive.
 */
#include "server/Api.h"

#include "engine/core/AccountClaim.h"
#include "engine/core/Crypto.h"
#include "engine/core/Log.h"

namespace Tavrelo::Server {

bool ServerIdentity::IsNamedBy(const std::string& url, const std::string& edition) const {
    // Only the address is put in canonical form here, so urls must already hold canonical ones.
    return std::ranges::find(urls, CanonicalServer(url)) != urls.end() &&
           std::ranges::find(editions, edition) != editions.end();
}

Api::Api(const Path& dataFolder, Schedule schedule) : m_store(dataFolder), m_schedule(std::move(schedule)) {
    for (const auto& routes : {MemberRoutes(), FriendRoutes(), HelpRoutes(), MessageRoutes()}) {
        m_routes.insert(m_routes.end(), routes.begin(), routes.end());
    }
}

void Api::SetIdentity(ServerIdentity identity) {
    const std::scoped_lock lock(m_mutex);
    m_identity = std::move(identity);
}

Json Api::Handle(const Request& request) {
    const std::scoped_lock lock(m_mutex);
    try {
        Json envelope;
        m_store.RunInTransaction([&] { envelope = Dispatch(request); });
        return envelope;
    } catch (const ApiError& refusal) {
        return refusal.Envelope();
    } catch (const std::exception& failure) {
        // The details go to the log alone; the player gets a general answer.
        Log::Warning("The server failed on {}: {}", request.path, failure.what());
        return ApiError(ErrorCode::SERVER_ERROR, "The server cannot answer just now.").Envelope();
    }
}

Json Api::Dispatch(const Request& request) {
    const auto route = std::ranges::find(m_routes, request.path, &Route::path);
    if (route == m_routes.end()) {
        throw ApiError(ErrorCode::MISSING_REQUIRED_PARAM, "There is no such path.");
    }
    Call call{request, m_store, m_schedule, m_identity};
    if (route->needsToken) {
        Authenticate(call);
    }
    Json data = route->handle(call);
    // A handler that must keep its writes sets call.refusal and returns, because a thrown ApiError
    // leaves the transaction early.
    return call.refusal ? call.refusal->Envelope() : SuccessEnvelope(std::move(data));
}

void Api::Authenticate(Call& call) {
    const auto devices = m_store.Query("select member, deviceHash from devices where tokenHash = ?",
                                       {Crypto::Sha256Hex(call.request.token)});
    if (devices.empty()) {
        throw ApiError(ErrorCode::AUTH_INVALID_TOKEN, "Please log in again.");
    }
    // If the member is gone, value() throws and Handle answers SERVER_ERROR.
    call.caller = m_store.FindById(devices[0][0].AsString()).value();
    call.deviceHash = devices[0][1].AsString();
}

} // namespace Tavrelo::Server
