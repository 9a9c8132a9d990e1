#pragma once

#include <string>
#include <utility>
#include <vector>

#include "device/Services.h"

namespace Tavrelo::Device {

// Analytics, push messages and remote configuration of the world edition.
class Firebase {
public:
    static std::unique_ptr<Firebase> Create();
    virtual ~Firebase() = default;

    using Parameters = std::vector<std::pair<std::string, std::string>>;
    using TextHandler = std::function<void(const std::string&)>;

    virtual void CheckDependencies(std::function<void(bool isAvailable)> onChecked) = 0;

    // Covers analytics storage, ad storage, ad user data and ad personalisation.
    virtual void GrantConsent() = 0;
    virtual void LogEvent(const std::string& name, const Parameters& parameters) = 0;

    // The first handler gets each device token, the second the sender of each message.
    virtual void SubscribeToMessages(TextHandler onToken, TextHandler onMessage) = 0;

    // A value is empty until a fetch has finished, and when the configuration lacks it.
    virtual void FetchRemoteConfig(std::function<void()> onFetched) = 0;
    virtual std::string RemoteValue(const std::string& key) = 0;
};

} // namespace Tavrelo::Device
