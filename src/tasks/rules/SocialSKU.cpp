#include "tasks/rules/SocialSKU.h"

#include "device/Settings.h"

namespace Tavrelo::Game {

std::string SocialSKU::IdOf(std::string_view name) {
    if (!Device::IsAndroid() && !Device::IsIOS()) {
        return {};
    }
    // An entry is registered under its own name unless the configuration gives another id.
    const char* platform = Device::IsAndroid() ? "android" : "ios";
    const std::string configured = Device::Settings::Current().Key(fmt::format("{}.{}", platform, name));
    return configured.empty() ? std::string(name) : configured;
}

} // namespace Tavrelo::Game
