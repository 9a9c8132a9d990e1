#pragma once

#include "engine/core/Files.h"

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
    // As OpenUrl, but an empty address tells the player that there is nothing to open here.
    static void OpenUrlOrTellUnavailable(const std::string& address);

    // The privacy policy and the help pages: the configured address, or the page that ships with the game,
    // in the player's language.
    static void OpenPrivacyPolicy();
    static void OpenHelp();
    static Path OwnPage(std::string_view name);
};

} // namespace Tavrelo::Game
