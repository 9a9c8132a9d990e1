#pragma once

#include <string>
#include <string_view>

#include "app/rules/APIResponse.h"

namespace Tavrelo {
class Object;
}

namespace Tavrelo::Game {

// A request that is ready to go.
struct [[nodiscard]] APIRequest {
    // The callback runs on a later frame if the owner still lives. An answer that rejects the login token
    // restarts the game instead.
    void Send(const Object& owner) const;

    HttpRequest http;
    OnAPIRequestFinishedDelegate callback;
    // False for the error log, whose answers say nothing about the login and tell only whether the report
    // was taken.
    bool restartsOnRejectedToken = true;
};

// One path of the server. Calling it builds a request:
//     APIManager::Request_AccountDisconnect({{"service", name}, {"accountId", id}}, callback).Send(owner);
struct APIPath {
    APIRequest operator()(HttpFields fields, OnAPIRequestFinishedDelegate callback) const;

    const char* path;
};

// The one gateway to the game's server. It also tells the edition.
class APIManager {
public:
    enum ErrorCode {
        NO_ERROR = 0,
        UNKNOWN_ERROR = -1,
        MISSING_REQUIRED_PARAM = 1,
        MUST_UPGRADE = 2,
        INVALID_PACKAGE = 3,
        SERVER_ERROR = 503,
        MEMBER_NOT_EXIST = 1001,
        SERVER_MEMBER_IS_NEWER = 1002,
        AUTH_INVALID_TOKEN = 2001,
        AUTH_UNAUTHORIZED = 2002,
        ACCOUNT_EXIST = 3001,
        ACCOUNT_MULTIPLE_MEMBER = 3002,
        ACCOUNT_UNPROVEN = 3003,
        FRIEND_ALREADY_EXIST = 4001,
        DONATE_BY_ELSE = 4002,
        RESIDENT_UNAVAILABLE = 4003,
        FRIEND_IS_SELF = 4004,
        FRIEND_LIST_FULL = 4005,
    };

    // Whether this is the China edition.
    static bool IsChinaModify();

    static std::string Host();
    // Moves the running game to the other edition and its server. The default headers stay as they are.
    static void UpdateHostInfo(bool isChinaServer);
    static std::string GetURLWithPath(std::string_view path);
    static std::string GetLogServerURLWithPath(std::string_view path);
    static std::string GetShareToFriendURL(std::string_view shortID);

    // Built for the first request of the process, and kept as they were then.
    static const HttpFields& defaultHttpHeader();
    static APIRequest Request(std::string url, HttpFields fields, HttpMethod method,
                              OnAPIRequestFinishedDelegate callback);
    static APIRequest POSTRequest(std::string url, HttpFields fields, OnAPIRequestFinishedDelegate callback);

    // The report goes as one JSON object, without the default headers or the token.
    static APIRequest POSTCrashRequest(std::string url, const Json& report,
                                       OnAPIRequestFinishedDelegate callback);
    static APIRequest Request_SendCrashReport(const Json& report, OnAPIRequestFinishedDelegate callback);

    // The member and its accounts.
    static constexpr APIPath Request_MemberLogin{"/member/login"};
    static constexpr APIPath Request_MemberUpdate{"/member/update"};
    static constexpr APIPath Request_UpdateWithResident{"/member/updateWithResident"};
    static constexpr APIPath Request_AccountConnect{"/account/connect"};
    static constexpr APIPath Request_AccountReplace{"/account/replace"};
    static constexpr APIPath Request_AccountDisconnect{"/account/disconnect"};
    static constexpr APIPath Request_AccountDelete{"/member/deleteMember"};
    static constexpr APIPath Request_GetCountry{"/util/getCountry"};
    static constexpr APIPath Request_DownloadFile{"/util/downloadFile"};
    static constexpr APIPath Request_SubmitDeviceTokenV1{"/member/submitDeviceToken"};

    // Friends, messages and help orders.
    static constexpr APIPath Request_SocialMessage{"/message/get"};
    static constexpr APIPath Request_GetFriendInfoByGameID{"/social/getFriendsByGameId"};
    static constexpr APIPath Request_AddFriendListBySNSID{"/social/addFriendsBySNSId"};
    static constexpr APIPath Request_AddFriendByGameID{"/social/addFriendByGameId"};
    static constexpr APIPath Request_AddFriendByShortID{"/social/addFriendByShortId"};
    static constexpr APIPath Request_RemoveFriendByGameID{"/social/removeFriendByGameId"};
    static constexpr APIPath Request_VisitFriendByGameID{"/social/getMemberPublicDataByGameId"};
    static constexpr APIPath Request_GetFriendOrderByGameID{"/social/getFriendsOrders"};
    static constexpr APIPath Request_SubmitSocialTaskOrder{"/social/updateSocialOrder"};
    static constexpr APIPath Request_DonateSocialTaskOrder{"/social/donateForSocialOrder"};
    static constexpr APIPath Request_GetRecommendedFriends{"/social/getRecommendedFriends"};
    static constexpr APIPath Request_SendResident{"/social/requestResident"};
    static constexpr APIPath Request_WakeUpResident{"/social/wakeUpResident"};
    static constexpr APIPath Request_UpdateRecommendStatus{"/member/updateRecommendStatus"};
    static constexpr APIPath Request_SendToTestServerMessage{"/message/addAnnouncement"};

    // Known to the server, but not used by the game.
    static constexpr APIPath Request_SubmitDeviceToken{"/member/submitDeviceToken"};
    static constexpr APIPath Request_OfferGet{"/offer/get"};
    static constexpr APIPath Request_SendGift{"/message/sendGift"};
    static constexpr APIPath Request_AddReward{"/message/addReward"};
};

} // namespace Tavrelo::Game
