#pragma once

#include <optional>

#include "engine/net/CurlLibrary.h"

#include "engine/net/HttpRequest.h"

namespace Tavrelo {

// One request as libcurl sees it, with the buffers that its handle points into.
class HttpTransfer {
public:
    explicit HttpTransfer(const HttpRequest& request);
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;
    ~HttpTransfer();

    CURL* Handle() const { return m_handle; }

    // Nothing when the transfer ended without a whole answer.
    std::optional<HttpResponse> TakeResponse(CURLcode result);

private:
    void SetDestination(const HttpRequest& request);
    void SetHeaders(const HttpRequest& request);
    void SetBody(const HttpRequest& request);
    static std::size_t Receive(char* data, std::size_t size, std::size_t count, void* transfer);

    CURL* m_handle = nullptr;
    curl_slist* m_headers = nullptr;
    curl_mime* m_multipart = nullptr;
    std::string m_sent;
    std::string m_received;
    bool m_isTooLarge = false;
};

} // namespace Tavrelo
