#pragma once

#include "framework/BaseBehaviour.h"

namespace Tavrelo::Game {

// A player's round avatar (prefab_common/Avatar): one of the game's pictures, or one from the web.
class SocialAvatarUtil : public BaseBehaviour {
public:
    static constexpr const char* DEFAULT_AVATAR = "bg_avatartest_setting";
    static constexpr const char* UNKNOWN_AVATAR = "bg_avatar_20";

    // The text may be another player's, so anything unknown shows the default.
    void OnLoad(const std::string& userProfileImage);

private:
    void ShowPicture(const Sprite& picture, bool isFromWeb);

    std::string m_wanted;
};

} // namespace Tavrelo::Game
