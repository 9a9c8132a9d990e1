#include "engine/core/AccountClaim.h"
#include "engine/core/Clock.h"
#include "engine/core/Crypto.h"
#include "engine/core/Strings.h"
#include "server/Social.h"

// Logging in, the backup of the player's record, and accounts.
namespace Tavrelo::Server {
namespace {

constexpr size_t TOKEN_BYTES = 32;
constexpr size_t MAX_CRASH_REPORT_BYTES = 64 << 10;
constexpr int KEPT_CRASH_REPORTS = 200;
// How far the time of an account's proof may be from the server's, either way.
constexpr std::int64_t PROOF_LIFETIME_SECONDS = 300;
// How long a phone that proved an account of another garden may take to choose that garden.
constexpr std::int64_t CHOICE_LIFETIME_SECONDS = 24 * 3600;

Json MemberRecord(Store& store, const Member& member) {
    Json accounts = Json::Array();
    for (const auto& row :
         store.Query("select service, accountId from accounts where member = ?", {member.id})) {
        accounts.Add(Json::Object({{"service", row[0]}, {"accountId", row[1]}}));
    }
    const std::vector<std::string> friends = store.FriendIds(member.id);
    Json record = Json::Object({
        {"id", member.id},
        {"shortId", member.shortId},
        {"account", accounts},
        {"friend", Json::Array({friends.begin(), friends.end()})},
        {"unreadMessageCount", store.UnreadMessageCount(member.id)},
        {"socialOrderFinished", IsOrderFinished(member.order)},
        {"recommendEnabled", member.recommendEnabled},
        {"abTest", "A"},
    });
    if (const std::optional<std::string> gameData = store.GameData(member.id)) {
        record.Set("gameData", *gameData);
    }
    if (member.updateInfo.IsObject()) {
        record.Set("updateInfo", member.updateInfo);
    }
    return record;
}

enum class Departure {
    // The garden is offered to the account whenever it is linked elsewhere, until it is bound there again.
    OfferedBack,
    ForGood,
};

std::int64_t NowSeconds() {
    return Clock::UtcNow().ToUnixMilliseconds() / 1000;
}

void LetGoOfAccount(Call& call, const std::string& member, const Json& service, const Json& accountId,
                    Departure departure);

// A phone that proved an account whose garden it then chose comes in as that garden's player, through that
// account, as long as the account stays with them. An account that left that garden goes back to it with the
// phone, from wherever it was bound since.
bool TakeChosenGarden(Call& call, const std::string& id, const std::string& deviceHash) {
    const auto chosen = call.store.Query(
        "select service, accountId from choices where member = ?1 and deviceHash = ?2 and unixSeconds >= ?3 "
        "and (exists (select 1 from accounts where member = ?1 and service = choices.service and "
        "accountId = choices.accountId) or exists (select 1 from departures where member = ?1 and "
        "service = choices.service and accountId = choices.accountId))",
        {id, deviceHash, NowSeconds() - CHOICE_LIFETIME_SECONDS});
    if (chosen.empty()) {
        return false;
    }
    const Store::Row account{id, chosen[0][0], chosen[0][1]};
    for (const std::string& elsewhere : call.store.Texts(
             "select member from accounts where member != ?1 and service = ?2 and accountId = ?3 "
             "and exists (select 1 from departures where member = ?1 and service = ?2 and "
             "accountId = ?3)",
             account)) {
        LetGoOfAccount(call, elsewhere, chosen[0][0], chosen[0][1], Departure::ForGood);
    }
    call.store.Execute(
        "insert or ignore into accounts (service, accountId, member, viaService, viaAccountId) "
        "select service, accountId, member, viaService, viaAccountId from departures "
        "where member = ? and service = ? and accountId = ?",
        account);
    call.store.Execute("delete from departures where member = ? and service = ? and accountId = ?", account);
    call.store.Execute("delete from choices where member = ? and deviceHash = ?", {id, deviceHash});
    call.store.Execute("insert or ignore into devices (member, deviceHash, service, accountId) "
                       "values (?, ?, ?, ?)",
                       {id, deviceHash, chosen[0][0], chosen[0][1]});
    return true;
}

Json Login(Call& call) {
    // Whoever knows a member's id and one of its device ids may log in, so only the digest is kept.
    const std::string deviceHash = Crypto::Sha256Hex(call.request.Required("deviceId"));
    const std::string id = call.request.Optional("id");
    const bool isKnown =
        !call.store.Query("select 1 from devices where member = ? and deviceHash = ?", {id, deviceHash})
             .empty() ||
        TakeChosenGarden(call, id, deviceHash);
    Member member = isKnown ? call.store.FindById(id).value() : call.store.CreateMember();

    const DateTime now = Clock::UtcNow();
    member.lastLoginDate = TimeText(now);
    call.store.Save(member);
    const std::string token = Crypto::ToHex(Crypto::RandomBytes(TOKEN_BYTES));
    call.store.Execute("insert into devices (member, deviceHash, tokenHash) values (?, ?, ?) "
                       "on conflict (member, deviceHash) do update set tokenHash = excluded.tokenHash",
                       {member.id, deviceHash, Crypto::Sha256Hex(token)});
    call.store.ReleaseMessagesOfLostPhones(member.id, deviceHash);
    return Json::Object({
        {"token", token},
        {"tokenIssued", TimeText(now)},
        {"timeUTC", TimeText(now)},
        {"member", MemberRecord(call.store, member)},
        {"systemMessage", call.schedule.SystemMessages()},
        {"limitedSales", call.schedule.LimitedSales(now)},
        {"events", call.schedule.Events(now)},
    });
}

// `sent` is the record's text when Dump would give it back as it is, which spares writing out a large record.
void KeepRecord(Call& call, Json record, const std::string* sent, const std::string& deviceName,
                const std::string& deviceModel) {
    // Older games send their secrets along.
    if (record.Has("token") || record.Has("FitbitToken")) {
        record.Remove("token");
        record.Remove("FitbitToken");
        sent = nullptr;
    }
    call.caller.statistics = PublicStatistics(record);
    call.caller.updateInfo = Json::Object(
        {{"time", TimeText(Clock::UtcNow())}, {"deviceName", deviceName}, {"deviceModel", deviceModel}});
    call.store.Save(call.caller, sent ? *sent : record.Dump(), Store::WorldsOf(record),
                    record["FileVersion"].Int64Or());
}

// What the server reads of an upload: its version, its secrets, its statistics and the worlds that visitors
// see.
std::span<const std::string_view> ReadMembers() {
    static const std::vector<std::string_view> members = [] {
        std::vector<std::string_view> names{"FileVersion", "token", "FitbitToken", "m_Worlds"};
        std::ranges::copy(PublicKeys(), std::back_inserter(names));
        return names;
    }();
    return members;
}

Json Update(Call& call) {
    // A record that it can keep as it came is only read in part; another must be written out again whole.
    bool isAsSent = false;
    Json record = call.request.JsonObject("gameData", ReadMembers(), isAsSent);
    if (!isAsSent || record.Has("token") || record.Has("FitbitToken")) {
        record = call.request.JsonObject("gameData");
        isAsSent = false;
    }
    const Json keptVersion =
        call.store.Query("select fileVersion from members where id = ?", {call.caller.id})[0][0];
    if (!call.request.Flag("forced") && record["FileVersion"].Int64Or() < keptVersion.Int64Or()) {
        throw ApiError(ErrorCode::SERVER_MEMBER_IS_NEWER, "The backup is newer than this garden.");
    }
    KeepRecord(call, std::move(record), isAsSent ? &call.request.fields.at("gameData") : nullptr,
               call.request.Optional("deviceName"), call.request.Optional("deviceModel"));
    return Json::Object({{"updateInfo", call.caller.updateInfo}});
}

Json UpdateWithResident(Call& call) {
    AddResidents(call.caller, call.request.Integer("residentId", 0, MAX_RESIDENTS));
    return Update(call);
}

// An account of a service that the game has no row for could be neither seen nor unlinked by the player.
void RequireKnownService(const Call& call) {
    constexpr std::array SERVICES{"SinaWeibo", "Facebook", "GameCenter", "GooglePlay",
                                  "Dunsvelle", "Wechat",   "TapTap"};
    if (std::ranges::find(SERVICES, call.request.Required("service")) == SERVICES.end()) {
        throw ApiError(ErrorCode::MISSING_REQUIRED_PARAM, "There is no such account service.");
    }
}

// A sign-in proves the account: the account service signs, with the key that the account's id names, that
// this phone asks for this path now. An id alone, however it was learnt, moves nothing.
void RequireProof(const Call& call, std::string_view purpose) {
    const Request& request = call.request;
    const std::optional<std::string> key = Crypto::FromHex(request.Optional("accountKey"));
    const std::optional<std::string> signature = Crypto::FromHex(request.Optional("accountProof"));
    const std::optional<std::int64_t> time = ParseInt64(request.Optional("proofTime"));
    const AccountClaim claim{std::string(purpose),
                             request.Required("service"),
                             request.Required("accountId"),
                             request.Optional("deviceId"),
                             time.value_or(0),
                             request.Optional("proofServer"),
                             request.Optional("proofEdition")};
    const std::int64_t now = NowSeconds();
    const bool isProven = key && signature && time && std::abs(now - *time) <= PROOF_LIFETIME_SECONDS &&
                          call.identity.IsNamedBy(claim.server, claim.edition) &&
                          Crypto::Sha256Hex(claim.deviceId) == call.deviceHash &&
                          IsAccountOfKey(claim.accountId, *key) &&
                          Crypto::VerifyEd25519(*key, claim.Statement(), *signature);
    // A proof that was overheard, or logged on the way, must not serve a second time while it is young
    // enough: each is kept until it is too old to be taken anyway.
    call.store.Execute("delete from spentProofs where unixSeconds < ?", {now - PROOF_LIFETIME_SECONDS});
    const bool isFirstUse =
        isProven && call.store.Execute("insert or ignore into spentProofs values (?, ?)",
                                       {Crypto::Sha256Hex(claim.Statement()), *time}) == 1;
    if (!isFirstUse) {
        throw ApiError(ErrorCode::ACCOUNT_UNPROVEN,
                       "The sign-in could not be confirmed. Please sign in again.");
    }
}

// The account through which the asking phone came into the caller's garden: two nulls for a phone of the
// garden's own, the one that began it, or one let in before that was kept.
Store::Row AccountOfPhone(Call& call) {
    auto rows = call.store.Query("select service, accountId from devices where member = ? and deviceHash = ?",
                                 {call.caller.id, call.deviceHash});
    return rows.empty() ? Store::Row{Json(), Json()} : std::move(rows[0]);
}

bool CameThroughAnAccount(Call& call) {
    return !AccountOfPhone(call)[0].IsNull();
}

// An account that leaves a garden takes with it the phones that came into that garden through it, all but
// the one that asks, the accounts that those phones bound there, with the phones and accounts that came
// through those in turn, and the choices of that garden that it left open.
void LetGoOfAccount(Call& call, const std::string& member, const Json& service, const Json& accountId,
                    Departure departure) {
    const Store::Row account{member, service, accountId};
    const auto bound = call.store.Query("select viaService, viaAccountId from accounts where member = ? and "
                                        "service = ? and accountId = ?",
                                        account);
    // Gone before what came through it is, so that accounts which came through each other end.
    call.store.Execute("delete from accounts where member = ? and service = ? and accountId = ?", account);
    call.store.Execute("delete from choices where member = ? and service = ? and accountId = ?", account);
    // Nor is the garden offered any longer to an account that came through this one and was unlinked there.
    call.store.Execute("delete from departures where member = ? and viaService = ? and viaAccountId = ?",
                       account);
    // A garden that the account left earlier stays the one offered, wherever it was bound since.
    if (departure == Departure::OfferedBack && !bound.empty()) {
        call.store.Execute("insert or ignore into departures values (?, ?, ?, ?, ?, ?)",
                           {service, accountId, member, bound[0][0], bound[0][1], NowSeconds()});
    }
    for (const std::string& device :
         call.store.Texts("select deviceHash from devices where member = ?1 and service = ?2 and "
                          "accountId = ?3 and deviceHash != ?4",
                          {member, service, accountId, call.deviceHash})) {
        call.store.Execute("delete from devices where member = ? and deviceHash = ?", {member, device});
        call.store.ReleaseMessagesHeldFor(member, device);
    }
    for (const Store::Row& brought :
         call.store.Query("select service, accountId from accounts where member = ? and viaService = ? and "
                          "viaAccountId = ?",
                          account)) {
        LetGoOfAccount(call, member, brought[0], brought[1], Departure::ForGood);
    }
}

// A phone that came in through an account takes no account out of the garden by binding one in its place,
// nor one that the garden waits for: only a proof of that account unbinds it, so that no phone outlasts the
// owner's unlinking, and none keeps the garden from the owner's account linked again.
bool RefusedForDisplacing(Call& call) {
    if (!CameThroughAnAccount(call) ||
        call.store
            .Query("select 1 from accounts where member = ?1 and service = ?2 and accountId != ?3 union all "
                   "select 1 from departures where member = ?1 and service = ?2 and accountId != ?3",
                   {call.caller.id, call.request.Required("service"), call.request.Required("accountId")})
            .empty()) {
        return false;
    }
    // A refusal, so that the proof stays spent.
    call.refusal = ApiError(ErrorCode::ACCOUNT_EXIST, "This garden already has an account of this service.");
    return true;
}

// What came in through the phone that binds an account goes when the account that it came through goes. An
// account bound here already keeps what it came through, so that no phone ties it to an account of its own.
Json BindAccount(Call& call) {
    const std::string service = call.request.Required("service");
    const std::string accountId = call.request.Required("accountId");
    for (const Store::Row& bound : call.store.Query("select member, accountId from accounts where (member = "
                                                    "?1 and service = ?2 and accountId != ?3) "
                                                    "or (member != ?1 and service = ?2 and accountId = ?3)",
                                                    {call.caller.id, service, accountId})) {
        LetGoOfAccount(call, bound[0].AsString(), service, bound[1], Departure::ForGood);
    }
    Store::Row via = AccountOfPhone(call);
    // The account of a service that the garden waited for, or another in its place.
    call.store.Execute("delete from departures where member = ? and service = ?", {call.caller.id, service});
    call.store.Execute(
        "insert or ignore into accounts (service, accountId, member, viaService, viaAccountId) "
        "values (?, ?, ?, ?, ?)",
        {service, accountId, call.caller.id, std::move(via[0]), std::move(via[1])});
    return Json::Object();
}

std::optional<Member> OtherOwnerOfAccount(Call& call) {
    auto owner =
        call.store.FindByAccount(call.request.Required("service"), call.request.Required("accountId"));
    return owner && owner->id != call.caller.id ? owner : std::nullopt;
}

// The garden that the account was unlinked from, while it still has a backup to choose.
std::optional<Member> GardenLeft(Call& call) {
    const std::vector<std::string> left = call.store.Texts(
        "select member from departures where service = ? and accountId = ? and member != ?",
        {call.request.Required("service"), call.request.Required("accountId"), call.caller.id});
    if (left.empty() || !call.store.GameData(left[0])) {
        return std::nullopt;
    }
    return call.store.FindById(left[0]);
}

Json ConnectAccount(Call& call) {
    RequireKnownService(call);
    RequireProof(call, "/account/connect");
    const std::string service = call.request.Required("service");
    const std::string accountId = call.request.Required("accountId");
    std::optional<Member> owner = OtherOwnerOfAccount(call);
    // Without a backup there is no other garden to choose.
    if (owner && !call.store.GameData(owner->id)) {
        owner.reset();
    }
    // The garden that the account left comes first, so that a copy of the account that bound it elsewhere
    // since does not keep the garden from its owner.
    const std::optional<Member> bound = call.store.FindByAccount(service, accountId);
    std::optional<Member> left = bound && bound->id == call.caller.id ? std::nullopt : GardenLeft(call);
    const bool isLeftGarden = left.has_value();
    if (left) {
        owner = std::move(left);
    }
    if (!owner) {
        return RefusedForDisplacing(call) ? Json() : BindAccount(call);
    }
    // This phone holds the account, so it may log in as its owner once the player chooses that garden.
    call.store.Execute("insert or replace into choices values (?, ?, ?, ?, ?)",
                       {owner->id, call.deviceHash, service, accountId, NowSeconds()});
    Json record = MemberRecord(call.store, *owner);
    // The garden that the account left is offered as it will be once chosen, with the account bound again.
    if (isLeftGarden) {
        Json accounts = record["account"];
        accounts.Add(Json::Object({{"service", service}, {"accountId", accountId}}));
        record.Set("account", std::move(accounts));
    }
    call.refusal = ApiError(ErrorCode::ACCOUNT_EXIST, "This account belongs to another garden.",
                            Json::Object({{"member", std::move(record)}}));
    return {};
}

Json ReplaceAccount(Call& call) {
    Json record = call.request.JsonObject("member");
    RequireKnownService(call);
    RequireProof(call, "/account/replace");
    if (RefusedForDisplacing(call)) {
        return {};
    }
    const std::optional<Member> owner = OtherOwnerOfAccount(call);
    // The choice that the connect left open, of the garden bound to the account or the one that it left; an
    // older server let the phone in at once.
    const Store::Row phone{owner ? owner->id : "", call.deviceHash};
    const bool hadChoice = call.store.Execute("delete from choices where deviceHash = ? and service = ? and "
                                              "accountId = ?",
                                              {call.deviceHash, call.request.Required("service"),
                                               call.request.Required("accountId")}) > 0;
    const bool wasLetIn =
        owner && call.store.Execute("delete from devices where member = ? and deviceHash = ?", phone) > 0;
    // A refusal, so that the proof stays spent.
    if (owner && !hadChoice && !wasLetIn) {
        call.refusal = ApiError(ErrorCode::ACCOUNT_EXIST, "Sign in with this account first.");
        return {};
    }
    if (wasLetIn) {
        call.store.ReleaseMessagesHeldFor(owner->id, call.deviceHash);
    }
    const Json last = call.caller.updateInfo;
    KeepRecord(call, std::move(record), nullptr, last["deviceName"].StringOr(),
               last["deviceModel"].StringOr());
    return BindAccount(call);
}

// An account that is neither bound to the caller nor awaited there is already as the caller wants it, proof
// or none. Where the phone that unlinks came in through an account, the server cannot tell it from a copy of
// the owner's: the owner's own phone may be among those that go, so the garden waits for the account, should
// it be linked again. A phone that began the garden unlinks for good, ending the wait too, and the phones
// that a copy left in the garden with it.
Json DisconnectAccount(Call& call) {
    const Store::Row account{call.request.Required("service"), call.request.Required("accountId"),
                             call.caller.id};
    if (call.store
            .Query("select 1 from accounts where service = ?1 and accountId = ?2 and member = ?3 union all "
                   "select 1 from departures where service = ?1 and accountId = ?2 and member = ?3",
                   account)
            .empty()) {
        return Json::Object();
    }
    RequireProof(call, "/account/disconnect");
    const Departure departure = CameThroughAnAccount(call) ? Departure::OfferedBack : Departure::ForGood;
    if (departure == Departure::ForGood) {
        call.store.Execute("delete from departures where service = ? and accountId = ? and member = ?",
                           account);
    }
    LetGoOfAccount(call, call.caller.id, account[0], account[1], departure);
    return Json::Object();
}

Json DeleteMember(Call& call) {
    call.store.Execute("delete from members where id = ?", {call.caller.id});
    return Json::Object();
}

Json SubmitDeviceToken(Call& call) {
    // This server pushes nothing, so it has no use for more than the digest.
    call.store.Execute("update members set pushToken = ? where id = ?",
                       {Crypto::Sha256Hex(call.request.Required("token")), call.caller.id});
    return Json::Object();
}

Json SubmitCrashReport(Call& call) {
    const std::string& report = call.request.body;
    if (report.size() > MAX_CRASH_REPORT_BYTES || !Json::TryParse(report)) {
        throw ApiError(ErrorCode::MISSING_REQUIRED_PARAM, "The report is malformed or too long.");
    }
    call.store.Execute("insert into crashes values (?, ?)", {TimeText(Clock::UtcNow()), report});
    call.store.Execute("delete from crashes where rowid <= last_insert_rowid() - ?", {KEPT_CRASH_REPORTS});
    return Json::Object();
}

} // namespace

std::vector<Route> MemberRoutes() {
    return {
        {"/member/login", Login, false},
        {"/member/update", Update},
        {"/member/updateWithResident", UpdateWithResident},
        {"/member/deleteMember", DeleteMember},
        {"/member/submitDeviceToken", SubmitDeviceToken},
        {"/account/connect", ConnectAccount},
        {"/account/replace", ReplaceAccount},
        {"/account/disconnect", DisconnectAccount},
        {"/errorlog/submit", SubmitCrashReport, false},
        {"/util/getCountry",
         [](Call&) {
             return Json::Object({{"country", ""}});
         },
         false},
        {"/offer/get",
         [](Call&) {
             return Json::Object({{"offers", Json::Array()}});
         }},
    };
}

} // namespace Tavrelo::Server
