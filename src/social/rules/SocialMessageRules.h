#pragma once

#include "engine/core/Json.h"
#include "social/rules/SocialMessageModel.h"
#include "state/rules/UserContextPart.h"

namespace Tavrelo::Game {

// The inbox: reading the server's messages, and paying the rewards that they carry.
class SocialMessageRules : public UserContextPart {
public:
    // A gift's reward is drawn here, anew at each reading.
    SocialMessagePtr ParseSocialMessageJson(const Json& message) const;
    // A message whose id is stored already is dropped.
    void OnReceiveServerMessage(const Json& message);
    // The login's list replaces the last one.
    void OnReceiveSystemMessages(const Json& messages);

    // Takes a reward or gift out of the inbox, grants it and saves. False when there is nothing to claim.
    bool ClaimSocialMessage(SocialMessagePtr message);
    // False when the inbox does not hold it.
    bool RemoveSocialMessage(SocialMessagePtr message);

private:
    void GrantMessageReward(const std::string& name, CustomDouble amount);
};

} // namespace Tavrelo::Game
