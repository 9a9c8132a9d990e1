#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Tavrelo::Game {

// AppContext's share for what reaches the game from outside: links on its scheme, and the watch's messages.
class AppLinks {
public:
    void OnOpenURL(const std::string& link);
    void OnOpenURLFromSharedLink(const std::string& shortId);
    // Acts on a waiting add-friend link, if the game is in front with a player and not restarting.
    void OnAddShareFriendFromLink();

    void OnWatchSessionDidReceiveMessage(const std::string& json);
    void OnWatchSessionDidReceiveApplicationContext(const std::string& json);
    // The watch's session has started; its messages carry all that the game needs.
    void OnWatchSessionActivationDidComplete(const std::string& state);
    int TotalLuckPacksCount() const;

    // Values are taken as they stand, with no percent-decoding.
    static std::vector<std::pair<std::string, std::string>> ParseQueryString(std::string_view text);

private:
    friend class AppLifecycle;

    enum FocusStepFlags { OnFocusCall = 1, OnSharedLinkCall = 16, OnFocuasAndSharedLink = 17 };

    int m_focusStepMask = 0;
    std::string m_sharedLinkFriendID;
    // An add-friend link waits to be acted on.
    bool isRequestAddFriendTrigger = false;
};

} // namespace Tavrelo::Game
