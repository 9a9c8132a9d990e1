#include "social/views/SocialLook.h"

#include "framework/LocalizationService.h"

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
    return userName.empty() ? Tr("setting.account.defualtname") : userName;
}

} // namespace Tavrelo::Game
