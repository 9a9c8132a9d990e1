#pragma once

#include <string>

#include "device/Services.h"

namespace Tavrelo::Device {

// The game-analytics service, which takes each event as one line of text.
class GameAnalytics {
public:
    static std::unique_ptr<GameAnalytics> Create();
    virtual ~GameAnalytics() = default;

    virtual void Initialize(const std::string& gameKey, const std::string& secretKey) = 0;
    virtual void LogEvent(const std::string& event) = 0;
};

} // namespace Tavrelo::Device
