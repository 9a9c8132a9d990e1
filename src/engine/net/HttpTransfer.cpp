#include "engine/net/HttpTransfer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include "engine/core/Strings.h"

namespace Tavrelo {
namespace {

constexpr std::size_t LONGEST_URL_ENCODED_VALUE = 256;
constexpr std::size_t LARGEST_RESPONSE_BYTES = 64 * 1024 * 1024;
// A server that does not answer, or answers a few bytes a second, has failed by then: a player waits no
// longer without word. The speed is that of the last few seconds, so after a large upload the silence lasts a
// little longer. A large answer that keeps coming may take up to the whole time-out.
constexpr long STALL_SECONDS = 10;
constexpr long STALL_BYTES_PER_SECOND = 64;
constexpr long REQUEST_TIMEOUT_SECONDS = 60;

std::string UrlPart(const std::string& url, CURLUPart part, unsigned int flags = 0) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(CurlLibrary::Get().url(),
                                                                     CurlLibrary::Get().urlCleanup);
    char* text = nullptr;
    if (CurlLibrary::Get().urlSet(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        CurlLibrary::Get().urlGet(parsed.get(), part, &text, flags) != CURLUE_OK) {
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

std::string Origin(const std::string& url) {
    const std::string scheme = UrlPart(url, CURLUPART_SCHEME);
    const std::string host = UrlPart(url, CURLUPART_HOST);
    return scheme.empty() || host.empty() ? std::string()
                                          : fmt::format("{}://{}:{}", scheme, ToLower(host),
                                                        UrlPart(url, CURLUPART_PORT, CURLU_DEFAULT_PORT));
}

struct Range {
    std::uint32_t first;
    int bits;
};

// Of IPv4: none of these is a host of the open internet.
constexpr std::array SPECIAL_RANGES{
    Range{0x00000000, 8},  Range{0x0A000000, 8},  Range{0x64400000, 10}, Range{0x7F000000, 8},
    Range{0xA9FE0000, 16}, Range{0xAC100000, 12}, Range{0xC0000000, 24}, Range{0xC0000200, 24},
    Range{0xC0586300, 24}, Range{0xC0A80000, 16}, Range{0xC6120000, 15}, Range{0xC6336400, 24},
    Range{0xCB007100, 24}, Range{0xE0000000, 4},  Range{0xF0000000, 4},
};

bool IsPublicIpv4(std::uint32_t address) {
    return std::ranges::none_of(SPECIAL_RANGES, [address](const Range& range) {
        return (address >> (32 - range.bits)) == (range.first >> (32 - range.bits));
    });
}

std::uint32_t Ipv4At(const std::uint8_t* bytes) {
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 |
           bytes[3];
}

bool IsPublicIpv6(const std::uint8_t* bytes) {
    const auto startsWith = [bytes](std::initializer_list<std::uint8_t> start) {
        return std::equal(start.begin(), start.end(), bytes);
    };
    // Mapped, or translated by the network's gateway: the IPv4 address is the one reached.
    if (startsWith({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF}) ||
        startsWith({0, 0x64, 0xFF, 0x9B, 0, 0, 0, 0, 0, 0, 0, 0})) {
        return IsPublicIpv4(Ipv4At(bytes + 12));
    }
    if (startsWith({0x20, 0x02})) {
        return IsPublicIpv4(Ipv4At(bytes + 2));
    }
    // Only the global unicast range, less the one of documentation and the special one (which holds the
    // tunnels that reach an IPv4 host).
    return (bytes[0] & 0xE0) == 0x20 && !startsWith({0x20, 0x01, 0x0D, 0xB8}) &&
           !(startsWith({0x20, 0x01}) && bytes[2] < 0x02);
}

curl_socket_t OpenPublicSocket(void*, curlsocktype, curl_sockaddr* address) {
    if (!IsPublicAddress(address->addr)) {
        return CURL_SOCKET_BAD;
    }
    return socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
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

bool IsPublicAddress(const sockaddr& address) {
    if (address.sa_family == AF_INET) {
        return IsPublicIpv4(ntohl(reinterpret_cast<const sockaddr_in&>(address).sin_addr.s_addr));
    }
    return address.sa_family == AF_INET6 &&
           IsPublicIpv6(reinterpret_cast<const sockaddr_in6&>(address).sin6_addr.s6_addr);
}

HttpTransfer::HttpTransfer(const HttpRequest& request) : m_handle(CurlLibrary::Get().easyInit()) {
    CurlLibrary::Get().easySetopt(m_handle, CURLOPT_NOSIGNAL, 1L);
    CurlLibrary::Get().easySetopt(m_handle, CURLOPT_CONNECTTIMEOUT, STALL_SECONDS);
    CurlLibrary::Get().easySetopt(m_handle, CURLOPT_LOW_SPEED_TIME, STALL_SECONDS);
    CurlLibrary::Get().easySetopt(m_handle, CURLOPT_LOW_SPEED_LIMIT, STALL_BYTES_PER_SECOND);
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
    long status = 0;
    CurlLibrary::Get().easyGetinfo(m_handle, CURLINFO_RESPONSE_CODE, &status);
    if (m_isTooLarge) {
        return HttpResponse{.status = static_cast<int>(status), .isTooLarge = true};
    }
    if (result != CURLE_OK) {
        return std::nullopt;
    }
    return HttpResponse{static_cast<int>(status), std::move(m_received)};
}

void HttpTransfer::SetDestination(const HttpRequest& request) {
    CurlLibrary::Get().easySetopt(m_handle, CURLOPT_URL, request.url.c_str());
    if (IsLoopbackUrl(request.url)) {
        CurlLibrary::Get().easySetopt(m_handle, CURLOPT_PROXY, "");
        // A server on this machine waits for idle connections before it stops.
        CurlLibrary::Get().easySetopt(m_handle, CURLOPT_FORBID_REUSE, 1L);
    }
    if (request.isOthersAddress) {
        CurlLibrary::Get().easySetopt(m_handle, CURLOPT_PROTOCOLS_STR, "http,https");
        if (Origin(request.url) != Origin(request.trustedOrigin)) {
            // A proxy would connect where the check never looks. The socket is refused, before any packet
            // leaves, for an address that is not public: the name is looked up once, and the address that
            // is checked is the one reached, also after a redirection.
            CurlLibrary::Get().easySetopt(m_handle, CURLOPT_PROXY, "");
            CurlLibrary::Get().easySetopt(m_handle, CURLOPT_OPENSOCKETFUNCTION, &OpenPublicSocket);
        }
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
        static_cast<HttpTransfer*>(transfer)->m_isTooLarge = true;
        received.clear();
        received.shrink_to_fit();
        return 0;
    }
    received.append(data, size * count);
    return size * count;
}

} // namespace Tavrelo
