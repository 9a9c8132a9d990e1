// The real game on a data folder that was damaged, or that moves from server to server: the player's garden
// is found where it still is, the server's copy takes its place where it is not, and the player hears of it;
// a server that the folder comes back to knows it as the member it was there.
#include "soak/attacks/AttackCase.h"
#include "soak/process/ChildProcess.h"

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/sql/Database.h"

#include <algorithm>

#include <fmt/format.h>

namespace Tavrelo::Soak {
namespace {

constexpr double PLAY_SECONDS = 240;

// The game's driver, built beside this round.
Path GameDriver() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "lumfern-drive";
}

std::string ServerUrl(const ServerProcess& server, const char* host = "127.0.0.1") {
    return fmt::format("http://{}:{}", host, server.Port());
}

// Plays the lines on the phone's folder against the server, or the game's own with none, and throws with the
// driver's last words on a fault.
void PlayOnPhone(const Path& phone, const std::string& server, const std::string& name,
                 const std::vector<std::string>& lines) {
    const Path scenario = phone.parent_path() / (phone.filename().string() + "-" + name + ".scenario");
    const Path log = phone.parent_path() / (phone.filename().string() + "-" + name + ".log");
    if (!Files::Write(scenario, fmt::format("{}\n", fmt::join(lines, "\n")))) {
        throw AttackFault("the scenario cannot be written");
    }
    std::vector<std::string> commandLine{GameDriver().string(), "--no-shots", "--data-dir", phone.string()};
    if (!server.empty()) {
        commandLine.insert(commandLine.end(), {"--server", server});
    }
    commandLine.push_back(scenario.string());
    ChildProcess game(commandLine, log);
    const std::optional<int> status = game.Wait(PLAY_SECONDS);
    if (status != 0) {
        const std::string said = Files::Read(log).value_or("");
        throw AttackFault(fmt::format("{} of {} {}: {}", name, phone.filename().string(),
                                      status ? DescribeStatus(*status) : "did not end",
                                      said.substr(said.size() > 600 ? said.size() - 600 : 0)));
    }
}

// The player that the phone played last, as its app model names them.
std::string LastPlayerOn(const Path& phone) {
    const std::string id = Json::TryParse(Files::Read(phone / "appModel.txt").value_or(""))
                               .value_or(Json())["currentUserId"]
                               .StringOr();
    if (id.empty()) {
        throw AttackFault("the phone names no player");
    }
    return id;
}

struct FolderDamage {
    std::string name;
    void (*damage)(const Path& phone, const std::string& id);
    // The phone's garden is found, or the server's copy takes its place.
    bool keepsPhonesGarden;
    std::string noticeKey;
};

void ChangeOneDigitOfThePlayer(const Path& phone, const std::string& id) {
    std::string text = Files::Read(phone / "appModel.txt").value_or("");
    const size_t at = text.find(id);
    if (at == std::string::npos) {
        throw AttackFault("the app model does not name the player");
    }
    char& digit = text[at + id.size() - 1];
    digit = digit == '0' ? '1' : '0';
    if (!Files::Write(phone / "appModel.txt", text)) {
        throw AttackFault("the app model cannot be written");
    }
}

void PutAFolderInPlaceOfTheAppModel(const Path& phone, const std::string&) {
    std::filesystem::remove(phone / "appModel.txt");
    std::filesystem::create_directory(phone / "appModel.txt");
}

void DropThePlayersTable(const Path& phone, const std::string& id) {
    Database(phone / (id + ".db")).Execute("drop table UserModel");
}

void DropEveryTable(const Path& phone, const std::string& id) {
    Database file(phone / (id + ".db"));
    for (const char* table : {"EnergyModel", "PlantModel", "UserModel", "WarehouseModel", "WorldModel"}) {
        file.Execute(fmt::format("drop table {}", table));
    }
}

void RemoveThePlayersFile(const Path& phone, const std::string& id) {
    std::filesystem::remove(phone / (id + ".db"));
}

void EmptyThePurse(const Path& phone, const std::string& id) {
    Database(phone / (id + ".db"))
        .Execute(R"(update UserModel set m_CurrencyProperty = '{"m_CurrencyDict": {}}')");
}

// A garden of 12 kinds and 390 rubies backed up on the server, and 30 rubies more that only the phone holds,
// damaged so.
void PlayTheDamagedFolder(const Path& phone, const std::string& server, const FolderDamage& test) {
    PlayOnPhone(phone, server, "setup",
                {"until-home", "grant kinds 12", "grant tutorials", "grant ruby 370", "tap SettingBarButton",
                 "tap tab_account", "tap \"text:Back up now\"", "until-no WaitingIndicatorCanvas", "back",
                 "grant ruby 30"});
    const std::string id = LastPlayerOn(phone);
    test.damage(phone, id);
    PlayOnPhone(phone, server, "check",
                {"until-home", "until key:" + test.noticeKey, "expect-state Id " + id,
                 fmt::format("expect-state m_CurrencyProperty.m_CurrencyDict.Ruby.Earned {}",
                             test.keepsPhonesGarden ? "420.0" : "390.0"),
                 "reach-home 1m", "restart", "until-home", "wait 3s", "expect-no AlertCanvas"});
}

// Every damage is played, at a lumfern-server and at the game's own, and the faults of all are told together.
void PlayTheDamagedFolders(AttackRound& round) {
    const auto server = round.StartServer("damaged-folders");
    const std::vector<FolderDamage> damages{
        {"id", ChangeOneDigitOfThePlayer, true, "alert.settingsdamaged.title"},
        {"folder", PutAFolderInPlaceOfTheAppModel, true, "alert.settingsdamaged.title"},
        {"table", DropThePlayersTable, false, "alert.restored.title"},
        {"tables", DropEveryTable, false, "alert.restored.title"},
        {"file", RemoveThePlayersFile, false, "alert.restored.title"},
        {"purse", EmptyThePurse, false, "alert.restored.title"},
    };
    std::vector<std::string> faults;
    for (const FolderDamage& test : damages) {
        const Path folder = server->DataFolder().parent_path();
        for (const auto& [phone, url] : {std::pair(folder / ("damaged-" + test.name), ServerUrl(*server)),
                                         std::pair(folder / ("own-damaged-" + test.name), std::string())}) {
            try {
                PlayTheDamagedFolder(phone, url, test);
            } catch (const AttackFault& fault) {
                faults.push_back(fault.what());
            }
        }
    }
    if (!faults.empty()) {
        throw AttackFault(fmt::format("{} of {} damaged folders: {}", faults.size(), damages.size() * 2,
                                      fmt::join(faults, "\n")));
    }
    round.Figure("damaged_folders", static_cast<double>(damages.size() * 2));
}

// One folder between two servers, one server by two names and the game's own: each keeps the member it knew,
// and the garden goes along.
void PlayTheMovedFolder(AttackRound& round) {
    const auto first = round.StartServer("moved-folder-first");
    const auto second = round.StartServer("moved-folder-second");
    const Path phone = first->DataFolder().parent_path() / "moved-folder-phone";
    const auto playAt = [&](const std::string& server, const std::string& name, const std::string& line) {
        PlayOnPhone(phone, server, name, {"until-home", "reach-home 1m", line});
        return LastPlayerOn(phone);
    };
    const std::vector<std::string> servers{ServerUrl(*first), ServerUrl(*second),
                                           ServerUrl(*first, "localhost"), ""};
    std::vector<std::string> members;
    for (const std::string& server : servers) {
        members.push_back(playAt(server, fmt::format("at-{}", members.size()), "grant ruby 10"));
        if (std::ranges::count(members, members.back()) > 1) {
            throw AttackFault(fmt::format("{} shares a member with a server before it", server));
        }
    }
    // The player's own 20 rubies and 10 more at each server.
    const std::string rubies = fmt::format(
        "expect-state m_CurrencyProperty.m_CurrencyDict.Ruby.Earned {:.1f}", 20.0 + 10 * servers.size());
    const int moves = round.Full() ? 6 : 2;
    for (int move = 0; move < moves; ++move) {
        for (size_t at = 0; at < servers.size(); ++at) {
            const std::string name = fmt::format("move-{}-{}", move, at);
            if (playAt(servers[at], name, rubies) != members[at]) {
                throw AttackFault(fmt::format("the folder brought back to {} is not the member {}",
                                              servers[at].empty() ? "the game's own server" : servers[at],
                                              members[at]));
            }
        }
    }
    round.Figure("moved_folder_moves", static_cast<double>(moves * servers.size()));
}

const RegisterAttack damagedFolders("damaged-folders", PlayTheDamagedFolders);
const RegisterAttack movedFolder("moved-folder", PlayTheMovedFolder);

} // namespace
} // namespace Tavrelo::Soak
