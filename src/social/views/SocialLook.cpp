#include "social/views/SocialLook.h"

#include "framework/LocalizationService.h"
#include "social/rules/SystemFriendModel.h"

namespace Tavrelo::Game {

Sprite SocialLook::Picture(const std::string& name) {
    return Sprite::Load("ui_social_sheets/" + name);
}

Sprite SocialLook::OrangeButton(bool isReady) {
    return Picture(isReady ? "btn_orange_task" : "btn_orange_task_gray");
}

Sprite SocialLook::GreenButton(bool isReady) {
    return Picture(isReady ? "btn_green_research" : "btn_orange_task_gray");
}

std::string SocialLook::PlayerName(const std::string& userName) {
    if (userName.empty()) {
        return Tr("setting.account.defualtname");
    }
    // The friend that every garden has keeps one name in the save and on the server, and is called by the
    // player's language on screen.
    if (userName == SystemFriendDefines::DefaultNPCUserName) {
        return Tr("social.friends.system.name");
    }
    return userName;
}

} // namespace Tavrelo::Game
