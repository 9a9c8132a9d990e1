#include "social/views/SocialAvatarUtil.h"

#include "engine/assets/Sprite.h"
#include "engine/scene/Registry.h"
#include "framework/AppImageCacheManager.h"
#include "framework/AssetManager.h"

namespace Tavrelo::Game {
namespace {

constexpr const char* SHEET = "ui_social_sheets";

// A web address shows the placeholder until its picture comes; any other text names a picture of the sheet,
// which shows nothing when the sheet has none of that name.
Sprite SheetPicture(const std::string& avatar) {
    const bool isPlaceholder = avatar.empty() || avatar.find("http") != std::string::npos;
    return AssetManager::LoadSprite(SHEET, isPlaceholder ? SocialAvatarUtil::DEFAULT_AVATAR : avatar);
}

} // namespace

LUMFERN_COMPONENT(SocialAvatarUtil);

void SocialAvatarUtil::OnLoad(const std::string& userProfileImage) {
    m_wanted = userProfileImage;
    ShowPicture(SheetPicture(m_wanted), false);
    // Only the web is asked: another player writes this text.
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
