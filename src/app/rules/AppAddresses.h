#pragma once

#include <string>

namespace Tavrelo::Game {

// AppContext's share for the web pages that the game links to. Each is a setting, and empty when not set.
class AppAddresses {
public:
    static std::string BBSUrl();
    static std::string FaqUrl();
    static std::string PrivacyPolicyUrl();
    // The game's page in the platform's store, and on the edition's social network.
    static std::string StorePageUrl();
    static std::string SocialPageUrl();

    // In the system browser; an empty address opens nothing.
    static void OpenUrl(const std::string& address);
};

} // namespace Tavrelo::Game
