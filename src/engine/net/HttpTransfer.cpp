#include "engine/net/HttpTransfer.h"

#include <arpa/inet.h>

#include "engine/core/Strings.h"

namespace Tavrelo {
namespace {

constexpr std::size_t LONGEST_URL_ENCODED_VALUE = 256;
constexpr std::size_t LARGEST_RESPONSE_BYTES = 64 * 1024 * 1024;
constexpr long CONNECT_TIMEOUT_SECONDS = 20;
constexpr long REQUEST_TIMEOUT_SECONDS = 60;

std::string UrlPart(const std::string& url, CURLUPart part) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(CurlLibrary::Get().url(),
                                                                     CurlLibrary::Get().urlCleanup);
    char* text = nullptr;
    if (CurlLibrary::Get().urlSet(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        CurlLibrary::Get().urlGet(parsed.get(), part, &text, 0) != CURLUE_OK) {
        return {};
    }
    std::string result = text;
    CurlLibrary::Get().free(text);
    return result;
}

bool IsLoopbackUrl(const std::string& url) {
    const std::string host = UrlPart(url, CURLUPART_HOST);
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) {
        return ntohl(address.s_addr) >> 24 == 127;
    }
    return host == "localhost" || host == "[::1]";
}

// Counts characters, not bytes, but only as far as the limit: a long value may be the whole record.
bool NeedsMultipart(const HttpFields& form) {
    const auto isLong = [](const std::string& value) {
        std::size_t characters = 0;
        for (const char byte : value) {
            characters += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
            if (characters > LONGEST_URL_ENCODED_VALUE) {
                return true;
            }
        }
        return false;
    };
    return std::ranges::any_of(form, [&](const auto& field) { return isLong(field.second); });
}

std::string UrlEncodedForm(const HttpFields& form) {
    std::string text;
    for (const auto& [name, value] : form) {
        text += fmt::format("{}{}={}", text.empty() ? "" : "&", UrlEncode(name), UrlEncode(value));
    }
    return text;
}

} // namespace

bool IsPermittedUrl(const std::string& url) {
    const std::string scheme = UrlPart(url, CURLUPART_SCHEME);
    return scheme == "https" || (scheme == "http" && IsLoopbackUrl(url));
}

HttpTransfer::HttpTransfer(const HttpRequest& request) : m_handle(CurlLibrary::Get().easyInit()) {
    CurlLibrary::Get().easySetopt(m_handle, CURLOPT_NOSIGNAL, 1L);
    CurlLibrary::Get().easySetopt(m_handle, CURLOPT_CONNECTTIMEOUT, CONNECT_TIMEOUT_SECONDS);
    CurlLibrary::Get().easySetopt(m_handle, CURLOPT_TIMEOUT, REQUEST_TIMEOUT_SECONDS);
    CurlLibrary::Get().easySetopt(m_handle, CURLOPT_WRITEFUNCTION, &HttpTransfer::Receive);
    CurlLibrary::Get().easySetopt(m_handle, CURLOPT_WRITEDATA, this);
    SetDestination(request);
    SetHeaders(request);
    SetBody(request);
}

HttpTransfer::~HttpTransfer() {
    CurlLibrary::Get().easyCleanup(m_handle);
    CurlLibrary::Get().slistFreeAll(m_headers);
    CurlLibrary::Get().mimeFree(m_multipart);
}

std::optional<HttpResponse> HttpTransfer::TakeResponse(CURLcode result) {
    if (result != CURLE_OK) {
        return std::nullopt;
    }
    long status = 0;
    CurlLibrary::Get().easyGetinfo(m_handle, CURLINFO_RESPONSE_CODE, &status);
    return HttpResponse{static_cast<int>(status), std::move(m_received)};
}

void HttpTransfer::SetDestination(const HttpRequest& request) {
    CurlLibrary::Get().easySetopt(m_handle, CURLOPT_URL, request.url.c_str());
    if (IsLoopbackUrl(request.url)) {
        CurlLibrary::Get().easySetopt(m_handle, CURLOPT_PROXY, "");
        // A server on this machine waits for idle connections before it stops.
        CurlLibrary::Get().easySetopt(m_handle, CURLOPT_FORBID_REUSE, 1L);
    }
    // Headers may hold a token, which must not follow a redirection to another host.
    if (request.method == HttpMethod::Get && request.headers.empty()) {
        CurlLibrary::Get().easySetopt(m_handle, CURLOPT_FOLLOWLOCATION, 1L);
        CurlLibrary::Get().easySetopt(m_handle, CURLOPT_MAXREDIRS, 5L);
        CurlLibrary::Get().easySetopt(m_handle, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    }
}

void HttpTransfer::SetHeaders(const HttpRequest& request) {
    for (const auto& [name, value] : request.headers) {
        if (!request.form.empty() && ToLower(name) == "content-type") {
            continue;
        }
        // A semicolon is how libcurl spells a header without a value.
        std::string line = value.empty() ? name + ";" : name + ": " + value;
        std::erase_if(line, [](char character) { return character == '\r' || character == '\n'; });
        m_headers = CurlLibrary::Get().slistAppend(m_headers, line.c_str());
    }
    m_headers = CurlLibrary::Get().slistAppend(m_headers, "Expect:");
    CurlLibrary::Get().easySetopt(m_handle, CURLOPT_HTTPHEADER, m_headers);
}

void HttpTransfer::SetBody(const HttpRequest& request) {
    if (request.method == HttpMethod::Get) {
        return;
    }
    if (NeedsMultipart(request.form)) {
        m_multipart = CurlLibrary::Get().mimeInit(m_handle);
        for (const auto& [name, value] : request.form) {
            curl_mimepart* part = CurlLibrary::Get().mimeAddpart(m_multipart);
            CurlLibrary::Get().mimeName(part, name.c_str());
            CurlLibrary::Get().mimeData(part, value.data(), value.size());
        }
        CurlLibrary::Get().easySetopt(m_handle, CURLOPT_MIMEPOST, m_multipart);
        return;
    }
    m_sent = request.form.empty() ? request.body : UrlEncodedForm(request.form);
    CurlLibrary::Get().easySetopt(m_handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(m_sent.size()));
    CurlLibrary::Get().easySetopt(m_handle, CURLOPT_POSTFIELDS, m_sent.c_str());
}

std::size_t HttpTransfer::Receive(char* data, std::size_t size, std::size_t count, void* transfer) {
    std::string& received = static_cast<HttpTransfer*>(transfer)->m_received;
    if (received.size() + size * count > LARGEST_RESPONSE_BYTES) {
        return 0;
    }
    received.append(data, size * count);
    return size * count;
}

} // namespace Tavrelo
