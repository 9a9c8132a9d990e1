// What the server leaves on the disk: its files, which hold every player's tokens and saves, are its user's
// alone, and a server that was killed leaves no folder that the next one does not clear away.
#include "soak/attacks/AttackCase.h"
#include "soak/attacks/Wire.h"

#include "engine/core/Files.h"

#include <fmt/format.h>
#include <sys/stat.h>

namespace Tavrelo::Soak {
namespace {

// The mode is loosened while the server is stopped, so the check covers a database that already
// exists with wide permissions as well as the files made on start.
void PlayLooseFiles(AttackRound& round) {
    auto server = round.StartServer("loose-files");
    server->Stop();
    const Path file = server->DataFolder() / "server.db";
    chmod(file.c_str(), 0644);
    server->Start();
    LogIn(server->Port(), "phone");
    // SQLite keeps the -wal and -shm files beside an open database and normally removes them on a
    // clean close, so they are looked at while the server runs.
    for (const char* name : {"server.db", "server.db-wal", "server.db-shm"}) {
        struct stat status {};
        if (stat((server->DataFolder() / name).c_str(), &status) != 0) {
            throw AttackFault(fmt::format("the server keeps no {}", name));
        }
        // The mask keeps the group's and others' bits: 0644 leaves 044 and fails, 0600 leaves 0
        // and passes.
        if ((status.st_mode & 077) != 0) {
            throw AttackFault(fmt::format("{} may be read by others: {:o}", name, status.st_mode & 0777));
        }
    }
}

// The folders of the servers' sockets, by name.
std::vector<std::string> SocketFolders(const Path& runtime) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(runtime)) {
        names.push_back(entry.path().filename().string());
    }
    // Directory order is unspecified, and std::ranges::includes needs both lists sorted.
    std::ranges::sort(names);
    return names;
}

void PlayKilledServersFolders(AttackRound& round) {
    const Path runtime = Files::MakeTemporaryFolder("lumfern-soak-runtime");
    const char* was = std::getenv("XDG_RUNTIME_DIR");
    // Copied because setenv may invalidate the pointer that getenv gave; nullopt records that the
    // variable was unset.
    const std::optional<std::string> kept = was ? std::optional<std::string>(was) : std::nullopt;
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    const auto restore = [&] {
        kept ? setenv("XDG_RUNTIME_DIR", kept->c_str(), 1) : unsetenv("XDG_RUNTIME_DIR");
        // Taking an error code keeps a failed removal from replacing the fault being rethrown.
        std::error_code ignored;
        std::filesystem::remove_all(runtime, ignored);
    };
    try {
        const int killedCount = round.Full() ? 20 : 3;
        for (int killed = 0; killed < killedCount; ++killed) {
            round.StartServer("killed-server")->Kill();
        }
        const auto live = round.StartServer("live-server");
        const std::vector<std::string> withLive = SocketFolders(runtime);
        const auto next = round.StartServer("next-server");
        const std::vector<std::string> left = SocketFolders(runtime);
        // With three killed servers and nothing cleared, the first list would hold four names. The
        // includes check catches the next server removing the live one's folder.
        if (withLive.size() != 1 || left.size() != 2 || !std::ranges::includes(left, withLive)) {
            throw AttackFault(
                fmt::format("after {} killed servers, a live one and the next, their folders are {}",
                            killedCount, fmt::join(left, ", ")));
        }
        LogIn(live->Port(), "phone");
    } catch (...) {
        restore();
        throw;
    }
    // Both servers went out of scope with the try block, so their folder is removed after them.
    restore();
}

const RegisterAttack looseFiles("loose-files", PlayLooseFiles);
const RegisterAttack killedServersFolders("killed-servers-folders", PlayKilledServersFolders);

} // namespace
} // namespace Tavrelo::Soak
