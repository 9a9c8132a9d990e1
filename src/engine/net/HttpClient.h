#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/net/HttpRequest.h"

namespace Tavrelo {

class Object;

// Sends requests without blocking and completes them on the main thread. Certificates are verified, and
// plain http reaches this machine only.
class HttpClient {
public:
    // The response is null when no answer arrived.
    using Completion = std::function<void(const HttpResponse*)>;
    // Gives the answer to a request in place of the network, or nothing for a failed connection.
    using Responder = std::function<std::optional<HttpResponse>(const HttpRequest&)>;

    static HttpClient& Instance();
    HttpClient();
    ~HttpClient();

    // The completion runs in a later Poll, and only if the owner still lives.
    void Send(const Object& owner, HttpRequest request, Completion completion);

    // Advances the transfers and runs the completions of those that have ended. Called once a frame.
    void Poll();
    bool IsIdle() const;

    // In lockstep each Poll waits for everything sent before it and completes it in the order of sending,
    // one request at a time, so that a run does not depend on how fast the server is.
    void SetLockstep(bool lockstep);
    // Polls in lockstep until nothing is in flight, including what the completions send.
    void WaitUntilIdle();

    void SetResponder(Responder responder);
    // While the phone has no network every request fails.
    void SetOffline(bool offline);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace Tavrelo
