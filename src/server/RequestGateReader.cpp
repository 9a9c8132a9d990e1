#include "server/RequestGateReader.h"

#include <boost/asio/buffer.hpp>
#include <boost/beast/core/buffers_range.hpp>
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
// The longest that a chunk's size line, or the trailer after the last chunk, may be. The game sends neither
// extensions nor trailers, and the parser takes a trailer whole, with no limit of its own, and throws on a
// field of 64 KiB.
constexpr size_t MAX_FRAMING_BYTES = 8 << 10;

// A body that grows as its bytes arrive, so that what a request holds is what it has sent, never the length
// that it declares: at most twice as much, and never more than the length declared.
struct ArrivingBody {
    using value_type = std::string;

    class reader {
    public:
        template <bool isRequest, class Fields>
        reader(http::header<isRequest, Fields>&, value_type& body) : m_body(body) {}

        // The parser has held a declared length to the body limit already.
        void init(const boost::optional<std::uint64_t>& declared, boost::beast::error_code& error) {
            m_declared = declared.value_or(SIZE_MAX);
            error = {};
        }

        template <class Buffers>
        size_t put(const Buffers& buffers, boost::beast::error_code& error) {
            const size_t coming = boost::asio::buffer_size(buffers);
            if (m_body.size() + coming > m_body.capacity()) {
                const size_t doubled = std::max(2 * m_body.capacity(), m_body.size() + coming);
                // Made anew, since a string would reserve twice what it had in place of the length declared.
                std::string grown;
                grown.reserve(std::max(std::min(doubled, m_declared), m_body.size() + coming));
                grown.append(m_body);
                m_body.swap(grown);
            }
            for (const auto buffer : boost::beast::buffers_range_ref(buffers)) {
                m_body.append(static_cast<const char*>(buffer.data()), buffer.size());
            }
            error = {};
            return coming;
        }

        void finish(boost::beast::error_code& error) { error = {}; }

    private:
        value_type& m_body;
        size_t m_declared = SIZE_MAX;
    };
};

} // namespace

struct RequestReader::State {
    http::request_parser<ArrivingBody> parser;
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
    try {
        return TakeBounded(bytes);
    } catch (const std::exception&) {
        // Whatever the parser cannot hold, it refuses rather than ends the process.
        m_state->pending.clear();
        return 400;
    }
}

int RequestReader::TakeBounded(std::string_view bytes) {
    State& state = *m_state;
    // What came is parsed where it stands, and only what the parser leaves is kept for the next bytes.
    std::string_view unparsed = bytes;
    if (!state.pending.empty()) {
        state.pending.append(bytes);
        unparsed = state.pending;
    }
    size_t used = 0;
    int result = MORE;
    while (result == MORE && used < unparsed.size()) {
        // After the head, the parser is handed no more at once than a chunk's size line or a trailer may
        // hold: one that has not ended within that much is refused before the parser keeps any of it.
        const size_t left = unparsed.size() - used;
        const size_t handed = state.headChecked ? std::min(left, MAX_FRAMING_BYTES) : left;
        boost::beast::error_code error;
        const size_t taken =
            state.parser.put(boost::asio::const_buffer(unparsed.data() + used, handed), error);
        used += taken;
        if (!state.headChecked) {
            state.headBytes += taken;
        }
        if (error == http::error::need_more) {
            if (taken == 0 && handed == MAX_FRAMING_BYTES && state.headChecked) {
                result = 400;
            }
            if (taken == 0) {
                break;
            }
            continue;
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
    std::string rest(unparsed.substr(used));
    state.pending = std::move(rest);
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
