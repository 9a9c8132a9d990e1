#pragma once

#include <string>
#include <utility>
#include <vector>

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
};

struct HttpResponse {
    int status = 0;
    std::string body;
};

// True for an https address, and for an http address of this machine.
bool IsPermittedUrl(const std::string& url);

} // namespace Tavrelo
