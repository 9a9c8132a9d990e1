#include "framework/AppImageCacheManager.h"

#include "device/Settings.h"
#include "engine/core/Clock.h"
#include "engine/core/Crypto.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/Strings.h"
#include "engine/gfx/PictureFiles.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/FrameLoop.h"

#include <chrono>

namespace Tavrelo::Framework {

namespace {

constexpr int HTTP_OK = 200;
// Avatars show at a few hundred pixels at most. A larger picture, which another player may name, would
// take its whole size in memory for every row that shows it.
constexpr int LARGEST_FETCHED_SIDE = 1024;

// Another player chooses the address of their picture. With a name of 32 bits they could find one that
// shares its name with a friend's address and have their picture shown in the friend's place, so the name is
// the address's whole SHA-256.
std::string CacheFileName(const std::string& url) {
    return Crypto::Sha256Hex(url);
}

bool IsWebAddress(const std::string& url) {
    const std::string lower = ToLower(url);
    return lower.starts_with("http://") || lower.starts_with("https://");
}

// The device's clock, on the scale that files are stamped with.
std::filesystem::file_time_type FileClockNow() {
    const std::chrono::milliseconds sinceEpoch(Clock::UtcNow().ToUnixMilliseconds());
    return std::chrono::file_clock::from_sys(std::chrono::sys_time<std::chrono::milliseconds>(sinceEpoch));
}

std::shared_ptr<Texture> DecodeFetched(std::string_view bytes) {
    std::optional<Bitmap> pixels = DecodePicture(bytes, LARGEST_FETCHED_SIDE);
    return pixels ? Texture::FromPixels(std::move(*pixels)) : nullptr;
}

std::shared_ptr<Texture> DecodeAndStore(const HttpResponse* response, const Path& file) {
    const bool answered = response && response->status == HTTP_OK;
    std::shared_ptr<Texture> texture = answered ? DecodeFetched(response->body) : nullptr;
    if (texture && Files::Write(file, response->body)) {
        std::error_code ignored;
        std::filesystem::last_write_time(file, FileClockNow(), ignored);
    }
    return texture;
}

} // namespace

AppImageCacheManager& AppImageCacheManager::Instance() {
    return Static<AppImageCacheManager>();
}

AppImageCacheManager::AppImageCacheManager()
    : m_pathImageCache(Device::DataFolder() / "cache" / "imageCache") {
    std::error_code ignored;
    std::filesystem::create_directories(m_pathImageCache, ignored);
}

void AppImageCacheManager::LoadLocalOrDownload(const std::string& url, const Object* host,
                                               Callback callback) {
    const Path file = m_pathImageCache / CacheFileName(url);
    const std::optional<std::string> stored = Files::Read(file);
    const std::shared_ptr<Texture> cached = stored ? DecodeFetched(*stored) : nullptr;
    if (cached || !IsWebAddress(url)) {
        FrameLoop::Post(Guard(host, [callback, cached] { callback(cached); }));
        return;
    }
    HttpRequest request;
    request.url = url;
    // Players choose their avatars' addresses, and so could send every friend's phone to a service of its
    // own machine or network; the game's server hands out pictures of its own.
    request.isOthersAddress = true;
    request.trustedOrigin = Device::Settings::Current().GameServer();
    HttpClient::Instance().Send(*host, std::move(request), [file, callback](const HttpResponse* response) {
        const std::shared_ptr<Texture> texture = DecodeAndStore(response, file);
        if (!texture) {
            Log::Info("A picture could not be fetched (status {})", response ? response->status : 0);
        }
        callback(texture);
    });
}

void AppImageCacheManager::ClearOvertimeData() {
    const std::chrono::duration<double, std::chrono::hours::period> maxAge(cacheHour);
    std::error_code failure;
    for (const Path& file : Files::List(m_pathImageCache)) {
        const std::filesystem::file_time_type written = std::filesystem::last_write_time(file, failure);
        if (!failure && FileClockNow() - written >= maxAge) {
            std::filesystem::remove(file, failure);
        }
    }
}

void AppImageCacheManager::ClearCache() {
    std::error_code ignored;
    for (const Path& file : Files::List(m_pathImageCache)) {
        std::filesystem::remove(file, ignored);
    }
}

} // namespace Tavrelo::Framework
