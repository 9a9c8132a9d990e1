#include "server/Store.h"

#include "engine/core/AccountClaim.h"
#include "engine/core/Clock.h"
#include "engine/core/Strings.h"

namespace Tavrelo::Server {
namespace {

constexpr std::array SCHEMA{
    "create table if not exists members (id text primary key, shortId text unique not null, lastLoginDate "
    "text, "
    "recommendEnabled integer, statistics text, updateInfo text, residents text, socialOrder text, "
    "pushToken text, fileVersion integer default 0, gameData text, worlds text)",
    "create table if not exists devices (member text references members on delete cascade, deviceHash text, "
    "tokenHash text unique, service text, accountId text, primary key (member, deviceHash))",
    "create table if not exists choices (member text references members on delete cascade, deviceHash text, "
    "service text, accountId text, unixSeconds integer, primary key (member, deviceHash))",
    "create table if not exists accounts (service text, accountId text, "
    "member text references members on delete cascade, viaService text, viaAccountId text, "
    "primary key (service, accountId))",
    "create table if not exists departures (service text, accountId text, "
    "member text references members on delete cascade, viaService text, viaAccountId text, "
    "unixSeconds integer, primary key (service, accountId))",
    "create table if not exists friends (member text references members on delete cascade, "
    "friend text references members on delete cascade, primary key (member, friend))",
    "create table if not exists messages (member text references members on delete cascade, message text)",
    "create table if not exists crashes (time text, report text)",
    "create table if not exists spentProofs (statement text primary key, unixSeconds integer)",
};

// A phone that has not fetched the inbox for this long is taken to be lost: what it was sent and never named
// as kept goes to the member's other phones, and should it come back it is told to let go of those that it
// still holds unclaimed.
constexpr std::int64_t LOST_PHONE_SECONDS = 30 * 24 * 3600;

// Without the letters and digits that are easily taken for each other.
constexpr std::string_view SHORT_ID_LETTERS = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
constexpr size_t SHORT_ID_LENGTH = 8;

Path PrepareFolder(const Path& folder) {
    std::filesystem::create_directories(folder);
    return folder;
}

constexpr std::string_view MEMBER_COLUMNS =
    "lastLoginDate = ?, recommendEnabled = ?, statistics = ?, updateInfo = ?, residents = ?, socialOrder = ?";

Database::Row MemberValues(const Member& member) {
    return {member.lastLoginDate,     member.recommendEnabled, member.statistics.Dump(),
            member.updateInfo.Dump(), member.residents.Dump(), member.order.Dump()};
}

Json ParseColumn(const Json& column) {
    return Json::TryParse(column.StringOr()).value_or(Json());
}

} // namespace

Store::Store(const Path& dataFolder) : Database(PrepareFolder(dataFolder) / "server.db") {
    // Every login writes, so such a file would fail them all.
    if (IsReadOnly()) {
        throw DatabaseReadOnly("server.db: the file cannot be written");
    }
    // A damaged page would otherwise fail the answers that read it, one player at a time.
    const std::vector<Row> check = Query("pragma quick_check");
    if (check.empty() || check.front().front().StringOr() != "ok") {
        throw DatabaseDamaged("server.db: " + (check.empty() ? "" : check.front().front().StringOr()));
    }
    Execute("pragma foreign_keys = on");
    // Writes go to a log beside the file, which reaches the disk at checkpoints rather than with every
    // answer: an upload rewrites the member's whole row. What a crash of the program leaves is whole and
    // complete.
    Query("pragma journal_mode = wal");
    Execute("pragma synchronous = normal");
    RunInTransaction([this] {
        for (const char* statement : SCHEMA) {
            Execute(statement);
        }
        AddColumns();
        ForgetUnprovableAccounts();
        TakeWorldsFromRecords();
    });
}

// Visits show the worlds of a record, which are taken from it as it comes; the records kept before that are
// read once here, before anyone is answered. An empty text stands for a record without worlds.
// Files made before these columns were get them, empty. A phone let in before the account that it came
// through was kept stays, whatever becomes of that account, and so does an account bound before the account
// of the phone that bound it was kept.
void Store::AddColumns() {
    constexpr std::array<std::pair<std::string_view, std::string_view>, 5> ADDED{{
        {"members", "worlds"},
        {"devices", "service"},
        {"devices", "accountId"},
        {"accounts", "viaService"},
        {"accounts", "viaAccountId"},
    }};
    for (const auto& [table, column] : ADDED) {
        if (Query(fmt::format("select 1 from pragma_table_info('{}') where name = '{}'", table, column))
                .empty()) {
            Execute(fmt::format("alter table {} add column {} text", table, column));
        }
    }
}

void Store::TakeWorldsFromRecords() {
    for (const Row& row :
         Query("select id, gameData from members where gameData is not null and worlds is null")) {
        const Json record = Json::TryParse(row[1].StringOr()).value_or(Json());
        Execute("update members set worlds = ? where id = ?", {WorldsOf(record), row[0]});
    }
}

std::string Store::WorldsOf(const Json& record) {
    return record["m_Worlds"].IsArray() ? record["m_Worlds"].Dump() : std::string();
}

// Accounts were once bound by their id alone, and such ids were easy to guess. No proof can be made for them,
// so they are unbound, and their players bind their accounts again with a proof.
void Store::ForgetUnprovableAccounts() {
    for (const Row& account : Query("select service, accountId from accounts")) {
        if (!HasKeyFingerprint(account[1].StringOr())) {
            Execute("delete from accounts where service = ? and accountId = ?", account);
        }
    }
}

Member Store::CreateMember() {
    Member member;
    do {
        member.id = ReplaceAll(m_random.NewGuid(), "-", "");
        member.shortId.clear();
        while (member.shortId.size() < SHORT_ID_LENGTH) {
            member.shortId += SHORT_ID_LETTERS[m_random.NextBits() % SHORT_ID_LETTERS.size()];
        }
    } while (Execute("insert or ignore into members (id, shortId) values (?, ?)",
                     {member.id, member.shortId}) == 0);
    return member;
}

std::optional<Member> Store::FindByAccount(const std::string& service, const std::string& accountId) {
    const auto owners =
        Texts("select member from accounts where service = ? and accountId = ?", {service, accountId});
    return owners.empty() ? std::nullopt : FindById(owners.front());
}

void Store::Save(const Member& member) {
    Row values = MemberValues(member);
    values.emplace_back(member.id);
    Execute(fmt::format("update members set {} where id = ?", MEMBER_COLUMNS), values);
}

void Store::Save(const Member& member, std::string gameData, std::string worlds, std::int64_t fileVersion) {
    Row values = MemberValues(member);
    values.emplace_back(std::move(gameData));
    values.emplace_back(std::move(worlds));
    values.emplace_back(fileVersion);
    values.emplace_back(member.id);
    Execute(fmt::format("update members set {}, gameData = ?, worlds = ?, fileVersion = ? where id = ?",
                        MEMBER_COLUMNS),
            values);
}

std::optional<std::string> Store::GameData(const std::string& id) {
    const auto found = Texts("select gameData from members where id = ? and gameData is not null", {id});
    return found.empty() ? std::nullopt : std::optional(found.front());
}

std::optional<std::string> Store::Worlds(const std::string& id) {
    const auto found = Texts("select worlds from members where id = ? and worlds != ''", {id});
    return found.empty() ? std::nullopt : std::optional(found.front());
}

std::vector<std::string> Store::FriendIds(const std::string& id) {
    return Texts("select friend from friends where member = ? order by rowid", {id});
}

bool Store::IsFriend(const std::string& id, const std::string& friendId) {
    return !Query("select 1 from friends where member = ? and friend = ?", {id, friendId}).empty();
}

void Store::Post(const std::string& id, Json message) {
    // The game drops a message whose id it has seen, so ids must not repeat when a seeded server starts
    // again.
    const std::string unique = Texts("select lower(hex(randomblob(12)))").front();
    Execute("insert into messages values (?, ?)", {id, message.Set("id", unique).Dump()});
}

int Store::UnreadMessageCount(const std::string& id) {
    return Query("select count(*) from messages where member = ? and json_type(message, ?) is null "
                 "and json_type(message, ?) is null",
                 {id, fmt::format("$.{}", SENT_MARK), fmt::format("$.{}", ONLY_FOR)})[0][0]
        .AsInt();
}

void Store::ReleaseMessagesHeldFor(const std::string& id, const std::string& deviceHash) {
    const std::string mark = fmt::format("$.{}", SENT_MARK);
    Execute("update messages set message = json_remove(message, ?2, ?4) where member = ?1 and "
            "json_extract(message, ?2) = ?3",
            {id, mark, deviceHash, fmt::format("$.{}", SENT_TIME)});
    Execute("delete from messages where member = ?1 and json_extract(message, ?2) = ?3",
            {id, fmt::format("$.{}", ONLY_FOR), deviceHash});
}

void Store::ReleaseMessagesOfLostPhones(const std::string& id, const std::string& askingDevice) {
    const std::string mark = fmt::format("$.{}", SENT_MARK);
    const std::string sentTime = fmt::format("$.{}", SENT_TIME);
    const std::int64_t now = Clock::UtcNow().ToUnixMilliseconds() / 1000;
    Execute("update messages set message = json_set(message, ?3, ?4) where member = ?1 and "
            "json_extract(message, ?2) = ?5",
            {id, mark, sentTime, now, askingDevice});
    // A notice for one phone alone stays for that phone.
    const Row held{id, mark, sentTime, askingDevice, now - LOST_PHONE_SECONDS, fmt::format("$.{}", ONLY_FOR)};
    constexpr std::string_view STALE =
        "member = ?1 and json_type(message, ?2) = 'text' and json_extract(message, ?2) != ?4 and "
        "json_extract(message, ?3) < ?5 and json_type(message, ?6) is null";
    std::map<std::string, Json> released;
    for (const Row& row :
         Query(fmt::format("select json_extract(message, ?2), json_extract(message, '$.id') from messages "
                           "where {} order by rowid",
                           STALE),
               held)) {
        released.try_emplace(row[0].AsString(), Json::Array()).first->second.Add(row[1].StringOr());
    }
    Execute(fmt::format("update messages set message = json_remove(message, ?2, ?3) where {}", STALE), held);
    for (auto& [device, ids] : released) {
        Post(id,
             Json::Object({{"type", "withdrawn"}, {"ids", std::move(ids)}, {std::string(ONLY_FOR), device}}));
    }
}

std::vector<std::string> Store::Texts(const std::string& sql, const Row& values) {
    std::vector<std::string> texts;
    for (const Row& row : Query(sql, values)) {
        texts.push_back(row.front().StringOr());
    }
    return texts;
}

std::optional<Member> Store::FindWhere(const std::string& condition, const std::string& value) {
    const auto rows =
        Query("select id, shortId, lastLoginDate, recommendEnabled, statistics, updateInfo, residents, "
              "socialOrder from members where " +
                  condition,
              {value});
    if (rows.empty()) {
        return std::nullopt;
    }
    const Row& row = rows.front();
    return Member{row[0].AsString(),   row[1].AsString(),   row[2].StringOr(),   row[3].IntOr() != 0,
                  ParseColumn(row[4]), ParseColumn(row[5]), ParseColumn(row[6]), ParseColumn(row[7])};
}

} // namespace Tavrelo::Server
