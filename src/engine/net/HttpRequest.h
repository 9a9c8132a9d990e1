#pragma once

#include <string>
#include <utility>
#include <vector>

struct sockaddr;

namespace Tavrelo {

// Names and values in the order in which they are sent.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

enum class HttpMethod { Get, Post };

struct HttpRequest {
    std::string url;
    HttpMethod method = HttpMethod::Get;
    HttpFields headers;
    // Form fields replace the body and its Content-Type: URL-encoded, or multipart once a value is long.
    HttpFields form;
    std::string body;
    // Another player gave the address, so it is reached only on a host of the open internet over http or
    // https, never on this machine or its network, unless it is of `trustedOrigin` ("http://host:port"),
    // such as the game's own server. The address checked is the one connected to.
    bool isOthersAddress = false;
    std::string trustedOrigin;
};

struct HttpResponse {
    int status = 0;
    std::string body;
    // The answer went past the largest that is taken, and its body was let go of.
    bool isTooLarge = false;
    // Another player gave the address, so it is reached only on a host of the open internet over http or
    // https, never on this machine or its network, unless it is of `trustedOrigin` ("http://host:port"),
    // such as the game's own server. The address checked is the one connected to.
    bool isOthersAddress = false;
    std::string trustedOrigin;
};

// True for an https address, and for an http address of this machine.
bool IsPermittedUrl(const std::string& url);

// Whether the address is of the open internet: not of this machine, a local network, a link, a group or
// a range set aside for special uses. An IPv4 address inside an IPv6 one is judged as itself.
bool IsPublicAddress(const sockaddr& address);

} // namespace Tavrelo
