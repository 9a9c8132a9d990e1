#pragma once

#include <string>

#include "device/Services.h"

namespace Tavrelo::Device {

// Parts that do not apply stay empty.
struct SharedItem {
    std::string text;
    std::string imagePath;
    std::string link;
    std::string subject;
};

// The system's share sheet.
class Sharing {
public:
    static std::unique_ptr<Sharing> Create();
    virtual ~Sharing() = default;

    virtual void Share(const SharedItem& item) = 0;
};

} // namespace Tavrelo::Device
