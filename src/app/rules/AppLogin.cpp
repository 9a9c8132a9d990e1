#include "app/rules/AppLogin.h"

#include "app/rules/APIManager.h"
#include "app/rules/Analytics.h"
#include "app/rules/AppContext.h"
#include "app/rules/AppModel.h"
#include "app/rules/DataNotices.h"
#include "app/rules/MemberRecords.h"
#include "device/Facebook.h"
#include "engine/core/Log.h"
#include "engine/sql/Database.h"
#include "engine/text/StyledText.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "state/rules/Player.h"
#include "state/storage/DBController.h"
#include "store/rules/AdController.h"
#include "store/rules/Festivals.h"
#include "store/rules/SkinsController.h"

namespace Tavrelo::Game {
namespace {

// Ends a login without a player. With no text the loading page shows its own.
struct LoginFailure {
    int errorCode = APIManager::UNKNOWN_ERROR;
    std::string errorMessage;
    // A failure that the server answered is counted once the loading page has heard of it.
    bool isAnswered = false;
};

bool IsLocalOnlyId(const std::string& id) {
    return id == AppContext::UID_SELF_SERVER_DOWN_MODE || id == AppContext::UID_DEBUG_OFFLINE_MODE;
}

bool NeedsRestore(const std::string& id) {
    AppModel& appModel = AppContext::Instance().appModel();
    if (appModel.needRestore || !DBController::IsUserDBExists(id)) {
        return appModel.needRestore;
    }
    try {
        if (UserContext::LoadUserModelFromCache_DB(id)) {
            return false;
        }
    } catch (const std::exception& error) {
        Analytics::LogEvent("db_error", {{"exception", error.what()}, {"uid", id}});
        appModel.needRestore = true;
    }
    Analytics::LogEvent("db_error", {{"needRestore", "true"}, {"uid", id}});
    return true;
}

// A damaged file is set aside, and the first that a login meets is noted in damagedId. A disk that is only
// busy or full fails the login, and the file stays.
std::shared_ptr<UserModel> LoadLocalRecord(const std::string& id, std::optional<std::string>* damagedId) {
    try {
        return UserContext::LoadUserModelFromCache_DB(id);
    } catch (const DatabaseUnavailable& error) {
        throw LoginFailure{.errorMessage = error.what()};
    } catch (const std::exception& error) {
        Log::Warning("The phone's copy of the player is damaged: {}", error.what());
        UserContext::BackupUserDBFile(id);
        if (!damagedId->has_value()) {
            *damagedId = id;
        }
        return nullptr;
    }
}

// A login that set the player's file aside may have been stopped before the player heard of it: then the
// copy aside is all that is left, as every login that goes through saves the player's file anew.
bool WasSetAsideUntold(const std::string& id) {
    Path aside = DBController::GetUserDBPath(id);
    aside += "_backup";
    if (DBController::IsUserDBExists(id) || !Files::Exists(aside)) {
        return false;
    }
    Log::Warning("The phone's copy of the player is damaged: it was set aside before the player heard of it");
    return true;
}

DateTime SavedAt(const UserModel& record) {
    return DateTime::FromUnixMilliseconds(static_cast<std::int64_t>(record.LastSaveDBAllTime) * 1000);
}

// The player loses what the damaged file held beyond the copy that took its place, and hears which copy that
// was: the cloud's, another kept on the phone, or none.
void TellOfRestore(const std::string& damagedId, const std::shared_ptr<UserModel>& chosen,
                   const std::shared_ptr<UserModel>& server, const std::shared_ptr<UserModel>& local) {
    using Restoration = DataNotices::Restoration;
    DataNotices& notices = AppContext::Instance().dataNotices();
    const Path file = DBController::GetUserDBPath(damagedId);
    if (server && chosen == server) {
        notices.Restored(file, Restoration::CloudCopy,
                         server->BackupTimeServerUTC.IsNever() ? SavedAt(*server)
                                                               : server->BackupTimeServerUTC);
    } else if (local && chosen == local) {
        notices.Restored(file, Restoration::PhoneCopy, SavedAt(*local));
    } else {
        notices.Restored(file, Restoration::NewGarden);
    }
}

std::shared_ptr<UserModel> AdoptOfflineRecord(const Json& member, std::optional<std::string>* damagedId) {
    const std::shared_ptr<UserModel> record =
        LoadLocalRecord(AppContext::UID_SELF_SERVER_DOWN_MODE, damagedId);
    if (record) {
        record->Id = member["id"].StringOr();
        record->shortId = member["shortId"].StringOr();
    }
    return record;
}

// How many saves the phone's file of the player holds, if it holds the player and can be read.
std::optional<std::int64_t> SavesOnThePhone(const std::string& id) {
    if (!Files::IsSafeName(id) || !DBController::IsUserDBExists(id)) {
        return std::nullopt;
    }
    try {
        const std::shared_ptr<UserModel> record = UserContext::LoadUserModelFromCache_DB(id);
        return record ? std::optional(record->FileVersion) : std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The player whose file holds the garden that the player took up at their last login, or that gave way there
// to the server's copy of the player, where no save has landed in their own file since: that still holds
// less, or nothing at all. A save that failed, or that was cut short and rolled back since, moved the time of
// the file that it left as it was, so only what the files hold tells it. A file that cannot be read is left
// to the loading of the player.
std::optional<std::string> GardenTakenUpUnsaved(const std::string& id) {
    const std::string source = AppInstallation::GardenTakenUpFrom(id);
    if (source.empty() || source == id || IsLocalOnlyId(source)) {
        return std::nullopt;
    }
    const std::optional<std::int64_t> sourceSaves = SavesOnThePhone(source);
    if (!sourceSaves) {
        return std::nullopt;
    }
    if (!DBController::IsUserDBExists(id)) {
        Path aside = DBController::GetUserDBPath(id);
        aside += "_backup";
        return Files::Exists(aside) ? std::nullopt : std::optional(source);
    }
    if (AppInstallation::HoldsNoPlayer(id)) {
        return source;
    }
    const std::optional<std::int64_t> ownSaves = SavesOnThePhone(id);
    return ownSaves && *ownSaves <= *sourceSaves ? std::optional(source) : std::nullopt;
}

// The player whose garden the phone played last. A member new to the phone whose file was never made, as on a
// full disk, or was made but never saved, as when the game was stopped first, played on from the garden that
// it took up, which is then the file written last. A file set aside as damaged is no such member.
std::string GardenLastPlayed() {
    const std::string previous = AppContext::Instance().CurrentUserId();
    if (!Files::IsSafeName(previous) || IsLocalOnlyId(previous)) {
        return previous;
    }
    if (const std::optional<std::string> source = GardenTakenUpUnsaved(previous)) {
        return *source;
    }
    if (DBController::IsUserDBExists(previous) && !AppInstallation::HoldsNoPlayer(previous)) {
        // A member that took up another garden, whose saves a full disk then kept from being written, still
        // holds its own older copy, and the garden that it played is in the file written last.
        const std::string newest = AppInstallation::NewestPlayerOnThePhone();
        const std::optional<std::int64_t> newestSaves = SavesOnThePhone(newest);
        const std::optional<std::int64_t> previousSaves = SavesOnThePhone(previous);
        const bool isTakenUpUnsaved = newest != previous && !IsLocalOnlyId(newest) && newestSaves &&
                                      previousSaves && *newestSaves > *previousSaves;
        return isTakenUpUnsaved ? newest : previous;
    }
    Path aside = DBController::GetUserDBPath(previous);
    aside += "_backup";
    if (Files::Exists(aside)) {
        return previous;
    }
    // Where the disk kept this member's note from the preferences too, the note kept is of the login before,
    // whose garden this member took up in turn. A file that a save cut short left as it was may have been
    // written last all the same, by the rollback at the next start.
    if (const std::optional<std::string> source = GardenTakenUpUnsaved(AppInstallation::GardenTakenUpBy())) {
        return *source;
    }
    const std::string newest = AppInstallation::NewestPlayerOnThePhone();
    return newest.empty() || IsLocalOnlyId(newest) ? previous : newest;
}

// A server that began anew knows nobody and makes a new member, while the phone still holds the player. So
// does a server that no longer knows this phone, as when the phone's key was damaged: the garden goes on
// under the new member rather than give way to a new one, and the player hears why their friends are gone.
std::shared_ptr<UserModel> AdoptRecordForgottenByServer(const Json& member,
                                                        std::optional<std::string>* damagedId,
                                                        std::string* takenUpFrom) {
    if (!member["gameData"].IsNull() || AppContext::Instance().CurrentUserId() == member["id"].StringOr()) {
        return nullptr;
    }
    const std::string previous = GardenLastPlayed();
    if (previous == member["id"].StringOr() || !Files::IsSafeName(previous) || IsLocalOnlyId(previous) ||
        !DBController::IsUserDBExists(previous)) {
        return nullptr;
    }
    const std::shared_ptr<UserModel> record = LoadLocalRecord(previous, damagedId);
    if (!record) {
        return nullptr;
    }
    Log::Warning("The server knows the player {} no more, who goes on as {}", previous,
                 member["id"].StringOr());
    record->Id = member["id"].StringOr();
    record->shortId = member["shortId"].StringOr();
    *takenUpFrom = previous;
    if (!AppContext::Instance().isOwnServerNew) {
        const std::string file = DBController::GetUserDBPath(previous).filename().string();
        AppContext::Instance().dataNotices().TellOnceByKeys("alert.deviceunknown.title",
                                                            "alert.deviceunknown.desc", file);
    }
    return record;
}

// Whether the phone's own copy of the member holds more saves than the garden that would take its place. One
// that cannot be read gives way, while a disk that is only busy or full fails the login, and the file stays.
bool IsOwnCopyNewer(const std::string& id, const UserModel& garden) {
    if (!DBController::IsUserDBExists(id)) {
        return false;
    }
    try {
        const std::shared_ptr<UserModel> own = UserContext::LoadUserModelFromCache_DB(id);
        return own && own->FileVersion > garden.FileVersion;
    } catch (const DatabaseUnavailable& error) {
        throw LoginFailure{.errorMessage = error.what()};
    } catch (const std::exception&) {
        return false;
    }
}

// A folder brought back to a server that it left logs in as the member it was there, while the garden that it
// played since is the one of the member it was at the other server: that garden goes on as this member, and a
// copy of it from before it left, still on the phone under this member's name, gives way. A copy under this
// name that is newer than that garden was no copy of it from before: it stays, to be weighed against the
// server's, and the other garden stays in its own file. Where that garden was damaged, or set aside by a
// login that did not live to tell of it, it is noted in damagedId. So does a member whose file was never
// made, as on a full disk, logging in again, or one whose own older copy the phone still names: the garden
// that it took up is in the file written last, and goes on where it holds more than the server's copy.
std::shared_ptr<UserModel> AdoptRecordOfReturn(const Json& member, const std::shared_ptr<UserModel>& server,
                                               std::optional<std::string>* damagedId,
                                               std::string* takenUpFrom) {
    const std::string& last = AppContext::Instance().CurrentUserId();
    const bool isSameMember = last == member["id"].StringOr();
    if (!Files::IsSafeName(last) || IsLocalOnlyId(last)) {
        return nullptr;
    }
    // The phone may still name this member while the garden played since, under the member of another
    // server that a full disk kept the phone from noting, is in the file written last.
    const std::string previous = GardenLastPlayed();
    if (isSameMember && DBController::IsUserDBExists(last) && previous == last) {
        return nullptr;
    }
    if (!DBController::IsUserDBExists(previous)) {
        if (!damagedId->has_value() && WasSetAsideUntold(previous)) {
            *damagedId = previous;
        }
        return nullptr;
    }
    if (previous == member["id"].StringOr()) {
        return nullptr;
    }
    const std::shared_ptr<UserModel> record = LoadLocalRecord(previous, damagedId);
    if (record && isSameMember && server && server->FileVersion >= record->FileVersion) {
        return nullptr;
    }
    if (record && IsOwnCopyNewer(member["id"].StringOr(), *record)) {
        Log::Info("The garden of {} stays, as the phone's copy of {} is newer", previous,
                  member["id"].StringOr());
        return nullptr;
    }
    if (record) {
        Log::Info("The garden of {} goes on as {}, whom this server knew", previous, member["id"].StringOr());
        record->Id = member["id"].StringOr();
        record->shortId = member["shortId"].StringOr();
        *takenUpFrom = previous;
    }
    return record;
}

// A player whom the phone last played and whose file is gone, or holds no record of them, lost what only the
// phone held, like one whose file was damaged.
bool WasFileLost(const std::string& id, const std::shared_ptr<UserModel>& server) {
    if (!server || id != AppContext::Instance().CurrentUserId()) {
        return false;
    }
    Log::Warning("The phone's copy of the player is gone, and the server's takes its place");
    return true;
}

// tookUpOfflineRecord tells whether the record kept from offline play is the one chosen. sentId is the member
// that the login named.
std::shared_ptr<UserModel> ChooseRecord(const Json& member, const std::string& sentId,
                                        bool* tookUpOfflineRecord) {
    const std::shared_ptr<UserModel> server = MemberRecords::GetProcessedServerUserModel(member);
    const std::string id = member["id"].StringOr();
    std::optional<std::string> damagedId;
    std::string takenUpFrom;
    std::shared_ptr<UserModel> local = id == sentId
                                           ? AdoptRecordOfReturn(member, server, &damagedId, &takenUpFrom)
                                           : std::shared_ptr<UserModel>();
    // A garden played at another server that was lost gives way to what the phone still holds of this
    // member, which may be newer than the server's copy.
    if (!local) {
        local = LoadLocalRecord(id, &damagedId);
    }
    if (!local && !damagedId && (WasSetAsideUntold(id) || WasFileLost(id, server))) {
        damagedId = id;
    }
    if (!local) {
        local = AdoptRecordForgottenByServer(member, &damagedId, &takenUpFrom);
    }
    bool isOfflineRecord = false;
    if (!local) {
        local = AdoptOfflineRecord(member, &damagedId);
        isOfflineRecord = local != nullptr;
    }
    const bool hasBackup = !member["gameData"].IsNull() && member["gameData"] != Json("");
    if (hasBackup && !server && !local) {
        // A new player would overwrite the backup with the first upload.
        throw LoginFailure{};
    }
    std::shared_ptr<UserModel> chosen = MemberRecords::GetActiveUserModel(server, local, member);
    *tookUpOfflineRecord = isOfflineRecord && chosen == local;
    // The server's copy of a garden that this member took up, as where the phone backed it up while a full
    // disk kept it from the member's file, is still not in that file: the note stays for the next start. So
    // is a server's copy that a garden taken up gave way to, which may be of a garden that the phone no
    // longer holds: until it is saved, the garden taken up is the newest that the phone holds of this member.
    const bool isTakenUpGardenBack =
        chosen == server && !AppInstallation::GardenTakenUpFrom(chosen->Id).empty();
    if (!takenUpFrom.empty() || !isTakenUpGardenBack) {
        AppContext::Instance().RememberGardenTakenUp(chosen->Id, takenUpFrom);
    }
    if (damagedId) {
        TellOfRestore(*damagedId, chosen, server, local);
    }
    return chosen;
}

// Someone else's Facebook session must not act for this player.
void HandleAccountSpecialProcess() {
    const std::optional<SNSUserModel> bound = Player().GetSNSUserModel(SNSPlatform::Facebook);
    Device::Facebook& facebook = Device::Service<Device::Facebook>();
    if (bound && facebook.IsLoggedIn() && facebook.UserId() != bound->snsUserId) {
        facebook.LogOut();
    }
}

// A time without a zone is taken as it stands.
std::optional<DateTime> ParseWindowTime(const Json& text) {
    const std::optional<DateTime> time = DateTime::Parse(text.StringOr());
    return time && time->Kind() == DateTimeKind::Local ? time->ToUniversalTime() : time;
}

void ApplyEventWindows(const Json& windows) {
    if (windows.GetItems().empty()) {
        AppContext::Instance().ResetFestivalFlags(Festivals::None);
    }
    for (const Json& window : windows.GetItems()) {
        const std::string eventId = window["eventId"].StringOr();
        const std::optional<DateTime> start = ParseWindowTime(window["startTime"]);
        const std::optional<DateTime> end = ParseWindowTime(window["endTime"]);
        if (!start || !end) {
            Log::Warning("The window of the event {} is unreadable", eventId);
        } else if (eventId.find("draw") != std::string::npos) {
            Player().PrepareLottery(eventId, *start, *end);
        } else {
            AppContext::Instance().PrepareEvents(eventId, *start, *end);
        }
    }
}

// Once the player's own file holds what the offline record held, a later fault in that file must not bring
// the old garden back. The record is kept aside, where no login looks.
void RetireOfflineRecord() {
    if (DBController::Drain()) {
        UserContext::BackupUserDBFile(AppContext::UID_SELF_SERVER_DOWN_MODE);
    } else {
        Log::Warning("The record from offline play stays until the player's own file is written");
    }
}

void StartSession(const Json& data, bool tookUpOfflineRecord) {
    const Json& member = data["member"];
    UserModel& model = Player().GetUserModel();
    model.token = data["token"].StringOr();
    model.tokenIssued = data["tokenIssued"].StringOr();
    model.hasRecommendedEnabled = member["recommendEnabled"].BoolOr(model.hasRecommendedEnabled);
    Player().OnLoginComplete(member["unreadMessageCount"], data["systemMessage"],
                             member["socialOrderFinished"], member["friend"]);
    HandleAccountSpecialProcess();
    Player().SaveUserModel_DB_All();
    UserContext::DeleteUserModelFile(AppContext::UID_SELF_SERVER_DOWN_MODE);
    if (tookUpOfflineRecord) {
        RetireOfflineRecord();
    }

    Player().adController()->InitializeAd(member["abTest"].StringOr());
    if (data["limitedSales"].IsArray()) {
        SkinsController::Instance().SetSkinsLimitedSaleMessage(data["limitedSales"]);
    }
    ApplyEventWindows(data["events"]);
}

void LogInWith(const APIResponse& answer, const std::string& sentId) {
    if (!answer.raw) {
        throw LoginFailure{.errorMessage = Tr("alert.connectionerror.desc")};
    }
    AppContext& app = AppContext::Instance();
    if (answer.isSuccess) {
        app.UserCountry = answer.country;
    }
    if (!answer.isSuccess || answer.data.IsNull()) {
        throw LoginFailure{answer.errorCode, answer.isSuccess ? "response data is null" : answer.errorMessage,
                           true};
    }
    const std::optional<DateTime> serverTime = DateTime::Parse(answer.data["timeUTC"].StringOr());
    if (!serverTime || serverTime->IsNever()) {
        throw LoginFailure{};
    }
    app.appModel().SetTimeUTC(serverTime->ToUniversalTime());
    if (!MemberRecords::HasUsableId(answer.data["member"])) {
        throw LoginFailure{};
    }
    bool tookUpOfflineRecord = false;
    app.InitUserContext(ChooseRecord(answer.data["member"], sentId, &tookUpOfflineRecord));
    StartSession(answer.data, tookUpOfflineRecord);
}

void LogInOffline(bool isDebugPlayer) {
    AppContext& app = AppContext::Instance();
    app.appModel().SetTimeUTC(AppContext::UtcNow());
    const std::string id = isDebugPlayer     ? AppContext::UID_DEBUG_OFFLINE_MODE
                           : app.HasUserId() ? app.CurrentUserId()
                                             : AppContext::UID_SELF_SERVER_DOWN_MODE;
    const char* shortId =
        isDebugPlayer ? AppContext::SHORTID_DEBUG_OFFLINE_MODE : AppContext::SHORTID_SELF_SERVER_DOWN_MODE;
    std::optional<std::string> damagedId;
    const std::shared_ptr<UserModel> stored = LoadLocalRecord(id, &damagedId);
    app.InitUserContext(stored ? stored : std::make_shared<UserModel>(id, shortId));
    if (damagedId) {
        TellOfRestore(*damagedId, nullptr, nullptr, nullptr);
    }
    Player().GetUserModel().token.clear();
    Player().GetUserModel().tokenIssued.clear();
    Player().SaveUserModel_DB_All();
    Player().OnLoginComplete({}, {}, {}, {});
}

// Whatever happens, the loading page hears of it. True when the login succeeded.
bool RunLogin(const std::function<void()>& logIn, const std::string& successText) {
    std::optional<LoginFailure> failure;
    try {
        logIn();
    } catch (const LoginFailure& refusal) {
        failure = refusal;
    } catch (const std::exception& error) {
        Log::Exception(error, "Logging in");
        AppContext::Instance().DropUserContext();
        failure.emplace();
    }
    if (failure) {
        Send(MessageType::Model_LoginFlow_LoginFailed,
             {{"errorCode", failure->errorCode}, {"errorMessage", failure->errorMessage}});
        if (failure->isAnswered) {
            Analytics::LogEvent("member_login_response",
                                {{"member_login_response_error", "response data is null"}});
        }
    } else {
        Send(MessageType::Model_LoginFlow_LoginSuccessed, {{"errorMessage", successText}});
    }
    return !failure;
}

} // namespace

void AppLogin::MemberLogin() {
    AppContext& app = AppContext::Instance();
    HttpFields fields{{"deviceId", app.deviceUniqueIdentifier()},
                      {"manufacturer", app.manufacturer()},
                      {"uuid", app.uuid()}};
    // A phone with no player, new or whose account was deleted, logs in as a new member everywhere, and one
    // that played offline alone takes its garden to the member that the server makes.
    const std::string& player = app.CurrentUserId();
    const bool playsMember = Files::IsSafeName(player) && !IsLocalOnlyId(player);
    std::string sentId;
    if (playsMember) {
        const std::string remembered = app.MemberOfThisServer();
        sentId = Files::IsSafeName(remembered) && !IsLocalOnlyId(remembered) ? remembered : player;
        fields.emplace_back("id", sentId);
        if (NeedsRestore(player)) {
            fields.emplace_back("needRestore", "true");
        }
    }
    Analytics::LogEvent("member_login_send", {{"member_login_send", "start_send"}});
    m_loginAttempt = std::make_shared<Object>();
    APIManager::Request_MemberLogin(std::move(fields), [sentId](const APIResponse& answer) {
        if (RunLogin([&] { LogInWith(answer, sentId); }, answer.errorMessage)) {
            AppContext::Instance().appModel().needRestore = false;
        }
    }).Send(*m_loginAttempt);
}

void AppLogin::MemberLogin_SelfServerDownMode() {
    MemberLogin_OfflineMode(AppRunningMode::SelfServerDownMode);
}

void AppLogin::MemberLogin_Debug_OfflineMode() {
    MemberLogin_OfflineMode(AppRunningMode::Debug_OfflineMode);
}

void AppLogin::MemberLogin_OfflineMode(AppRunningMode mode) {
    RunLogin([mode] { LogInOffline(mode == AppRunningMode::Debug_OfflineMode); }, "Success");
}

void AppLogin::RequestCountry() {
    APIManager::Request_GetCountry({}, [](const APIResponse& answer) {
        if (const std::string country = answer.data["country"].StringOr();
            answer.isSuccess && !country.empty()) {
            AppContext::Instance().appModel().country = country;
        }
    }).Send(AppContext::Instance());
}

bool AppLogin::HasUserId() const {
    return !AppContext::Instance().CurrentUserId().empty();
}

bool AppLogin::HasToken() const {
    return HasPlayer() && Player().HasUserModel() && !Player().GetUserModel().token.empty() &&
           !Player().GetUserModel().tokenIssued.empty();
}

} // namespace Tavrelo::Game
