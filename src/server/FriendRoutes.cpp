#include "engine/core/JsonReader.h"
#include "server/Social.h"

#include <unicode/uchar.h>

// Finding, adding and visiting other players.
namespace Tavrelo::Server {
namespace {

// The game allows a hundred friends, counting its built-in friend, whom the server never holds in a list.
constexpr size_t MAX_FRIENDS = 99;
constexpr int MAX_RECOMMENDED = 10;
constexpr size_t MAX_STATISTIC_BYTES = 512;

constexpr std::array PUBLIC_KEYS{"userLevel",
                                 "userName",
                                 "userProfileImage",
                                 "discoveredPlantsCount",
                                 "unlockedWorldsCount",
                                 "VariationCollectCount",
                                 "is_collectPurplegemButton_Possessed",
                                 "is_collectAllCurrencyButtonHasProssessed",
                                 "EquipedZavirovaVkin",
                                 "EquipedAmethystTreeSkin"};

// The game's names have eight letters at most; a longer one did not come from the game.
constexpr int MAX_NAME_CODE_POINTS = 32;

char32_t DecodeUtf8(std::string_view sequence) {
    if (sequence.size() == 1) {
        return static_cast<unsigned char>(sequence[0]);
    }
    char32_t codePoint = static_cast<unsigned char>(sequence[0]) & (0x7F >> sequence.size());
    for (const char continuation : sequence.substr(1)) {
        codePoint = (codePoint << 6) | (static_cast<unsigned char>(continuation) & 0x3F);
    }
    return codePoint;
}

bool IsEmojiPart(char32_t codePoint) {
    const auto c = static_cast<UChar32>(codePoint);
    return u_hasBinaryProperty(c, UCHAR_EXTENDED_PICTOGRAPHIC) ||
           u_hasBinaryProperty(c, UCHAR_EMOJI_MODIFIER) || codePoint == 0xFE0F;
}

// Controls, the marks that turn the text around them, line and paragraph separators and the other characters
// that show nothing (zero-width spaces, invisible operators, the Arabic letter mark, ...) would let a name
// pass itself off as another's or as the note's words. The joiner stays between the parts of an emoji, which
// it makes one picture of.
bool IsShownInName(char32_t codePoint, char32_t before, char32_t after) {
    const auto type = static_cast<UCharCategory>(u_charType(static_cast<UChar32>(codePoint)));
    if (codePoint == 0x200D) {
        return IsEmojiPart(before) && IsEmojiPart(after);
    }
    return type != U_CONTROL_CHAR && type != U_FORMAT_CHAR && type != U_LINE_SEPARATOR &&
           type != U_PARAGRAPH_SEPARATOR && type != U_UNASSIGNED && type != U_SURROGATE;
}

Member Existing(std::optional<Member> member) {
    if (!member) {
        throw ApiError(ErrorCode::MEMBER_NOT_EXIST, "There is no such player.");
    }
    return std::move(*member);
}

// The game learns its own residents and its own order from its entry in these lists.
Json CallerAndFriends(Call& call, bool withOrders) {
    std::vector<std::string> ids = call.store.FriendIds(call.caller.id);
    ids.insert(ids.begin(), call.caller.id);
    Json entries = Json::Array();
    for (const std::string& id : ids) {
        const Member member = call.store.FindById(id).value();
        Json entry = PlayerEntry(member, id == call.caller.id);
        if (withOrders && member.order.IsObject()) {
            entry.Set("socialOrder", member.order.Dump());
        }
        entries.Add(std::move(entry));
    }
    return Json::Object({{"friends", entries}});
}

bool HasRoomForFriend(Call& call) {
    return call.store.FriendIds(call.caller.id).size() < MAX_FRIENDS;
}

Json Befriend(Call& call, const Member& other) {
    if (other.id == call.caller.id) {
        throw ApiError(ErrorCode::FRIEND_IS_SELF, "That is your own id.");
    }
    if (call.store.IsFriend(call.caller.id, other.id)) {
        throw ApiError(ErrorCode::FRIEND_ALREADY_EXIST, "You are friends already.", PlayerEntry(other));
    }
    if (!HasRoomForFriend(call)) {
        throw ApiError(ErrorCode::FRIEND_LIST_FULL, "Your list of friends is full.");
    }
    call.store.Execute("insert into friends values (?, ?)", {call.caller.id, other.id});
    Notify(call.store, other.id, "addFriend", call.caller);
    return PlayerEntry(other);
}

Json AddByGameId(Call& call) {
    return Befriend(call, Existing(call.store.FindById(call.request.Required("friendId"))));
}

Json AddByShortId(Call& call) {
    return Befriend(call, Existing(call.store.FindByShortId(call.request.Required("shortId"))));
}

Json AddByAccounts(Call& call) {
    const std::string service = call.request.Required("service");
    Json added = Json::Array();
    for (const std::string& accountId : call.request.TextList("friendIds")) {
        const std::optional<Member> other = call.store.FindByAccount(service, accountId);
        const bool isNew =
            other && other->id != call.caller.id && !call.store.IsFriend(call.caller.id, other->id);
        if (isNew && HasRoomForFriend(call)) {
            added.Add(Befriend(call, *other));
        }
    }
    return Json::Object({{"friends", added}});
}

// The player removed is not told of an add that they have not yet read.
Json RemoveFriend(Call& call) {
    const std::string friendId = call.request.Required("friendId");
    if (call.store.Execute("delete from friends where member = ? and friend = ?",
                           {call.caller.id, friendId}) > 0) {
        TakeBackNote(call.store, friendId, "addFriend", call.caller.id);
    }
    return Json::Object();
}

// Recommended players may be visited before they are added. The worlds were taken from the record when it
// came, so that a visit reads no whole record while the others wait.
Json Visit(Call& call) {
    const Member host = Existing(call.store.FindById(call.request.Required("gameId")));
    Json entry = PlayerEntry(host);
    if (std::optional<std::string> worlds = call.store.Worlds(host.id)) {
        Json gameData = entry["gameData"];
        gameData.Set("m_Worlds", std::move(*worlds));
        entry.Set("gameData", std::move(gameData));
    }
    return entry;
}

Json Recommend(Call& call) {
    const std::vector<std::string> excluded = call.request.TextList("excludeIds");
    Json members = Json::Array();
    for (const std::string& id : call.store.Texts(
             "select id from members where recommendEnabled and id != ?1 "
             "and id not in (select friend from friends where member = ?1) "
             "and id not in (select value from json_each(?2)) order by lastLoginDate desc limit ?3",
             {call.caller.id, Json::Array({excluded.begin(), excluded.end()}).Dump(), MAX_RECOMMENDED})) {
        members.Add(PlayerEntry(call.store.FindById(id).value()));
    }
    return Json::Object({{"members", members}});
}

Json SetRecommendable(Call& call) {
    call.caller.recommendEnabled = call.request.Flag("recommendEnabled");
    call.store.Save(call.caller);
    return Json::Object();
}

} // namespace

std::string ShownName(std::string_view name) {
    // The well-formed characters, each with its text; what is not well-formed is left out.
    std::vector<std::pair<char32_t, std::string_view>> characters;
    for (size_t at = 0; at < name.size();) {
        const size_t length = static_cast<unsigned char>(name[at]) < 0x80
                                  ? 1
                                  : Utf8SequenceLength(name.data() + at, name.data() + name.size());
        const std::string_view sequence = name.substr(at, std::max<size_t>(length, 1));
        if (length > 0) {
            characters.emplace_back(DecodeUtf8(sequence), sequence);
        }
        at += sequence.size();
    }
    std::string shown;
    int codePoints = 0;
    char32_t before = 0;
    for (size_t at = 0; at < characters.size() && codePoints < MAX_NAME_CODE_POINTS; ++at) {
        const char32_t after = at + 1 < characters.size() ? characters[at + 1].first : 0;
        if (IsShownInName(characters[at].first, before, after)) {
            shown += characters[at].second;
            before = characters[at].first;
            ++codePoints;
        }
    }
    return shown;
}

std::span<const std::string_view> PublicKeys() {
    static const std::vector<std::string_view> keys(PUBLIC_KEYS.begin(), PUBLIC_KEYS.end());
    return keys;
}

Json PublicStatistics(const Json& record) {
    Json statistics = Json::Object();
    for (const char* key : PUBLIC_KEYS) {
        if (!record[key].IsNull() && record[key].Dump().size() <= MAX_STATISTIC_BYTES) {
            statistics.Set(key, record[key]);
        }
    }
    if (statistics["userName"].IsString()) {
        statistics.Set("userName", ShownName(statistics["userName"].AsString()));
    }
    return statistics;
}

namespace {

// Names kept before cleaning took its present form are cleaned as they are shown.
Json ShownStatistics(const Json& statistics) {
    Json shown = Json::Object(statistics.GetMembers());
    if (shown["userName"].IsString()) {
        shown.Set("userName", ShownName(shown["userName"].AsString()));
    }
    return shown;
}

} // namespace

Json PlayerEntry(const Member& member, bool isOwn) {
    return Json::Object({
        {"id", member.id},
        {"gameData", ShownStatistics(member.statistics)},
        {"socialResidents",
         (isOwn ? OwnResidents(member.residents) : ShownResidents(member.residents)).Dump()},
        {"lastLoginDate", member.lastLoginDate},
    });
}

Member FriendOfCaller(Call& call, const std::string& friendId) {
    return Existing(call.store.IsFriend(call.caller.id, friendId) ? call.store.FindById(friendId)
                                                                  : std::nullopt);
}

std::vector<Route> FriendRoutes() {
    return {
        {"/social/getFriendsByGameId", [](Call& call) { return CallerAndFriends(call, false); }},
        {"/social/getFriendsOrders", [](Call& call) { return CallerAndFriends(call, true); }},
        {"/social/addFriendByGameId", AddByGameId},
        {"/social/addFriendByShortId", AddByShortId},
        {"/social/addFriendsBySNSId", AddByAccounts},
        {"/social/removeFriendByGameId", RemoveFriend},
        {"/social/getMemberPublicDataByGameId", Visit},
        {"/social/getRecommendedFriends", Recommend},
        {"/member/updateRecommendStatus", SetRecommendable},
    };
}

} // namespace Tavrelo::Server
