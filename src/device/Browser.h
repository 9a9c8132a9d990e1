#pragma once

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
};

} // namespace Tavrelo::Device
