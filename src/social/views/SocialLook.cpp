/*
 * Keeps no state: each helper turns a flag or a name into a sprite, a text or a background for the
 * social rows and pages.
 */
#include "social/views/SocialLook.h"

#include "app/rules/AppContext.h"
#include "framework/AssetManager.h"
#include "framework/LocalizationService.h"
#include "state/views/HomeSoil.h"
#include "ui/widgets/AlphaChannelSplitableImage.h"

namespace Tavrelo::Game {

Sprite SocialLook::Picture(const std::string& name) {
    return Sprite::Load("ui_social_sheets/" + name);
}

Sprite SocialLook::OrangeButton(bool isReady) {
    return Picture(isReady ? "btn_orange_task" : "btn_orange_task_gray");
}

// Both buttons share one grey sprite, so GreenButton(false) gives the same picture as
// OrangeButton(false).
Sprite SocialLook::GreenButton(bool isReady) {
    return Picture(isReady ? "btn_green_research" : "btn_orange_task_gray");
}

std::string SocialLook::PlayerName(const std::string& userName) {
    return userName.empty() ? Tr("setting.account.defualtname") : userName;
}

void SocialLook::ShowSoil(AlphaChannelSplitableImage& background) {
    LayHomeSoil(background);
}

} // namespace Tavrelo::Game
