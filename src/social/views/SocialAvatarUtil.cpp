#include "social/views/SocialAvatarUtil.h"

#include "engine/assets/Sprite.h"
#include "engine/scene/Registry.h"
#include "framework/AppImageCacheManager.h"
#include "framework/AssetManager.h"

namespace Tavrelo::Game {
namespace {

Sprite BuiltInAvatar(const std::string& name) {
    constexpr const char* SHEET = "ui_social_sheets";
    const Sprite named = name.starts_with("bg_avatar") ? AssetManager::LoadSprite(SHEET, name) : Sprite();
    return named ? named : AssetManager::LoadSprite(SHEET, SocialAvatarUtil::DEFAULT_AVATAR);
}

} // namespace

LUMFERN_COMPONENT(SocialAvatarUtil);

void SocialAvatarUtil::OnLoad(const std::string& userProfileImage) {
    m_wanted = userProfileImage;
    ShowPicture(BuiltInAvatar(m_wanted), false);
    if (!m_wanted.starts_with("http://") && !m_wanted.starts_with("https://")) {
        return;
    }
    const auto onLoaded = [this, address = m_wanted](std::shared_ptr<Texture> texture) {
        // A recycled row may show someone else by now.
        if (texture && address == m_wanted) {
            ShowPicture(Sprite::FromTexture(std::move(texture)), true);
        }
    };
    AppImageCacheManager::Instance().LoadLocalOrDownload(m_wanted, this, onLoaded);
}

void SocialAvatarUtil::ShowPicture(const Sprite& picture, bool isFromWeb) {
    SetActiveAt("Photograph", !isFromWeb);
    SetActiveAt("PhotographSNS", isFromWeb);
    SetSpriteAt(isFromWeb ? "PhotographSNS/picture" : "Photograph", picture);
}

} // namespace Tavrelo::Game
