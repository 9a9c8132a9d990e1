/*
 * Hands web addresses and the game's bundled pages to the system browser through SDL, or notes the
 * address in browser.log where there is no real display. Both entry points end in Show: Open lets
 * through web schemes alone, while OpenPage first checks that the file lies under the pages
 * folder.
 */
#include "device/Browser.h"

#include <SDL_error.h>
#include <SDL_misc.h>

#include "device/desktop/StandInFiles.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace Tavrelo::Device {
namespace {

// Letters, digits and the few marks that a path may keep as they are; every other byte is escaped.
std::string FileAddress(const std::filesystem::path& file) {
    std::string address = "file://";
    // The byte is unsigned because std::isalnum is undefined for negative values. A space, for
    // example, becomes %20.
    for (const unsigned char byte : file.string()) {
        if (std::isalnum(byte) ||
            std::string_view("/-._~").find(static_cast<char>(byte)) != std::string_view::npos) {
            address += static_cast<char>(byte);
        } else {
            address += fmt::format("%{:02X}", byte);
        }
    }
    return address;
}

// Both paths are made canonical first, so that links and ".." are resolved before they are
// compared; a missing file or folder sets an error code and counts as not own.
bool IsOwnPage(const std::filesystem::path& page) {
    std::error_code fileError;
    std::error_code assetsError;
    const std::filesystem::path file = std::filesystem::canonical(page, fileError);
    const std::filesystem::path pages =
        std::filesystem::canonical(Files::AssetsFolder() / "Resources/Pages", assetsError);
    if (fileError || assetsError || !std::filesystem::is_regular_file(file, fileError)) {
        return false;
    }
    // Compares whole path components, not characters: a file in a sibling folder "PagesOld"
    // differs from "Pages" at that component and is turned away.
    const auto [end, unused] = std::mismatch(pages.begin(), pages.end(), file.begin(), file.end());
    return end == pages.end();
}

class DesktopBrowser : public Browser {
public:
    void Open(const std::string& address) override {
        if (address.starts_with("https://") || address.starts_with("http://")) {
            Show(address);
        }
    }

    void OpenPage(const std::filesystem::path& page) override {
        if (IsOwnPage(page)) {
            Show(FileAddress(std::filesystem::canonical(page)));
        } else {
            Log::Warning("Not one of the game's own pages: {}", page.string());
        }
    }

private:
    static void Show(const std::string& address) {
        if (!HasRealDisplay()) {
            AppendToJournal("browser.log", address);
        } else if (SDL_OpenURL(address.c_str()) != 0) {
            Log::Warning("The browser did not open: {}", SDL_GetError());
        }
    }
};

} // namespace

std::unique_ptr<Browser> Browser::Create() {
    return std::make_unique<DesktopBrowser>();
}

} // namespace Tavrelo::Device
