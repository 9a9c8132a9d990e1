#include "device/KeyStore.h"

#include "device/Settings.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"

#include <map>

namespace Tavrelo::Device {
namespace {

// One file for each entry, in a folder that only its owner may enter.
class DesktopKeyStore : public KeyStore {
public:
    std::optional<std::string> Read(const std::string& name) override {
        if (const auto unkept = m_unkept.find(name); unkept != m_unkept.end()) {
            return unkept->second;
        }
        return Files::Read(PathOf(name));
    }

    // A value that the folder cannot take lasts as long as the game runs, as a phone's store that is full
    // would keep nothing: what it protects is asked for again at the next start.
    bool Write(const std::string& name, const std::string& value) override {
        const std::filesystem::path path = PathOf(name);
        std::error_code failure;
        SetAside(path.parent_path(),
                 [](const auto& status) { return !std::filesystem::is_directory(status); });
        SetAside(path, [](const auto& status) { return !std::filesystem::is_regular_file(status); });
        std::filesystem::create_directories(path.parent_path(), failure);
        std::filesystem::permissions(path.parent_path(), std::filesystem::perms::owner_all, failure);
        if (Files::Write(path, value)) {
            m_unkept.erase(name);
            return true;
        }
        Log::Warning("The key store cannot keep {}, which lasts until the game ends",
                     path.filename().string());
        m_unkept[name] = value;
        return false;
    }

    void Remove(const std::string& name) override {
        m_unkept.erase(name);
        std::error_code failure;
        std::filesystem::remove(PathOf(name), failure);
    }

private:
    // What stands in the place of the folder, or of a key's file, holds no key that could be read, so the
    // store starts anew beside it.
    template <typename IsOutOfPlace>
    static void SetAside(const std::filesystem::path& path, IsOutOfPlace isOutOfPlace) {
        std::error_code failure;
        const std::filesystem::file_status status = std::filesystem::symlink_status(path, failure);
        if (std::filesystem::exists(status) && isOutOfPlace(status)) {
            const std::filesystem::path aside = path.string() + "_backup";
            Log::Warning("The key store's {} is out of place, and is set aside as {}",
                         path.filename().string(), aside.filename().string());
            std::filesystem::remove_all(aside, failure);
            std::filesystem::rename(path, aside, failure);
        }
    }

    static std::filesystem::path PathOf(const std::string& name) {
        return DataFolder() / "keystore" / (UrlEncode(name) + ".key");
    }

    std::map<std::string, std::string> m_unkept;
};

} // namespace

std::unique_ptr<KeyStore> KeyStore::Create() {
    return std::make_unique<DesktopKeyStore>();
}

} // namespace Tavrelo::Device
