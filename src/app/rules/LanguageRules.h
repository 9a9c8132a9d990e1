#pragma once

#include <string>

#include "state/rules/UserContextPart.h"

namespace Tavrelo::Game {

// UserContext's share for the language, which belongs to the player and follows them from phone to phone.
class LanguageRules : public UserContextPart {
public:
    void ChangeLanguageTo(const std::string& name, const std::string& abbreviation);
    // A new player takes the phone's language; then the player's language is applied.
    void ChangeLanguageToSystemLanguage();
};

} // namespace Tavrelo::Game
