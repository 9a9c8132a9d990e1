/*
 * Declares the abstract text clipboard that callers obtain through Create and own through the
 * returned pointer.
 */
#pragma once

#include <string>

#include "device/Services.h"

namespace Tavrelo::Device {

// The system clipboard.
class Clipboard {
public:
    static std::unique_ptr<Clipboard> Create();
    virtual ~Clipboard() = default;

    virtual void SetText(const std::string& text) = 0;
    virtual std::string Text() = 0;
};

} // namespace Tavrelo::Device
