#pragma once

#include "engine/core/Json.h"
#include "social/rules/SocialMessageModel.h"
#include "state/rules/UserContextPart.h"

namespace Tavrelo::Game {

// The inbox: reading the server's messages, and paying the rewards that they carry.
class SocialMessageRules : public UserContextPart {
public:
    // The most messages taken from one answer. The fetch names the last of them as kept, so that the server
    // sends the rest the next time.
    static constexpr size_t MessagesPerFetch = 100;

    // A gift's reward is drawn here, anew at each reading.
    SocialMessagePtr ParseSocialMessageJson(const Json& message) const;
    // A message whose id is stored already, or that this phone has received before, is dropped. A newer note
    // that a player added this one takes the place of the last from that player.
    void OnReceiveServerMessage(const Json& message);
    // One answer of the inbox: the messages withdrawn from this phone go before any is added, as the server
    // may send one of them again in the same answer.
    void OnReceiveServerMessages(const std::vector<Json>& messages);
    // Writes what the inbox has received, and waits until it is on the disk: the server keeps each message
    // until a fetch names it as kept, and lets go of it then.
    void KeepReceivedSocialMessages();
    // What a fetch names: the last message received that is known to be on the disk. Empty before the first.
    std::string LastKeptSocialMessageId() const;
    // The login's list replaces the last one; it holds no more than a fetch.
    void OnReceiveSystemMessages(const Json& messages);

    // Takes a reward or gift out of the inbox, grants it and saves. False when there is nothing to claim.
    bool ClaimSocialMessage(SocialMessagePtr message);
    // False when the inbox does not hold it.
    bool RemoveSocialMessage(SocialMessagePtr message);

private:
    // Lets go of the messages named that are held unclaimed: the player's other phones have them now.
    void OnReceiveWithdrawal(const Json& notice);
    void RememberReceived(const std::string& id);
    void GrantMessageReward(const std::string& name, CustomDouble amount);

    // None until this context has written the inbox: the record as loaded is on the disk.
    std::optional<std::string> m_lastKeptMessageId;
};

} // namespace Tavrelo::Game
