#include "server/RequestGateReader.h"

#include <boost/asio/buffer.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>

#include <fmt/format.h>

namespace Tavrelo::Server {
namespace {

namespace http = boost::beast::http;

int RefusalOf(const boost::beast::error_code& error) {
    if (error == http::error::header_limit) {
        return 431;
    }
    if (error == http::error::body_limit) {
        return 413;
    }
    return 400;
}

// The answering server reads a line end, lone or not, wherever one stands.
bool IsWholeLine(std::string_view text) {
    return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

// More than any client of the game sends: each costs the parser a node of its own.
constexpr size_t MAX_FIELDS = 100;
// What a field's node costs beside its bytes.
constexpr size_t FIELD_BYTES = 64;

} // namespace

struct RequestReader::State {
    http::request_parser<http::string_body> parser;
    // What came and the parser has yet to take: never more than a line or a head.
    std::string pending;
    std::string head;
    size_t headBytes = 0;
    size_t fields = 0;
    bool headChecked = false;
    bool continueDue = false;
};

RequestReader::RequestReader(size_t maxHeadBytes, size_t maxBodyBytes)
    : m_state(std::make_unique<State>()), m_maxHeadBytes(maxHeadBytes) {
    m_state->parser.header_limit(static_cast<std::uint32_t>(maxHeadBytes));
    m_state->parser.body_limit(maxBodyBytes);
    // The head is looked at before any of the body is taken.
    m_state->parser.eager(false);
}

RequestReader::~RequestReader() = default;

int RequestReader::Take(std::string_view bytes) {
    State& state = *m_state;
    state.pending.append(bytes);
    size_t used = 0;
    int result = MORE;
    while (result == MORE && used < state.pending.size()) {
        boost::beast::error_code error;
        const size_t taken = state.parser.put(
            boost::asio::const_buffer(state.pending.data() + used, state.pending.size() - used), error);
        used += taken;
        if (!state.headChecked) {
            state.headBytes += taken;
        }
        if (error == http::error::need_more) {
            break;
        }
        if (error) {
            result = RefusalOf(error);
        } else if (state.parser.is_header_done() && !state.headChecked) {
            result = CheckHead();
        }
        if (result == MORE && state.parser.is_done()) {
            result = WHOLE;
        } else if (result == MORE && taken == 0) {
            break;
        }
    }
    state.pending.erase(0, used);
    // A chunk's size line or a trailer that never ends.
    if (result == MORE && state.pending.size() > m_maxHeadBytes) {
        result = state.parser.is_header_done() ? 400 : 431;
    }
    return result;
}

// Takes the framing out of the head, which the gate has read and the answering server is told anew.
int RequestReader::CheckHead() {
    State& state = *m_state;
    state.headChecked = true;
    state.parser.eager(true);
    const auto& request = state.parser.get();
    state.head =
        fmt::format("{} {} HTTP/{}.{}\r\n", std::string_view(request.method_string()),
                    std::string_view(request.target()), request.version() / 10, request.version() % 10);
    if (!IsWholeLine(state.head.substr(0, state.head.size() - 2))) {
        return 400;
    }
    state.fields = static_cast<size_t>(std::distance(request.begin(), request.end()));
    if (state.fields > MAX_FIELDS) {
        return 431;
    }
    for (const auto& field : request) {
        const std::string_view name = field.name_string();
        const std::string_view value = field.value();
        if (!IsWholeLine(name) || !IsWholeLine(value)) {
            return 400;
        }
        switch (field.name()) {
        case http::field::transfer_encoding:
            if (!boost::beast::iequals(value, "chunked")) {
                return 400;
            }
            break;
        case http::field::content_encoding:
            // The answering server would unpack a compressed body whole, past the limit, and the game sends
            // none.
            if (!boost::beast::iequals(value, "identity")) {
                return 415;
            }
            break;
        case http::field::expect:
            state.continueDue = boost::beast::iequals(value, "100-continue");
            break;
        case http::field::content_length:
        case http::field::connection:
        case http::field::keep_alive:
            break;
        default:
            state.head.append(name).append(": ").append(value).append("\r\n");
        }
    }
    return MORE;
}

bool RequestReader::HeadRead() const {
    return m_state->parser.is_header_done();
}

size_t RequestReader::HeldBytes() const {
    const State& state = *m_state;
    return state.pending.capacity() + state.head.capacity() + state.headBytes + state.fields * FIELD_BYTES +
           state.parser.get().body().capacity();
}

bool RequestReader::TakeContinue() {
    return std::exchange(m_state->continueDue, false);
}

std::string RequestReader::Passed() {
    std::string body = m_state->parser.release().body();
    return m_state->head + fmt::format("Content-Length: {}\r\nConnection: close\r\n\r\n", body.size()) + body;
}

} // namespace Tavrelo::Server
