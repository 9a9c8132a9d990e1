#pragma once

#include <filesystem>
#include <string>

#include "device/Services.h"

namespace Tavrelo::Device {

// The system browser.
class Browser {
public:
    static std::unique_ptr<Browser> Create();
    virtual ~Browser() = default;

    // An empty address opens nothing, and neither does one that is not http or https.
    virtual void Open(const std::string& address) = 0;
    // One of the game's own pages, which ship in its assets' Resources/Pages; any other file opens nothing.
    virtual void OpenPage(const std::filesystem::path& page) = 0;
};

} // namespace Tavrelo::Device
