#include "device/Browser.h"

#include <SDL_error.h>
#include <SDL_misc.h>

#include "device/desktop/StandInFiles.h"
#include "engine/core/Log.h"

namespace Tavrelo::Device {
namespace {

class DesktopBrowser : public Browser {
public:
    void Open(const std::string& address) override {
        if (!address.starts_with("https://") && !address.starts_with("http://")) {
            return;
        }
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
