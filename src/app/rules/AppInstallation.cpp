#include "app/rules/AppInstallation.h"

#include "app/rules/AppContext.h"
#include "app/rules/AppModel.h"
#include "app/rules/DataNotices.h"
#include "device/KeyStore.h"
#include "device/Settings.h"
#include "engine/core/AccountClaim.h"
#include "engine/core/Clock.h"
#include "engine/core/Crypto.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "engine/text/StyledText.h"
#include "framework/LocalizationService.h"
#include "state/storage/DBController.h"
#include "state/storage/DBModel.h"

#include <algorithm>
#include <vector>

namespace Tavrelo::Game {
namespace {

constexpr const char* GENERATED_DEVICE_ID = "CustomDeviceId";
constexpr const char* DEVICE_ID_CREDENTIAL = "deviceId";
// The one server that is shown the phone's id itself: the first that the game reaches, which for a phone of
// an older release, that showed the id to every server, is the one that it played on. Each other server is
// shown an id of its own, made with a key that no server is shown, so that what one server learns is worth
// nothing at another.
constexpr const char* BOUND_SERVER = "CustomDeviceIdServer";
constexpr const char* BOUND_SERVER_CREDENTIAL = "deviceIdServer";
constexpr const char* DEVICE_ID_KEY = "deviceIdKey";
// The game's own server, whose address changes from launch to launch.
constexpr const char* OWN_SERVER = "own";
// The member that each server knew this phone as, so that a folder taken to another server and brought back
// is the member it was there, with its friends.
constexpr const char* MEMBERS_BY_SERVER = "MembersByServer";
// The player that the last login took another player's garden up as, and whose file held it: until a save of
// it lands, the player's own file holds what it held before, whatever its time says.
constexpr const char* GARDEN_TAKEN_UP = "GardenTakenUp";

// Of 32 hexadecimal digits, in groups of 8, 4, 4, 4 and 12.
std::string GuidText(std::string_view digits) {
    return fmt::format("{}-{}-{}-{}-{}", digits.substr(0, 8), digits.substr(8, 4), digits.substr(12, 4),
                       digits.substr(16, 4), digits.substr(20, 12));
}

// Not from the game's seeded source: the server tells phones apart by these, so they must not be guessable.
std::string NewIdentifier() {
    return GuidText(Crypto::ToHex(Crypto::RandomBytes(16)));
}

// Kept in the preferences and, as a copy that outlives damaged preferences, in the key store.
std::string ReadKept(const char* preference, const char* credential) {
    const std::string value = Preferences::Instance().GetString(preference);
    return value.empty() ? Device::Service<Device::KeyStore>().Read(credential).value_or("") : value;
}

void Keep(const char* preference, const char* credential, const std::string& value) {
    Preferences& preferences = Preferences::Instance();
    Device::KeyStore& credentials = Device::Service<Device::KeyStore>();
    if (preferences.GetString(preference) != value) {
        preferences.SetString(preference, value);
    }
    if (credentials.Read(credential) != value) {
        credentials.Write(credential, value);
    }
}

// The server knows the player by this id, or one made for it, as well as by the member's. A copy in the key
// store outlives damaged preferences, which would otherwise cost the player the account.
std::string CheckDeviceId(const std::string& platformId) {
    if (platformId.find_first_not_of('0') != std::string::npos) {
        return platformId;
    }
    std::string id = ReadKept(GENERATED_DEVICE_ID, DEVICE_ID_CREDENTIAL);
    if (id.empty()) {
        id = NewIdentifier();
    }
    Keep(GENERATED_DEVICE_ID, DEVICE_ID_CREDENTIAL, id);
    return id;
}

// The server that the game talks to, as its ids are told apart: the game's own, or an address in an edition.
std::string ServerOfDeviceIds() {
    if (AppContext::HasInstance() && AppContext::Instance().hasOwnServer) {
        return OWN_SERVER;
    }
    const Device::Settings& settings = Device::Settings::Current();
    return fmt::format("{} {}", settings.edition == Device::Edition::China ? "china" : "world",
                       CanonicalServer(settings.GameServer()));
}

// The ids that the game and its server give, as the player's database is named and the login sends them: a
// few dozen letters, digits, hyphens and underscores.
bool IsGivenId(const std::string& id) {
    constexpr size_t LONGEST_ID = 64;
    const auto isIdCharacter = [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; };
    return id.size() <= LONGEST_ID && std::ranges::all_of(id, isIdCharacter);
}

// What the player would find undone at the next start, were the file to lose it: the account they play,
// their consent and their answer to the rating prompt. The language is kept with the preferences as well.
std::string PlayersChoices(const AppModel& model) {
    return fmt::format("{}/{}/{}/{}", model.currentUserId, model.isShowGDRPAlert, model.RateGameOption,
                       model.RatedGameVersion);
}

Json MembersByServer() {
    Json members = Json::TryParse(Preferences::Instance().GetString(MEMBERS_BY_SERVER)).value_or(Json());
    return members.IsObject() ? members : Json::Object();
}

Json NotedGardenTakenUp() {
    return Json::TryParse(Preferences::Instance().GetString(GARDEN_TAKEN_UP)).value_or(Json());
}

// A player named in a file that is there but cannot be read as one, or who has no database on the phone while
// another player has, was damaged: the player whose database was written last is the one who played. A member
// that a server knew this phone as is no damage, though their database is gone.
bool NamesPlayerOnThePhone(const std::string& id) {
    if (id.empty() || DBController::IsUserDBExists(id) || AppInstallation::NewestPlayerOnThePhone().empty()) {
        return true;
    }
    const Json members = MembersByServer();
    return std::ranges::any_of(members.GetMembers(),
                               [&](const Json::Member& member) { return member.second.StringOr() == id; });
}

} // namespace

void AppInstallation::SaveAppModel() const {
    if (!m_AppModel) {
        return;
    }
    const Path file = appModelFilePath();
    if (Preferences::Instance().IsKept()) {
        m_unnotedGardenSource.clear();
    }
    std::string text;
    if (m_unnotedGardenSource.empty()) {
        text = m_AppModel->ToFileText();
    } else {
        AppModel named = *m_AppModel;
        named.currentUserId = m_unnotedGardenSource;
        text = named.ToFileText();
    }
    if (Files::WriteSettingAside(file, text)) {
        m_isFileUnwritable = false;
        m_keptChoices = PlayersChoices(*m_AppModel);
        return;
    }
    if (!std::exchange(m_isFileUnwritable, true)) {
        Log::Warning("{} could not be written, and is tried again at each change", file.string());
    }
    if (m_keptChoices && *m_keptChoices != PlayersChoices(*m_AppModel) && AppContext::HasInstance()) {
        AppContext::Instance().dataNotices().TellOnce(
            Tr("alert.settingsunkept.title"),
            Tr("alert.settingsunkept.desc", WholePath(file.filename().string())));
    }
}

// A file that is there is never empty and always names the player, if only as "" once the account is
// deleted. One that does not is damaged, and the player's database on the phone tells who played. The file is
// replaced whole, so an empty one is of an installation that never wrote it, rather than damage.
AppModel AppInstallation::LoadAppModelFromCache(bool* wasDamaged) {
    const Path file = appModelFilePath();
    const std::optional<std::string> text = Files::Read(file);
    if (!text) {
        AppModel model;
        std::error_code failure;
        if (std::filesystem::exists(std::filesystem::symlink_status(file, failure))) {
            Log::Warning("The app model is there but cannot be read as a file");
            model.currentUserId = NewestPlayerOnThePhone();
            if (wasDamaged) {
                *wasDamaged = true;
            }
        }
        return model;
    }
    AppModel model;
    bool namesPlayer = false;
    bool namesInstallation = true;
    try {
        model = FromJsonText<AppModel>(*text);
        namesInstallation = IsGivenId(model.uuid);
        if (!namesInstallation) {
            Log::Warning(
                "The app model names the installation by no id that the game gives, and a new one is made");
            model.uuid.clear();
        }
        namesPlayer = Json::TryParse(*text).value_or(Json()).Has("currentUserId");
        if (!namesPlayer) {
            Log::Warning("The app model names no player");
        } else if (!IsGivenId(model.currentUserId)) {
            Log::Warning("The app model names the player by no id that the game gives");
            namesPlayer = false;
        } else if (!NamesPlayerOnThePhone(model.currentUserId)) {
            Log::Warning("The app model names a player who has no database on the phone, while another has");
            namesPlayer = false;
        }
    } catch (const JsonError& error) {
        Log::Warning("The app model is unreadable and starts anew: {}", error.what());
        model = AppModel();
    }
    if (wasDamaged) {
        *wasDamaged = !text->empty() && (!namesPlayer || !namesInstallation);
    }
    if (!namesPlayer) {
        model.currentUserId = NewestPlayerOnThePhone();
        if (!model.currentUserId.empty()) {
            Log::Warning("The player {} is taken from the database on the phone", model.currentUserId);
        }
    }
    return model;
}

std::string AppInstallation::NewestPlayerOnThePhone() {
    std::vector<std::pair<std::filesystem::file_time_type, std::string>> players;
    std::error_code failure;
    const Path plantsInfo = DBController::plantsInfoDBPath_To().filename();
    for (const auto& entry : std::filesystem::directory_iterator(Device::DataFolder(), failure)) {
        const Path& path = entry.path();
        std::string id = path.stem().string();
        if (path.extension() != ".db" || path.filename() == plantsInfo || !Files::IsSafeName(id)) {
            continue;
        }
        const auto written = entry.last_write_time(failure);
        if (!failure) {
            players.emplace_back(written, std::move(id));
        }
    }
    std::ranges::sort(players, std::ranges::greater{});
    const auto newest =
        std::ranges::find_if(players, [](const auto& player) { return !HoldsNoPlayer(player.second); });
    return newest == players.end() ? std::string() : newest->second;
}

// A database that cannot be read is left to the loading of the player, which sets it aside and tells of it.
bool AppInstallation::HoldsNoPlayer(const std::string& id) {
    if (!DBController::IsUserDBExists(id)) {
        return false;
    }
    try {
        return DBController::Count<DBUserModel>(id) == 0 && DBController::Count<DBWorldModel>(id) == 0;
    } catch (const std::exception&) {
        return false;
    }
}

std::filesystem::path AppInstallation::appModelFilePath() {
    return Device::DataFolder() / "appModel.txt";
}

void AppInstallation::LoadAppModel() {
    m_isAppModelDamaged = false;
    m_AppModel = std::make_shared<AppModel>(LoadAppModelFromCache(&m_isAppModelDamaged));
}

void AppInstallation::TellOfDamagedAppModel(DataNotices& notices) const {
    if (m_isAppModelDamaged) {
        notices.TellOnceByKeys("alert.settingsdamaged.title", "alert.settingsdamaged.desc",
                               appModelFilePath().filename().string());
    }
}

void AppInstallation::NoteChoicesAsKept() {
    if (Files::Exists(appModelFilePath())) {
        m_keptChoices = PlayersChoices(*m_AppModel);
    }
}

const std::string& AppInstallation::CurrentUserId() const {
    return m_AppModel->currentUserId;
}

const std::string& AppInstallation::CurrentCountry() const {
    return m_AppModel->country;
}

DateTime AppInstallation::UtcNow() {
    if (!AppContext::HasInstance() || !AppContext::Instance().IsNormalMode()) {
        return Clock::UtcNow();
    }
    const AppModel* model = AppContext::Instance().m_AppModel.get();
    if (!model || model->timeUTC.IsNever()) {
        return Clock::UtcNow();
    }
    return model->timeUTC.AddSeconds(SystemUptime() - model->systemUptimeWhenGetServerTimeUTC);
}

int AppInstallation::InGameDays() const {
    const DateTime firstLogin = m_AppModel->serverTimeUTCWhenLoginFinished;
    return firstLogin.IsNever() ? 0 : std::max(1, (UtcNow() - firstLogin).Days());
}

double AppInstallation::SystemUptime() {
    return Device::IsAndroid() || Device::IsIOS() ? Clock::Uptime() : Clock::RealtimeSinceStartup();
}

const std::string& AppInstallation::deviceIdOfPhone() {
    if (m_deviceIdOfPhone.empty()) {
        m_deviceIdOfPhone = CheckDeviceId(Device::IsAndroid() ? Device::Settings::Current().platformId : "");
    }
    return m_deviceIdOfPhone;
}

const std::string& AppInstallation::deviceUniqueIdentifier() {
    if (m_deviceUniqueIdentifier.empty()) {
        const std::string& phone = deviceIdOfPhone();
        const std::string server = ServerOfDeviceIds();
        if (ReadKept(BOUND_SERVER, BOUND_SERVER_CREDENTIAL).empty()) {
            Keep(BOUND_SERVER, BOUND_SERVER_CREDENTIAL, server);
        }
        const std::string key = Device::Service<Device::KeyStore>().SecretKey(DEVICE_ID_KEY);
        m_deviceUniqueIdentifier =
            ReadKept(BOUND_SERVER, BOUND_SERVER_CREDENTIAL) == server
                ? phone
                : GuidText(Crypto::ToHex(Crypto::HmacSha256(key, "lumfern device id for " + server)));
    }
    return m_deviceUniqueIdentifier;
}

std::string AppInstallation::MemberOfThisServer() const {
    return MembersByServer()[ServerOfDeviceIds()].StringOr();
}

void AppInstallation::RememberMemberOfThisServer(const std::string& id) const {
    Json members = MembersByServer();
    const std::string server = ServerOfDeviceIds();
    if (members[server].StringOr() != id) {
        members.Set(server, id);
        Preferences::Instance().SetString(MEMBERS_BY_SERVER, members.Dump());
    }
}

std::string AppInstallation::GardenTakenUpFrom(const std::string& id) {
    const Json noted = NotedGardenTakenUp();
    return noted["player"].StringOr() == id ? noted["from"].StringOr() : std::string();
}

std::string AppInstallation::GardenTakenUpBy() {
    return NotedGardenTakenUp()["player"].StringOr();
}

void AppInstallation::RememberGardenTakenUp(const std::string& id, const std::string& from) const {
    Preferences& preferences = Preferences::Instance();
    if (!from.empty() || !preferences.GetString(GARDEN_TAKEN_UP).empty()) {
        preferences.SetString(GARDEN_TAKEN_UP, from.empty()
                                                   ? std::string()
                                                   : Json::Object({{"player", id}, {"from", from}}).Dump());
    }
    m_unnotedGardenSource = preferences.IsKept() ? std::string() : from;
    if (!m_unnotedGardenSource.empty()) {
        Log::Info("The phone goes on naming {} until the garden taken up from there is noted", from);
    }
}

const std::string& AppInstallation::uuid() {
    if (m_AppModel->uuid.empty()) {
        m_AppModel->uuid = NewIdentifier();
    }
    return m_AppModel->uuid;
}

std::string AppInstallation::manufacturer() {
    return Device::IsAndroid() ? "Todo_Android_Manufacturer" : "";
}

} // namespace Tavrelo::Game
