/*
 * Maps the fields of inbox messages and their plants to names, and sorts message kinds into those
 * that pay and those that come from other players. Kinds are compared as text, so an announcement
 * or an unknown kind belongs to neither group.
 */
#include "social/rules/SocialMessageModel.h"

#include "engine/core/FieldTable.h"

namespace Tavrelo::Game {

const FieldTable<SocialPlantModel>& SocialPlantModel::Fields() {
    static const FieldTable<SocialPlantModel> fields{
        {"id", &SocialPlantModel::id},
        {"quantity", &SocialPlantModel::quantity},
    };
    return fields;
}

// Built on the first call and shared afterwards. A new member needs an entry here to be reachable
// through the table.
const FieldTable<SocialMessageModel>& SocialMessageModel::Fields() {
    static const FieldTable<SocialMessageModel> fields{
        {"title", &SocialMessageModel::title},
        {"desc", &SocialMessageModel::desc},
        {"id", &SocialMessageModel::id},
        {"thumbnail", &SocialMessageModel::thumbnail},
        {"messageTime", &SocialMessageModel::messageTime},
        {"type", &SocialMessageModel::type},
        {"url", &SocialMessageModel::url},
        {"currencyType", &SocialMessageModel::currencyType},
        {"currencyQuantity", &SocialMessageModel::currencyQuantity},
        {"giftQuantity", &SocialMessageModel::giftQuantity},
        {"addFriendName", &SocialMessageModel::addFriendName},
        {"addFriendUserID", &SocialMessageModel::addFriendUserID},
        {"plantList", &SocialMessageModel::plantList},
        {"isSystemMessage", &SocialMessageModel::isSystemMessage},
        {"isClaimed", &SocialMessageModel::isClaimed},
    };
    return fields;
}

bool SocialMessageModel::IsClaimable() const {
    return type == SocialMessageTypeDefines::rewardDefines || type == SocialMessageTypeDefines::giftDefines;
}

// Turns false once claimed, while IsClaimable stays true.
bool SocialMessageModel::HasRewardToClaim() const {
    return IsClaimable() && !isClaimed;
}

// SocialMessageRules also reads the sender's name and id for exactly these kinds, so adding one
// here changes parsing too.
bool SocialMessageModel::IsFriendNotice() const {
    return type == SocialMessageTypeDefines::addFriendDefines ||
           type == SocialMessageTypeDefines::donateOrderDefines ||
           type == SocialMessageTypeDefines::completeOrderDefines;
}

} // namespace Tavrelo::Game
