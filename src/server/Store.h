#pragma once

#include "engine/core/Random.h"
#include "engine/sql/Database.h"

namespace Tavrelo::Server {

// One player, as the server knows them. The JSON members are null until the game has sent them.
struct Member {
    std::string id;
    std::string shortId;
    std::string lastLoginDate;
    bool recommendEnabled = false;
    // What other players may see of the upload.
    Json statistics;
    Json updateInfo;
    Json residents;
    Json order;
};

// The server's database.
class Store : public Database {
public:
    explicit Store(const Path& dataFolder);

    Member CreateMember();
    std::optional<Member> FindById(const std::string& id) { return FindWhere("id = ?", id); }
    std::optional<Member> FindByShortId(const std::string& shortId) {
        return FindWhere("shortId = upper(?)", shortId);
    }
    std::optional<Member> FindByAccount(const std::string& service, const std::string& accountId);
    void Save(const Member& member);
    // With the player's whole record, in one write: a row is rewritten whole, and the record is large.
    // `worlds` is WorldsOf the record.
    void Save(const Member& member, std::string gameData, std::string worlds, std::int64_t fileVersion);

    // The player's whole record. It is large, so it is read only when needed.
    std::optional<std::string> GameData(const std::string& id);
    // The record's worlds as JSON text, which visitors see; none when it has none.
    std::optional<std::string> Worlds(const std::string& id);
    static std::string WorldsOf(const Json& record);

    // A friendship is one-way: these are the players whom that one has added, oldest first.
    std::vector<std::string> FriendIds(const std::string& id);
    bool IsFriend(const std::string& id, const std::string& friendId);

    // Puts a message into an inbox, where it stays until the phone has kept it.
    void Post(const std::string& id, Json message);
    // Those not yet sent to the phone.
    int UnreadMessageCount(const std::string& id);
    // A message that has been sent carries this member, which is not sent: the digest of the device that it
    // is held for until that phone names it as kept.
    static constexpr std::string_view SENT_MARK = "sent";
    // When it was last sent to that phone, in Unix seconds.
    static constexpr std::string_view SENT_TIME = "sentAt";
    // A message for one phone alone, named by its digest: the notice that messages it held went to the
    // others.
    static constexpr std::string_view ONLY_FOR = "onlyFor";
    // Lets the messages held for a device that leaves the member go to its other phones.
    void ReleaseMessagesHeldFor(const std::string& id, const std::string& deviceHash);
    // Lets the messages held for a phone that has not fetched the inbox for a long time go to the member's
    // other phones, and tells that phone which they were should it come back. The one asking is not lost.
    void ReleaseMessagesOfLostPhones(const std::string& id, const std::string& askingDevice);

    // The first column of each row.
    std::vector<std::string> Texts(const std::string& sql, const Row& values = {});

private:
    void AddColumns();
    void ForgetUnprovableAccounts();
    void TakeWorldsFromRecords();
    std::optional<Member> FindWhere(const std::string& condition, const std::string& value);

    Random m_random;
};

} // namespace Tavrelo::Server
