/*
 * Loads libcurl at run time and fills a table of function pointers by name, which CurlLibrary::Get
 * builds once and then shares; a missing library or function throws.
 */
#include "engine/net/CurlLibrary.h"

#include <fmt/format.h>

#include <stdexcept>

#include <dlfcn.h>

namespace Tavrelo {
namespace {

// The number pins the binary interface that the curl headers describe.
constexpr const char* LIBRARY_NAME = "libcurl.so.4";

// The type comes from the field and is not checked against the name, so the two must match in each
// call below.
template <typename Function>
void Resolve(void* library, Function& function, const char* name) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    if (!function) {
        throw std::runtime_error(fmt::format("{} has no {}", LIBRARY_NAME, name));
    }
}

// RTLD_NOW makes unresolved symbols fail here rather than in a later call, and RTLD_LOCAL keeps
// the library's symbols out of the global lookup.
CurlLibrary Load() {
    // Kept loaded until the process ends, since handles may outlive any owner here.
    void* const library = dlopen(LIBRARY_NAME, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        throw std::runtime_error(fmt::format("{} cannot be loaded: {}", LIBRARY_NAME, dlerror()));
    }
    // The fields start out null, so a field added without its own Resolve line would stay null.
    CurlLibrary curl{};
    Resolve(library, curl.easyInit, "curl_easy_init");
    Resolve(library, curl.easySetopt, "curl_easy_setopt");
    Resolve(library, curl.easyGetinfo, "curl_easy_getinfo");
    Resolve(library, curl.easyCleanup, "curl_easy_cleanup");
    Resolve(library, curl.slistAppend, "curl_slist_append");
    Resolve(library, curl.slistFreeAll, "curl_slist_free_all");
    Resolve(library, curl.mimeInit, "curl_mime_init");
    Resolve(library, curl.mimeAddpart, "curl_mime_addpart");
    Resolve(library, curl.mimeName, "curl_mime_name");
    Resolve(library, curl.mimeData, "curl_mime_data");
    Resolve(library, curl.mimeFree, "curl_mime_free");
    Resolve(library, curl.multiInit, "curl_multi_init");
    Resolve(library, curl.multiAddHandle, "curl_multi_add_handle");
    Resolve(library, curl.multiRemoveHandle, "curl_multi_remove_handle");
    Resolve(library, curl.multiPerform, "curl_multi_perform");
    Resolve(library, curl.multiInfoRead, "curl_multi_info_read");
    Resolve(library, curl.multiPoll, "curl_multi_poll");
    Resolve(library, curl.multiCleanup, "curl_multi_cleanup");
    Resolve(library, curl.url, "curl_url");
    Resolve(library, curl.urlSet, "curl_url_set");
    Resolve(library, curl.urlGet, "curl_url_get");
    Resolve(library, curl.urlCleanup, "curl_url_cleanup");
    Resolve(library, curl.free, "curl_free");
    return curl;
}

} // namespace

const CurlLibrary& CurlLibrary::Get() {
    // Initialised once even if several threads arrive together. If Load throws, the next call
    // tries again.
    static const CurlLibrary curl = Load();
    return curl;
}

} // namespace Tavrelo
