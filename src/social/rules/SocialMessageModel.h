#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/FieldsFwd.h"
#include "state/rules/CustomDouble.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tavrelo::Game {

// The kinds of message.
struct SocialMessageTypeDefines {
    static constexpr const char* announcementDefines = "announcement";
    static constexpr const char* rewardDefines = "reward";
    static constexpr const char* giftDefines = "gift";
    static constexpr const char* addFriendDefines = "addFriend";
    static constexpr const char* donateOrderDefines = "donateOrder";
    static constexpr const char* completeOrderDefines = "completeOrder";
    // Not shown: the server names, in "ids", messages that this phone was sent but did not fetch again for so
    // long that they went to the player's other phones.
    static constexpr const char* withdrawnDefines = "withdrawn";
};

// The words by which a reward names what it grants. A skin goes by its own name, which holds its type's.
struct SocialCurrencyTypeDefines {
    static constexpr const char* rubyDefines = "ruby";
    static constexpr const char* energyDefines = "energy";
    static constexpr const char* amethystDefines = "amethyst";
    static constexpr const char* amethystTreeDefines = "amethystTree";
    static constexpr const char* ZeveraduTypes = "Zeveradu";
    static constexpr const char* AmethystTreeTypes = "AmethystTree";
    static constexpr const char* StarterPass = "Starter_Pass";
    static constexpr const char* AdVoucher = "adVoucher";
    static constexpr const char* LotteryTicket = "drawTicket";
};

struct SocialPlantModel {
    std::string id;
    int quantity = 0;

    static const FieldTable<SocialPlantModel>& Fields();
};

// One message of the inbox: an announcement, a reward or gift to claim, or a notice from another player.
struct SocialMessageModel {
    std::string title;
    std::string desc;
    std::string id;
    // A sprite name or a picture's address.
    std::string thumbnail;
    DateTime messageTime;
    std::string type;
    std::string url;
    // What a claim grants.
    std::string currencyType;
    CustomDouble currencyQuantity;
    // The server's amount for a gift, which is never granted: the game draws its own.
    CustomDouble giftQuantity;
    std::string addFriendName;
    std::string addFriendUserID;
    std::optional<std::vector<SocialPlantModel>> plantList;
    // Came with the login, not with the inbox.
    bool isSystemMessage = false;
    // A system message stays listed after its claim, and pays only once.
    bool isClaimed = false;

    static const FieldTable<SocialMessageModel>& Fields();

    // A reward or gift, claimed or not.
    bool IsClaimable() const;
    bool HasRewardToClaim() const;
    bool IsFriendNotice() const;
};

using SocialMessagePtr = std::shared_ptr<SocialMessageModel>;

} // namespace Tavrelo::Game
