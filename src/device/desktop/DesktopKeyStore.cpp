#include "device/KeyStore.h"

#include "device/Settings.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace Tavrelo::Device {
namespace {

// One file for each entry, in a folder that only its owner may enter.
class DesktopKeyStore : public KeyStore {
public:
    std::optional<std::string> Read(const std::string& name) override { return Files::Read(PathOf(name)); }

    void Write(const std::string& name, const std::string& value) override {
        const std::filesystem::path path = PathOf(name);
        SetAsideWhatIsNoFolder(path.parent_path());
        std::filesystem::create_directories(path.parent_path());
        std::filesystem::permissions(path.parent_path(), std::filesystem::perms::owner_all);
        if (!Files::Write(path, value)) {
            throw std::runtime_error("The key store could not be written");
        }
    }

    void Remove(const std::string& name) override { std::filesystem::remove(PathOf(name)); }

private:
    // What stands in the folder's place holds no key that could be read, so the store starts anew beside it.
    static void SetAsideWhatIsNoFolder(const std::filesystem::path& folder) {
        std::error_code missing;
        const std::filesystem::file_status status = std::filesystem::symlink_status(folder, missing);
        if (std::filesystem::exists(status) && !std::filesystem::is_directory(status)) {
            const std::filesystem::path aside = folder.string() + "_backup";
            Log::Warning("The key store {} is not a folder, and is set aside as {}",
                         folder.filename().string(), aside.filename().string());
            std::filesystem::remove_all(aside);
            std::filesystem::rename(folder, aside);
        }
    }

    static std::filesystem::path PathOf(const std::string& name) {
        return DataFolder() / "keystore" / (UrlEncode(name) + ".key");
    }
};

} // namespace

std::unique_ptr<KeyStore> KeyStore::Create() {
    return std::make_unique<DesktopKeyStore>();
}

} // namespace Tavrelo::Device
