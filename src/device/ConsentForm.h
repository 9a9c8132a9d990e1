#pragma once

#include "device/Services.h"

namespace Tavrelo::Device {

// The advertisement network's consent form of the world edition.
class ConsentForm {
public:
    static std::unique_ptr<ConsentForm> Create();
    virtual ~ConsentForm() = default;

    // Shows the form if the player has not answered it yet, and reports completion either way.
    virtual void Request(std::function<void()> onComplete) = 0;
};

} // namespace Tavrelo::Device
