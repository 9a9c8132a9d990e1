#pragma once

#include <string>

#include "device/Services.h"

namespace Tavrelo::Device {

// One loaded advertisement. It can be shown once.
class RewardedVideo {
public:
    virtual ~RewardedVideo() = default;

    // A showing begins with onShown and always ends with onClosed. A reward comes between the two.
    struct Listener {
        std::function<void()> onShown;
        std::function<void()> onCompleted;
        std::function<void()> onSkipped;
        std::function<void()> onReward;
        std::function<void()> onClosed;
    };

    virtual void Show(Listener listener) = 0;
};

// The phone's network of rewarded videos.
class VideoNetwork {
public:
    static std::unique_ptr<VideoNetwork> Create();
    virtual ~VideoNetwork() = default;

    struct Configuration {
        std::string applicationId;
        std::string applicationName;
        bool useMediation = false;
        bool debug = false;
    };

    struct Slot {
        std::string id;
        int width = 0;
        int height = 0;
        bool isVertical = true;
        std::string userId;
    };

    // Each load is answered by exactly one of the two.
    struct LoadListener {
        std::function<void(std::shared_ptr<RewardedVideo>)> onLoaded;
        std::function<void(int code, const std::string& message)> onError;
    };

    using StartHandler = std::function<void(bool success, const std::string& message)>;

    virtual void Start(const Configuration& configuration, StartHandler onStarted) = 0;
    virtual void Load(const Slot& slot, LoadListener listener) = 0;
};

} // namespace Tavrelo::Device
