#pragma once

#include "engine/assets/Texture.h"
#include "engine/core/Files.h"
#include "engine/core/Object.h"

#include <functional>
#include <memory>
#include <string>

namespace Tavrelo::Framework {

// Downloads pictures, such as the avatars of friends, and keeps them as files for a week.
class AppImageCacheManager {
public:
    // The texture is null when the picture could not be had.
    using Callback = std::function<void(std::shared_ptr<Texture>)>;
    static constexpr double cacheHour = 168.0;

    static AppImageCacheManager& Instance();
    AppImageCacheManager();

    // Other players supply these addresses, so only http and https are fetched. The callback comes in a
    // later frame, if the host still lives.
    void LoadLocalOrDownload(const std::string& url, const Object* host, Callback callback);

    void ClearOvertimeData();
    void ClearCache();
    const Path& PathImageCache() const { return m_pathImageCache; }

private:
    Path m_pathImageCache;
};

} // namespace Tavrelo::Framework
