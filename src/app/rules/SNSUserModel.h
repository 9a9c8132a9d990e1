#pragma once

#include <string>

#include "engine/core/Enum.h"
#include "engine/core/FieldsFwd.h"

namespace Tavrelo::Game {

// The members' names are what the server calls a "service".
LUMFERN_ENUM(SNSPlatform, None, SinaWeibo, Facebook, GameCenter, GooglePlay, Dunsvelle, Wechat, TapTap);

// An account of a social network that is bound to the player.
struct SNSUserModel {
    SNSPlatform snsPlatform = SNSPlatform::None;
    std::string snsUserId;

    bool operator==(const SNSUserModel&) const = default;
    static const FieldTable<SNSUserModel>& Fields();
};

} // namespace Tavrelo::Game
