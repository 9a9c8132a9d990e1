#pragma once

#include "framework/Message.h"
#include "framework/Namespaces.h"

namespace Tavrelo {
class Node;
}

namespace Tavrelo::Game {

// The tabs of the social page, as its "tagIndex" counts them.
enum class SocialTab { Messages, Friends, Orders };

// The waiting pages and alerts that the social pages share.
class SocialDialogs {
public:
    // Over that area, or else over the whole screen, in place of any wait that is shown.
    static void BeginWaiting(Node* area = nullptr);
    static void EndWaiting();

    // The texts are the ".title", ".desc" and ".ok" under these keys; the count fills the second.
    static void ShowNotice(const std::string& keys, int count = 0);
    // With the "errorMessage" of a request that failed.
    static void ShowFailure(const Message& failure);
    static void ShowFriendLimit();

    // Each makes its request behind a waiting page. A visit returns to the tab.
    static void Visit(const std::string& userId, SocialTab tab);
    static void AddFriend(const std::string& userId, Node* waitingArea = nullptr);
    static void OfferRemoval(const std::string& userId, Node* waitingArea = nullptr);
};

} // namespace Tavrelo::Game
