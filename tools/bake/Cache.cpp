/*
 * Keeps each result in a file named by its key, and calls make only when that file is absent.
 */
#include "bake/Cache.h"

#include <cstdlib>

namespace Tavrelo::Bake {

Path Cache::DefaultFolder() {
    // A variable that is set but empty counts as unset.
    if (const char* caches = std::getenv("XDG_CACHE_HOME"); caches && *caches)
        return Path(caches) / "lumfern-bake";
    if (const char* home = std::getenv("HOME"); home && *home)
        return Path(home) / ".cache" / "lumfern-bake";
    return std::filesystem::current_path() / "bake-cache";
}

bool Cache::Has(const std::string& key) const {
    return std::filesystem::exists(FileOf(key));
}

Path Cache::Obtain(const std::string& key, const std::function<std::string()>& make) const {
    if (!Has(key))
        WriteFile(FileOf(key), make());
    return FileOf(key);
}

} // namespace Tavrelo::Bake
