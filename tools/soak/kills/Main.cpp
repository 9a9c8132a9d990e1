// Kills the game at random moments of play, runs it on a disk that is full, cuts its player's file and the
// file of the server inside it, and checks after each run that the next start carries on from the last save
// that was finished.
#include "Child.h"
#include "Ledger.h"
#include "Server.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <fstream>
#include <iostream>
#include <map>
#include <random>

namespace Tavrelo::Soak {
namespace {

using namespace std::chrono_literals;
using Path = std::filesystem::path;

// Plays on from wherever the last run stopped: the first world's garden, then anything at all. Further on the
// gardener may lack the price of an unlock, which says nothing about the saves, so the random play goes on.
constexpr std::string_view SCENARIO = "until-home\ntry garden 19\nmonkey 1000000\n";
// A server of its own has a clock that stands still, so nothing grows in the garden.
constexpr std::string_view SCENARIO_WITH_SERVER = "until-home\nmonkey 1000000\n";
// What the game logs as errors when a write fails for lack of room: a save, and the small files beside it.
constexpr std::string_view FULL_DISK_ERRORS[] = {
    "The save failed",
    // The database of a member new to this phone cannot be made: the server outside the game is another
    // server to the game than the one inside it, and knows its phone under another id.
    "db-new: disk I/O error",
    "appModel.txt could not be written",
    "The preferences could not be written",
    "The purchases that wait for their delivery could not be written",
};
// Real time, for a start to reach its first save; the game's own clock runs much faster.
constexpr auto START_PATIENCE = 120s;
constexpr double LONGEST_PLAY_SECONDS = 5;
constexpr double LONGEST_EARLY_KILL_SECONDS = 2;
constexpr int EARLY_KILL_PERCENT = 20;
constexpr long PAGE_BYTES = 4096;
constexpr int PROGRESS_RUNS = 100;
constexpr size_t WARNING_GIST_LENGTH = 60;
constexpr long LONGEST_FILE_GROWTH_PAGES = 8;
// One run on a full disk in so many finds the server at an address that it had before, as a phone brought
// back to a server that it left: the server knows it there as the member it was.
constexpr long RETURN_ODDS = 4;

enum class Trouble { Kill, FullDisk, Cut, ServerCut };

struct Figures {
    int kills = 0;
    int fullDiskRuns = 0;
    int cuts = 0;
    int serverCuts = 0;
    int runsToTheirEnd = 0;
};

struct Round {
    Path driver;
    Path server;
    Path work;
    std::mt19937_64 dice;
    Ledger ledger;
    Figures figures;
    // Each warning that the game logged, by its first words, and how often.
    std::map<std::string, int> warnings;
    int runs = 0;
    // Whether the file was cut before this run, which must then reach a save however it takes the damage.
    bool mustStart = false;
    // The ports that the server had in the runs on a full disk.
    std::vector<int> serverPorts;

    Path Data() const { return work / "data"; }
    Path Log() const { return work / "driver.log"; }
    // The log of the run before, as a start that goes wrong often does so from what that run left.
    Path PreviousLog() const { return work / "driver.previous.log"; }

    double Uniform(double high) { return std::uniform_real_distribution<double>(0, high)(dice); }
    long Whole(long high) { return std::uniform_int_distribution<long>(0, high)(dice); }
};

std::string LogTail(const Path& log) {
    std::ifstream stream(log);
    std::vector<std::string> lines;
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    std::string tail;
    for (size_t i = lines.size() > 12 ? lines.size() - 12 : 0; i < lines.size(); ++i) {
        tail += "\n    " + lines[i];
    }
    return tail;
}

long FileSize(const Path& file) {
    std::error_code missing;
    const auto size = std::filesystem::file_size(file, missing);
    return missing ? 0 : static_cast<long>(size);
}

// A day passes between two starts. The server's clock stands still, as the driver's starts where it says.
std::string StartTime(int run) {
    constexpr std::time_t FIRST_START = 1741780800;
    constexpr std::time_t DAY = 86400;
    const std::time_t time = FIRST_START + run * DAY;
    std::tm parts{};
    gmtime_r(&time, &parts);
    return fmt::format("{:04}-{:02}-{:02}T12:00:00Z", parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday);
}

// The game runs the server inside itself, on its clock, unless one is given.
Child::Setup MakeSetup(Round& round, Trouble trouble, const Server* server) {
    Child::Setup setup;
    const std::string now = StartTime(round.runs);
    setup.arguments = {round.driver.string(),
                       "--data-dir",
                       round.Data().string(),
                       "--now",
                       now,
                       "--no-shots",
                       "--seed",
                       std::to_string(++round.runs),
                       "--save-journal",
                       "/dev/fd/3",
                       "-"};
    setup.scenario = server ? SCENARIO_WITH_SERVER : SCENARIO;
    if (server) {
        setup.arguments.insert(setup.arguments.end() - 1, {"--server", server->Url()});
    }
    setup.logFile = round.Log().string();
    // Every other run on a full disk has it freed again. A size limit also stops writes within a larger file,
    // which a full disk would not: rolling back a torn save at the start would fail. So a run that begins
    // with one has the disk freed as well.
    const Path player = round.Data() / round.ledger.LastFile();
    const bool hasTornSave = FileSize(player.string() + "-journal") > 0;
    if (trouble == Trouble::FullDisk && round.runs % 2 == 0 && !hasTornSave) {
        setup.fileSizeLimit = round.Whole(FileSize(player) + LONGEST_FILE_GROWTH_PAGES * PAGE_BYTES);
        for (const std::string_view error : FULL_DISK_ERRORS) {
            setup.arguments.insert(setup.arguments.end() - 1, fmt::format("--expect-error=*{}*", error));
        }
    }
    return setup;
}

// Errors that a full disk explains; any other is the game's fault.
std::optional<std::string> UnexpectedError(const Round& round, Trouble trouble) {
    for (const std::string& error : round.ledger.Errors()) {
        const auto explains = [&error](std::string_view known) {
            return error.find(known) != std::string::npos;
        };
        if (trouble != Trouble::FullDisk || std::ranges::none_of(FULL_DISK_ERRORS, explains)) {
            return "an error was logged: " + error;
        }
    }
    return std::nullopt;
}

// The server keeps its folder, but its disk is not the phone's. A port that it had before may have been taken
// since, and then it takes a free one.
void StartServer(Round& round, std::optional<Server>& server) {
    const std::string now = StartTime(round.runs);
    if (!round.serverPorts.empty() && round.Whole(RETURN_ODDS - 1) == 0) {
        const int port = round.serverPorts[round.Whole(static_cast<long>(round.serverPorts.size()) - 1)];
        try {
            server.emplace(round.server, round.Data() / "server", now, port);
            return;
        } catch (const std::runtime_error&) {
        }
    }
    server.emplace(round.server, round.Data() / "server", now);
    round.serverPorts.push_back(server->Port());
}

std::optional<std::string> PlayOnce(Round& round, Trouble trouble) {
    std::error_code none;
    std::filesystem::rename(round.Log(), round.PreviousLog(), none);
    round.ledger.BeginRun();
    std::optional<Server> server;
    if (trouble == Trouble::FullDisk) {
        StartServer(round, server);
    }
    Child child(MakeSetup(round, trouble, server ? &*server : nullptr));
    const auto started = Child::Clock::now();
    const auto hear = [&round](const std::string& line) { round.ledger.Hear(line); };
    const bool isEarly = !round.mustStart && round.Whole(99) < EARLY_KILL_PERCENT;
    bool isRunning = true;
    if (isEarly) {
        const auto moment = std::chrono::duration<double>(round.Uniform(LONGEST_EARLY_KILL_SECONDS));
        isRunning =
            child.ReadUntil(started + std::chrono::duration_cast<Child::Clock::duration>(moment), hear);
    } else {
        while (isRunning && !round.ledger.HasStarted() && Child::Clock::now() < started + START_PATIENCE) {
            isRunning = child.ReadUntil(Child::Clock::now() + 50ms, hear);
        }
        if (isRunning && !round.ledger.HasStarted()) {
            return fmt::format("the game saved nothing in {} s of its start:{}", START_PATIENCE.count(),
                               LogTail(round.Log()));
        }
        const auto moment = std::chrono::duration<double>(round.Uniform(LONGEST_PLAY_SECONDS));
        const auto deadline =
            Child::Clock::now() + std::chrono::duration_cast<Child::Clock::duration>(moment);
        isRunning = isRunning && child.ReadUntil(deadline, hear);
    }
    if (isRunning) {
        child.Kill(hear);
    } else {
        child.Reap(hear);
    }
    round.mustStart = false;
    if (!child.WasKilled()) {
        if (child.ExitStatus() != 0) {
            return fmt::format("the driver ended with status {}:{}", child.ExitStatus(),
                               LogTail(round.Log()));
        }
        ++round.figures.runsToTheirEnd;
    }
    if (round.ledger.Fault()) {
        return round.ledger.Fault();
    }
    for (const std::string& warning : round.ledger.Warnings()) {
        ++round.warnings[warning.substr(0, WARNING_GIST_LENGTH)];
    }
    if (std::optional<std::string> error = UnexpectedError(round, trouble)) {
        return error;
    }
    return round.ledger.CheckFiles(round.Data(), round.work / "scratch");
}

// At a page boundary half the time, as a file system that lost its last blocks would leave it. False when
// there is nothing to cut.
bool CutPlayerFile(Round& round) {
    const Path file = round.Data() / round.ledger.LastFile();
    const long size = FileSize(file);
    if (size == 0) {
        return false;
    }
    const bool atPage = round.Whole(1) == 0;
    const long length = atPage ? round.Whole(size / PAGE_BYTES) * PAGE_BYTES : round.Whole(size);
    std::filesystem::resize_file(file, static_cast<std::uintmax_t>(std::min(length, size)));
    bool holdsNoPlayer = false;
    try {
        holdsNoPlayer = Ledger::ReadCopy(file, round.work / "scratch").fileVersion == 0;
    } catch (const std::exception&) {
    }
    std::cerr << fmt::format("cut {} from {} to {} bytes{}\n", file.filename().string(), size, length,
                             holdsNoPlayer ? ", which leaves no player" : "");
    round.ledger.ForgetDamaged(round.ledger.LastFile(), holdsNoPlayer);
    round.mustStart = true;
    return true;
}

// The server inside the game holds only what the phone uploaded: the game sets a damaged file aside and goes
// on with the player's own copy. Its log goes too, as what it holds would mend the cut.
bool CutServerFile(Round& round) {
    const Path file = round.Data() / "server" / "server.db";
    const long size = FileSize(file);
    if (size == 0) {
        return false;
    }
    const long length = round.Whole(size - 1);
    std::filesystem::resize_file(file, static_cast<std::uintmax_t>(length));
    for (const char* part : {"server.db-wal", "server.db-shm"}) {
        std::filesystem::remove(round.Data() / "server" / part);
    }
    std::cerr << fmt::format("cut server.db from {} to {} bytes\n", size, length);
    round.mustStart = true;
    return true;
}

std::optional<std::string> PlayWith(Round& round, Trouble trouble, int count) {
    for (int i = 0; i < count; ++i) {
        if (trouble == Trouble::Cut && !round.ledger.LastFile().empty() && CutPlayerFile(round)) {
            ++round.figures.cuts;
        }
        if (trouble == Trouble::ServerCut && CutServerFile(round)) {
            ++round.figures.serverCuts;
        }
        if (std::optional<std::string> fault = PlayOnce(round, trouble)) {
            return fault;
        }
        round.figures.kills += trouble == Trouble::Kill;
        round.figures.fullDiskRuns += trouble == Trouble::FullDisk;
        if (round.runs % PROGRESS_RUNS == 0) {
            std::cerr << fmt::format("kills: {} runs\n", round.runs);
        }
    }
    return std::nullopt;
}

Path MakeWorkFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "lumfern-kills-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("no work folder could be made");
    }
    return pattern;
}

void PrintFigures(const Round& round, int faults, double seconds) {
    const Ledger& ledger = round.ledger;
    const std::pair<std::string_view, double> figures[] = {
        {"kills", round.figures.kills},
        {"loads_checked", ledger.LoadsChecked()},
        {"oldest_loss_saves", ledger.OldestLoss()},
        {"full_disk_runs", round.figures.fullDiskRuns},
        {"failed_saves", ledger.FailedSaves()},
        {"cuts", round.figures.cuts},
        {"server_cuts", round.figures.serverCuts},
        {"whole_after_cut", ledger.WholeAfterDamage()},
        {"older_after_cut", ledger.OlderAfterDamage()},
        {"new_player_after_cut", ledger.NewPlayersAfterDamage()},
        {"runs_to_their_end", round.figures.runsToTheirEnd},
        {"faults", faults},
        {"seconds", seconds},
    };
    for (const auto& [name, value] : figures) {
        std::cout << fmt::format("{} {}\n", name, value);
    }
}

// Kills, runs on a full disk and cuts, that many of each.
struct Lengths {
    int kills = 24;
    int fullDiskRuns = 12;
    int cuts = 12;
    // Each leaves the player's file of the forgotten member behind, so a long round plays fewer.
    int serverCuts = 6;
};

int Play(const Path& build, const Lengths& lengths, std::uint64_t seed) {
    Round round{.driver = build / "bin" / "lumfern-drive",
                .server = build / "bin" / "lumfern-server",
                .work = MakeWorkFolder(),
                .dice = std::mt19937_64(seed)};
    std::filesystem::create_directories(round.Data());
    const auto started = Child::Clock::now();
    std::optional<std::string> fault = PlayWith(round, Trouble::Kill, lengths.kills);
    fault = fault ? fault : PlayWith(round, Trouble::FullDisk, lengths.fullDiskRuns);
    fault = fault ? fault : PlayWith(round, Trouble::Cut, lengths.cuts);
    fault = fault ? fault : PlayWith(round, Trouble::ServerCut, lengths.serverCuts);
    const std::chrono::duration<double> seconds = Child::Clock::now() - started;
    PrintFigures(round, fault ? 1 : 0, std::round(seconds.count()));
    for (const auto& [gist, count] : round.warnings) {
        std::cerr << fmt::format("kills: warned {} times: {}\n", count, gist);
    }
    if (fault) {
        std::cerr << fmt::format("kills: run {}: {}\nkills: its data is in {}\n", round.runs, *fault,
                                 round.work.string());
        return EXIT_FAILURE;
    }
    std::filesystem::remove_all(round.work);
    return EXIT_SUCCESS;
}

} // namespace
} // namespace Tavrelo::Soak

int main(int argc, char** argv) {
    CLI::App commandLine(
        "Kills the game during play, fills its disk and cuts its file, and checks its saves.",
        "lumfern-kills");
    bool isShort = false;
    bool isFull = false;
    std::filesystem::path build;
    std::uint64_t seed = 1;
    commandLine.add_flag("--short", isShort, "A few dozen runs");
    commandLine.add_flag("--full", isFull, "A thousand of each");
    std::optional<int> count;
    commandLine.add_option("--count", count, "That many of each, whatever the length")
        ->check(CLI::PositiveNumber);
    commandLine.add_option("--seed", seed, "The same seed gives the same moments (default: 1)");
    std::string only;
    commandLine.add_option("--only", only, "Only one kind of trouble, in a round of its own")
        ->check(CLI::IsMember({"kills", "full-disk", "cuts", "server-cuts"}));
    commandLine.add_option("build", build, "The build folder")->required();
    CLI11_PARSE(commandLine, argc, argv);
    try {
        constexpr int FULL_LENGTH = 1000;
        Tavrelo::Soak::Lengths lengths;
        if (const int each = count.value_or(isFull && !isShort ? FULL_LENGTH : 0); each > 0) {
            constexpr int MOST_SERVER_CUTS = 100;
            lengths = {each, each, each, std::min(each, MOST_SERVER_CUTS)};
        }
        if (!only.empty()) {
            lengths = {.kills = only == "kills" ? lengths.kills : 0,
                       .fullDiskRuns = only == "full-disk" ? lengths.fullDiskRuns : 0,
                       .cuts = only == "cuts" ? lengths.cuts : 0,
                       .serverCuts = only == "server-cuts" ? lengths.serverCuts : 0};
        }
        return Tavrelo::Soak::Play(build, lengths, seed);
    } catch (const std::exception& failure) {
        std::cerr << "lumfern-kills: " << failure.what() << "\n";
        return EXIT_FAILURE;
    }
}
