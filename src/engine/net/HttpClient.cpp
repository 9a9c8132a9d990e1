/*
 * Queues HTTP requests and carries them out through one curl multi handle. Send only adds to the
 * list; Poll, run by the frame loop, starts what is waiting, moves the transfers along and calls
 * the completions of those that have ended. In lockstep each request runs to its end before the
 * next is started. Offline, or with a responder set, new requests make no transfer.
 */
#include "engine/net/HttpClient.h"

#include <list>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Statics.h"
#include "engine/net/HttpTransfer.h"
#include "engine/scene/FrameLoop.h"

namespace Tavrelo {
namespace {

const FrameSystem s_httpSystem(FramePhase::Services, [] { HttpClient::Instance().Poll(); });

// An upper limit: the poll returns sooner when there is network activity.
constexpr int LOCKSTEP_WAIT_MILLISECONDS = 100;

// With neither a transfer nor hasEnded it is waiting, with a transfer it is running, and with
// hasEnded it is ready for its completion.
struct Exchange {
    HttpRequest request;
    HttpClient::Completion completion;
    std::unique_ptr<HttpTransfer> transfer;
    bool hasEnded = false;
    std::optional<HttpResponse> response;
};

} // namespace

struct HttpClient::State {
    ~State() {
        if (!multi) {
            return;
        }
        // Handles are detached before the multi handle is cleaned up, and while the list still
        // owns their transfers.
        for (const Exchange& exchange : exchanges) {
            if (exchange.transfer) {
                CurlLibrary::Get().multiRemoveHandle(multi, exchange.transfer->Handle());
            }
        }
        CurlLibrary::Get().multiCleanup(multi);
    }

    void Start(Exchange& exchange) {
        if (exchange.transfer || exchange.hasEnded) {
            return;
        }
        // Offline wins over a responder, and a responder is asked whatever the URL. Otherwise a
        // URL that is not permitted ends at once without a response.
        if (offline || responder || !IsPermittedUrl(exchange.request.url)) {
            exchange.hasEnded = true;
            exchange.response = responder && !offline ? responder(exchange.request) : std::nullopt;
            return;
        }
        if (!multi) {
            multi = CurlLibrary::Get().multiInit();
        }
        exchange.transfer = std::make_unique<HttpTransfer>(exchange.request);
        // AdvanceTransfers gets this pointer back from curl. It stays valid because elements of a
        // std::list do not move.
        CurlLibrary::Get().easySetopt(exchange.transfer->Handle(), CURLOPT_PRIVATE, &exchange);
        CurlLibrary::Get().multiAddHandle(multi, exchange.transfer->Handle());
    }

    void AdvanceTransfers() const {
        if (!multi) {
            return;
        }
        int remaining = 0;
        CurlLibrary::Get().multiPerform(multi, &remaining);
        while (const CURLMsg* ended = CurlLibrary::Get().multiInfoRead(multi, &remaining)) {
            Exchange* exchange = nullptr;
            CurlLibrary::Get().easyGetinfo(ended->easy_handle, CURLINFO_PRIVATE, &exchange);
            // The result is read before the handle is removed, which invalidates curl's message,
            // and the transfer is destroyed only after that.
            exchange->response = exchange->transfer->TakeResponse(ended->data.result);
            exchange->hasEnded = true;
            CurlLibrary::Get().multiRemoveHandle(multi, exchange->transfer->Handle());
            exchange->transfer.reset();
        }
    }

    void RunToEnd(Exchange& exchange) {
        Start(exchange);
        AdvanceTransfers();
        // Start may have ended the exchange without a transfer, and then there is nothing to wait
        // for.
        while (!exchange.hasEnded) {
            CurlLibrary::Get().multiPoll(multi, nullptr, 0, LOCKSTEP_WAIT_MILLISECONDS, nullptr);
            AdvanceTransfers();
        }
    }

    // They leave the list first, because a completion may send more.
    void CompleteEnded() {
        std::list<Exchange> ended;
        for (auto next = exchanges.begin(); next != exchanges.end();) {
            // The iterator steps on before the splice, which would otherwise carry it into the
            // other list.
            const auto exchange = next++;
            if (exchange->hasEnded) {
                ended.splice(ended.end(), exchanges, exchange);
            }
        }
        for (const Exchange& exchange : ended) {
            // The completion gets null when there was no response.
            const HttpResponse* response = exchange.response ? &*exchange.response : nullptr;
            Log::Catching([&] { exchange.completion(response); }, "A request's completion");
        }
    }

    // Made for the first transfer, since most tests never need one.
    CURLM* multi = nullptr;
    std::list<Exchange> exchanges;
    Responder responder;
    bool lockstep = false;
    bool offline = false;
};

HttpClient& HttpClient::Instance() {
    return Static<HttpClient>();
}

HttpClient::HttpClient() : m_state(std::make_unique<State>()) {}

HttpClient::~HttpClient() = default;

void HttpClient::Send(const Object& owner, HttpRequest request, Completion completion) {
    m_state->exchanges.push_back({std::move(request), Guard(&owner, std::move(completion))});
}

void HttpClient::Poll() {
    if (IsIdle()) {
        return;
    }
    for (Exchange& exchange : m_state->exchanges) {
        if (m_state->lockstep) {
            m_state->RunToEnd(exchange);
        } else {
            m_state->Start(exchange);
        }
    }
    m_state->AdvanceTransfers();
    m_state->CompleteEnded();
}

bool HttpClient::IsIdle() const {
    return m_state->exchanges.empty();
}

void HttpClient::SetLockstep(bool lockstep) {
    m_state->lockstep = lockstep;
}

void HttpClient::WaitUntilIdle() {
    const bool wasInLockstep = std::exchange(m_state->lockstep, true);
    // Completions may send further requests, so this repeats until none are left.
    while (!IsIdle()) {
        Poll();
    }
    m_state->lockstep = wasInLockstep;
}

void HttpClient::SetResponder(Responder responder) {
    m_state->responder = std::move(responder);
}

void HttpClient::SetOffline(bool offline) {
    m_state->offline = offline;
}

} // namespace Tavrelo
