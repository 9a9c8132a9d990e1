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

Json Login(Call& call) {
    // Whoever knows a member's id and one of its device ids may log in, so only the digest is kept.
    const std::string deviceHash = Crypto::Sha256Hex(call.request.Required("deviceId"));
    const std::string id = call.request.Optional("id");
    const bool isKnown =
        !call.store.Query("select 1 from devices where member = ? and deviceHash = ?", {id, deviceHash})
             .empty();
    Member member = isKnown ? call.store.FindById(id).value() : call.store.CreateMember();

    const DateTime now = Clock::UtcNow();
    member.lastLoginDate = TimeText(now);
    call.store.Save(member);
    const std::string token = Crypto::ToHex(Crypto::RandomBytes(TOKEN_BYTES));
    call.store.Execute("insert or replace into devices values (?, ?, ?)",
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
    call.store.Save(call.caller, sent ? *sent : record.Dump(), record["FileVersion"].Int64Or());
}

// What the server reads of an upload: its version, its secrets and its statistics.
std::span<const std::string_view> ReadMembers() {
    static const std::vector<std::string_view> members = [] {
        std::vector<std::string_view> names{"FileVersion", "token", "FitbitToken"};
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

// A sign-in proves the account: the account service signs, with the key that the account's id names, that
// this phone asks for this path now. An id alone, however it was learnt, moves nothing.
void RequireProof(const Call& call, std::string_view purpose) {
    const Request& request = call.request;
    const std::optional<std::string> key = Crypto::FromHex(request.Optional("accountKey"));
    const std::optional<std::string> signature = Crypto::FromHex(request.Optional("accountProof"));
    const std::optional<std::int64_t> time = ParseInt64(request.Optional("proofTime"));
    const AccountClaim claim{std::string(purpose), request.Required("service"), request.Required("accountId"),
                             request.Optional("deviceId"), time.value_or(0)};
    const std::int64_t now = Clock::UtcNow().ToUnixMilliseconds() / 1000;
    const bool isProven = key && signature && time && std::abs(now - *time) <= PROOF_LIFETIME_SECONDS &&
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

Json BindAccount(Call& call) {
    const std::string service = call.request.Required("service");
    call.store.Execute("delete from accounts where member = ? and service = ?", {call.caller.id, service});
    call.store.Execute("insert or replace into accounts values (?, ?, ?)",
                       {service, call.request.Required("accountId"), call.caller.id});
    return Json::Object();
}

std::optional<Member> OtherOwnerOfAccount(Call& call) {
    auto owner =
        call.store.FindByAccount(call.request.Required("service"), call.request.Required("accountId"));
    return owner && owner->id != call.caller.id ? owner : std::nullopt;
}

Json ConnectAccount(Call& call) {
    RequireProof(call, "/account/connect");
    const std::optional<Member> owner = OtherOwnerOfAccount(call);
    // Without a backup there is no other garden to choose.
    if (!owner || !call.store.GameData(owner->id)) {
        return BindAccount(call);
    }
    // This phone holds the account, so it may log in as its owner if the player chooses that garden.
    call.store.Execute("insert or ignore into devices values (?, ?, null)", {owner->id, call.deviceHash});
    call.refusal = ApiError(ErrorCode::ACCOUNT_EXIST, "This account belongs to another garden.",
                            Json::Object({{"member", MemberRecord(call.store, *owner)}}));
    return {};
}

Json ReplaceAccount(Call& call) {
    Json record = call.request.JsonObject("member");
    RequireProof(call, "/account/replace");
    const std::optional<Member> owner = OtherOwnerOfAccount(call);
    // A refusal, so that the proof stays spent.
    if (owner && call.store.Execute("delete from devices where member = ? and deviceHash = ?",
                                    {owner->id, call.deviceHash}) == 0) {
        call.refusal = ApiError(ErrorCode::ACCOUNT_EXIST, "Sign in with this account first.");
        return {};
    }
    if (owner) {
        call.store.ReleaseMessagesHeldFor(owner->id, call.deviceHash);
    }
    const Json last = call.caller.updateInfo;
    KeepRecord(call, std::move(record), nullptr, last["deviceName"].StringOr(),
               last["deviceModel"].StringOr());
    return BindAccount(call);
}

// An account that is not bound to the caller is already as the caller wants it, proof or none.
Json DisconnectAccount(Call& call) {
    const Store::Row account{call.request.Required("service"), call.request.Required("accountId"),
                             call.caller.id};
    if (call.store.Query("select 1 from accounts where service = ? and accountId = ? and member = ?", account)
            .empty()) {
        return Json::Object();
    }
    RequireProof(call, "/account/disconnect");
    call.store.Execute("delete from accounts where service = ? and accountId = ? and member = ?", account);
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
