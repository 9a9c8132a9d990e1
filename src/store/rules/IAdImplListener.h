#pragma once

#include "engine/core/Event.h"

#include <string>

namespace Tavrelo::Game {

// What a source of rewarded videos reports.
struct RewardedVideoEvents {
    Event<> OnRewardedVideoAdOpenedEvent;
    // True when the reward was earned.
    Event<bool> OnRewardedVideoAdClosedEvent;
    Event<bool> OnRewardedVideoAvailabilityChangedEvent;
};

// The adapter of one advertisement network.
class IAdImplListener : public RewardedVideoEvents {
public:
    virtual ~IAdImplListener() = default;

    virtual void Initialize() = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo(const std::string& placement) = 0;
};

} // namespace Tavrelo::Game
