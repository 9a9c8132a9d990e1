#include "device/KeyStore.h"

#include "device/Settings.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"

namespace Tavrelo::Device {
namespace {

// One file for each entry, in a folder that only its owner may enter.
class DesktopKeyStore : public KeyStore {
public:
    std::optional<std::string> Read(const std::string& name) override { return Files::Read(PathOf(name)); }

    void Write(const std::string& name, const std::string& value) override {
        const std::filesystem::path path = PathOf(name);
        std::filesystem::create_directories(path.parent_path());
        std::filesystem::permissions(path.parent_path(), std::filesystem::perms::owner_all);
        if (!Files::Write(path, value)) {
            throw std::runtime_error("The key store could not be written");
        }
    }

    void Remove(const std::string& name) override { std::filesystem::remove(PathOf(name)); }

private:
    static std::filesystem::path PathOf(const std::string& name) {
        return DataFolder() / "keystore" / (UrlEncode(name) + ".key");
    }
};

} // namespace

std::unique_ptr<KeyStore> KeyStore::Create() {
    return std::make_unique<DesktopKeyStore>();
}

} // namespace Tavrelo::Device
