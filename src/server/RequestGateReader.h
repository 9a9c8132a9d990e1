#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace Tavrelo::Server {

// Reads one request as its bytes come, with a well-tried HTTP parser that holds the head and the body to
// their limits in every framing, and gives it whole in the one form that the answering server is passed:
// its head without the client's framing, its length, and its body.
class RequestReader {
public:
    // What Take says while more is to come, and once the request is whole; anything else is the status of
    // the refusal that the request has earned.
    static constexpr int MORE = 0;
    static constexpr int WHOLE = 200;

    RequestReader(size_t maxHeadBytes, size_t maxBodyBytes);
    RequestReader(const RequestReader&) = delete;
    ~RequestReader();

    int Take(std::string_view bytes);
    bool HeadRead() const;
    // What the request holds of memory so far, near enough.
    size_t HeldBytes() const;
    // True once, as soon as the head has asked to be told to go on before it sends the body.
    bool TakeContinue();
    // Once the request is whole.
    std::string Passed();

private:
    int TakeBounded(std::string_view bytes);
    int CheckHead();

    struct State;
    std::unique_ptr<State> m_state;
    size_t m_maxHeadBytes;
};

} // namespace Tavrelo::Server
