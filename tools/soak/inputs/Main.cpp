// Plays the game against damaged server answers, a bad network, a server that dies, and damaged steps, saves,
// links and packages. Prints its figures as `name value` lines, and exits non-zero naming the first fault.
//
//   lumfern-soak-inputs --short|--full BUILD_FOLDER [--case KIND:SEED]...
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/gfx/Bitmap.h"
#include "soak/inputs/FitbitStandIn.h"
#include "soak/inputs/InputCase.h"
#include "soak/inputs/InputFiles.h"
#include "soak/inputs/MutatingProxy.h"
#include "soak/process/ChildProcess.h"
#include "soak/process/ServerProcess.h"

#include <chrono>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Tavrelo::Soak {
namespace {

using State = nlohmann::json;

// ReadOptions fills this once. Empty cases mean the built-in list of kinds and seeds, and an empty
// sanitizedDriver means that no run is played on one.
struct RoundOptions {
    bool full = false;
    Path build;
    // The sanitize build's driver, where there is one, plays a share of the runs.
    Path sanitizedDriver;
    std::vector<std::pair<std::string, std::uint64_t>> cases;
    // Keeps the runs' folders even when they found nothing.
    bool keep = false;
};

// Sums over the whole round. PlayRun and PlayBadInput add to them as the runs go by, and
// PrintFigures prints them once at the end.
struct Figures {
    // Keyed by the kind of damage, whether the proxy did it or a file was damaged beforehand.
    // Kinds from the Fitbit proxy carry the prefix "fitbit-", so that they stay apart from the
    // same faults on the game's server.
    std::map<std::string, int> mutated;
    int runs = 0;
    int sanitizedRuns = 0;
    int alerts = 0;
    int requests = 0;
    int serverDeaths = 0;
    // Runs in which the player deleted or switched the account, so that no save is owed.
    int playersLeft = 0;
    // For each kind that bounds the game's memory, the most that it held in any run.
    std::map<std::string, double> peakMegabytes;
    std::map<std::string, double> slowestSeconds;
    // Holds at most one entry for a run, because PlayBadInput returns at the first fault that it
    // finds.
    std::vector<std::string> faults;
};

// A player of each edition, saved and uploaded, from which every run starts.
struct Template {
    std::string edition;
    Path folder;
    // The last state that the player's setup printed. LostSave measures each run against it, and
    // its shortId goes into the damaged links.
    State state;
    // Where its game reaches the server, in every run: a game knows its server by the address.
    int gamePort = 0;
};

// Refers to its kind and template without owning them. Play keeps the list of kinds alive and has
// made all templates before the first run, so neither vector moves its elements while a Run
// exists.
struct Run {
    const InputKind& kind;
    std::uint64_t seed;
    Path folder;
    Path driver;
    const Template& start;
};

// The player's data and the server's data lie side by side in one folder, so copying a template's
// folder gives a run a player and a server that know each other.
Path DataOf(const Path& folder) {
    return folder / "data";
}

Path ServerDataOf(const Path& folder) {
    return folder / "server";
}

// A file that cannot be opened gives an empty text, so a run that left no log simply shows no
// states and no alerts.
std::string ReadText(const Path& file) {
    std::ifstream stream(file);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

void WriteScenario(const Path& file, const std::vector<std::string>& lines) {
    std::ofstream stream(file);
    for (const std::string& line : lines) {
        stream << line << "\n";
    }
}

// What each `state` printed, in order.
std::vector<State> States(const Path& output) {
    std::vector<State> states;
    std::istringstream lines(ReadText(output));
    for (std::string line; std::getline(lines, line);) {
        // Finds a state by its first characters, so it depends on the driver printing the record
        // on one line with Id as its first member.
        if (line.starts_with("{\"Id\"")) {
            // The false turns exceptions off: a line that is cut short, as in the log of a killed
            // run, gives a discarded value and is skipped.
            State state = State::parse(line, nullptr, false);
            if (!state.is_discarded()) {
                states.push_back(std::move(state));
            }
        }
    }
    return states;
}

// For the run with the bad input, whose scenario asks for the state just before the monkey starts.
std::optional<State> FirstState(const Path& output) {
    std::vector<State> states = States(output);
    return states.empty() ? std::nullopt : std::optional(std::move(states.front()));
}

std::optional<State> LastState(const Path& output) {
    std::vector<State> states = States(output);
    return states.empty() ? std::nullopt : std::optional(std::move(states.back()));
}

int AlertsAnswered(const Path& output) {
    constexpr std::string_view MARK = "reach-home: alerts answered ";
    int alerts = 0;
    std::istringstream lines(ReadText(output));
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(MARK)) {
            // A run reaches home many times, so the counts of all these lines are added up. A
            // number that cannot be read counts as 0.
            alerts += ParseInt(line.substr(MARK.size())).value_or(0);
        }
    }
    return alerts;
}

// Finds the best reason for a failure: the last line from the driver itself, or one that looks
// like a sanitizer's report. The text is cut to 600 characters to keep the fault on one readable
// line.
std::string LastDriverLine(const Path& output) {
    std::string last;
    std::istringstream lines(ReadText(output));
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("lumfern-drive:") || line.find("ERROR") != std::string::npos ||
            line.find("runtime error") != std::string::npos) {
            last = line;
        }
    }
    return last.empty() ? "(no reason given)" : last.substr(0, 600);
}

class InputRound {
public:
    explicit InputRound(RoundOptions options) : m_options(std::move(options)) {
        std::string pattern = std::filesystem::temp_directory_path() / "lumfern-soak-inputs-XXXXXX";
        // mkdtemp writes the name that it chose over the X's in this very string, so the pattern
        // must be changeable and is read only afterwards.
        if (!mkdtemp(pattern.data())) {
            throw std::runtime_error("no work folder can be made");
        }
        m_work = pattern;
    }

    ~InputRound() {
        // Also runs when Play throws, since main catches the exception. The folder then goes too,
        // unless a fault was already found or --keep was given.
        if (m_figures.faults.empty() && !m_options.keep) {
            std::error_code ignored;
            std::filesystem::remove_all(m_work, ignored);
        } else {
            std::cerr << "The runs are kept in " << m_work.string() << "\n";
        }
    }

    // Returns 0 for a round without faults and 1 otherwise. What keeps the round itself from
    // working, such as a player that cannot be made, is thrown instead, and main turns it into 2.
    int Play() {
        const auto started = std::chrono::steady_clock::now();
        // A short round on the sanitize build's own driver plays less, as each of its frames takes longer.
        const bool sanitizedBuild = Program("lumfern-drive") == m_options.sanitizedDriver;
        const std::vector<InputKind> kinds = InputKinds(m_options.full   ? PlayLength::Full
                                                        : sanitizedBuild ? PlayLength::Light
                                                                         : PlayLength::Short);
        // The order counts: PlayRun picks a template by index, so swapping the two editions would
        // change which one a known case plays.
        for (const std::string edition : {"world", "china"}) {
            m_templates.push_back(MakeTemplate(edition));
        }
        for (const auto& [name, seed] : Cases(kinds)) {
            const auto kind = std::ranges::find(kinds, name, &InputKind::name);
            if (kind == kinds.end()) {
                // Reached only by a name given with --case, since the built-in cases come from the
                // same list.
                throw std::runtime_error("there is no kind of input " + name);
            }
            PlayRun(*kind, seed, kind - kinds.begin());
        }
        // The figures are printed before the faults are looked at, so a failed round has them too.
        PrintFigures(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
        if (!m_figures.faults.empty()) {
            std::cerr << "inputs: " << m_figures.faults.front() << "\n";
            return 1;
        }
        return 0;
    }

private:
    // Cases from the command line replace the built-in ones and keep their order. Otherwise every
    // kind is played with one seed before the next seed begins, so that a full round has touched
    // all kinds after a twelfth of its runs.
    std::vector<std::pair<std::string, std::uint64_t>> Cases(const std::vector<InputKind>& kinds) const {
        if (!m_options.cases.empty()) {
            return m_options.cases;
        }
        std::vector<std::pair<std::string, std::uint64_t>> cases;
        const int seeds = m_options.full ? 12 : 1;
        for (int seed = 1; seed <= seeds; ++seed) {
            for (const InputKind& kind : kinds) {
                cases.emplace_back(kind.name, seed);
            }
        }
        return cases;
    }

    Path Program(std::string_view name) const { return m_options.build / "bin" / name; }

    // Runs a scenario on the driver, and gives its status; the real clock's watchdog kills a run that
    // hangs. `excusedSeconds` gives the time so far that the run may take beyond the watchdog's patience.
    int Drive(const Path& driver, const Template& start, const Path& folder, const std::string& server,
              const std::string& name, const std::vector<std::string>& lines, std::uint64_t seed,
              const Path& configuration = {}, const std::function<double()>& excusedSeconds = {}) {
        const Path scenario = folder / (name + ".scenario");
        WriteScenario(scenario, lines);
        std::vector<std::string> commandLine = {
            driver,       "--edition",    start.edition, "--server",           server,
            "--data-dir", DataOf(folder), "--seed",      std::to_string(seed), "--no-shots"};
        if (!configuration.empty()) {
            commandLine.insert(commandLine.end(), {"--config", configuration});
        }
        commandLine.push_back(scenario);
        ChildProcess process(commandLine, folder / (name + ".log"));
        // In seconds. The sanitized driver is matched by its path, so it gets the longest patience
        // in any round, short or full.
        const double patience = driver == m_options.sanitizedDriver ? 1800 : m_options.full ? 900 : 300;
        const auto started = std::chrono::steady_clock::now();
        std::optional<int> status;
        while (!(status = process.Wait(1))) {
            const double waited =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
            if (waited > patience + (excusedSeconds ? excusedSeconds() : 0)) {
                // A negative status stands for a run that was given up, and Describe reports it as
                // a hang.
                return -1;
            }
        }
        // PlayBadInput reads this straight after its first drive; the drive of the clean start
        // would overwrite it.
        m_lastPeakMegabytes = process.PeakMegabytes();
        return *status;
    }

    // A player with a friend on the same server, whose garden, residents and orders its answers carry.
    Template MakeTemplate(const std::string& edition) {
        Template start{.edition = edition, .folder = m_work / ("template-" + edition)};
        // Lies outside the template's folder and so is not copied into the runs. They need only
        // the friend's record on the server, which is in the template's server data.
        const Path friendFolder = m_work / ("friend-" + edition);
        std::filesystem::create_directories(DataOf(start.folder));
        std::filesystem::create_directories(DataOf(friendFolder));
        ServerProcess server(Program("lumfern-server"), ServerDataOf(start.folder),
                             start.folder / "server.log");
        // The proxy needs the server's port, and the server has to give out the proxy's address.
        // So the server starts, the proxy is made, the address is set, and the server starts again
        // with it. The proxy keeps the port that it was made with, so the server must come back on
        // the same one.
        server.Start();
        const MutatingProxy front(server.Port());
        // This proxy ends with the function, which frees the port for the proxies of the runs.
        // They take it one after another, as runs never overlap.
        start.gamePort = front.Port();
        const std::string url = front.Url();
        server.SetPublicUrls({url});
        server.Stop();
        server.Start();
        // The friend comes first, because the player's scenario types the friend's shortId.
        const State friendState = Setup(
            start, friendFolder, url,
            {"grant kinds 30", "walk 2000", "tap SocialBarButton", "until RewardAlertCanvas",
             "tap \"text:Turn on\"", "until-no WaitingIndicatorCanvas", "restart", "reach-home 5m", "state"});
        start.state = Setup(start, start.folder, url,
                            {
                                "grant kinds 40",
                                "grant energy 30000",
                                "walk 3000",
                                "tap SocialBarButton",
                                "until RewardAlertCanvas",
                                "tap \"text:Turn on\"",
                                "until-no WaitingIndicatorCanvas",
                                "tap InviteButton",
                                "tap InputIDField",
                                "type " + friendState["shortId"].get<std::string>(),
                                "tap ButtonAdd",
                                "until-no WaitingIndicatorCanvas",
                                "wait 2s",
                                "back-to-home",
                                "restart",
                                "reach-home 5m",
                                "wait 3s",
                                "state",
                            });
        // Stopped before PlayRun copies the folder, so that no server is writing to its data
        // during the copy.
        server.Stop();
        return start;
    }

    State Setup(const Template& start, const Path& folder, const std::string& server,
                const std::vector<std::string>& lines) {
        // The seed is fixed at 1, so a template does not depend on the cases that will be played
        // from it.
        const int status = Drive(Program("lumfern-drive"), start, folder, server, "setup", lines, 1);
        std::optional<State> state = LastState(folder / "setup.log");
        // A driver that ended well but printed no state is refused too, since every later
        // comparison needs that state.
        if (status != 0 || !state) {
            throw std::runtime_error(fmt::format("the {} player cannot be made: {}", start.edition,
                                                 LastDriverLine(folder / "setup.log")));
        }
        return std::move(*state);
    }

    // The edition follows from the kind and the seed, so that a case plays the same when replayed alone.
    void PlayRun(const InputKind& kind, std::uint64_t seed, std::ptrdiff_t kindIndex) {
        // With "world" at 0 and "china" at 1, "login" is at index 0 of the kinds and plays "china"
        // for seed 1 and "world" for seed 2. Adding a kind in the middle of the list therefore
        // switches the edition of those behind it.
        const Template& start = m_templates[(seed + kindIndex) % m_templates.size()];
        // In a full round these are seeds 1, 5 and 9 of the 12, a quarter of the runs. In a short
        // round it is only the first run whose seed fits, because of the slower driver.
        const bool sanitized = !m_options.sanitizedDriver.empty() && seed % 4 == 1 &&
                               (m_options.full || m_figures.sanitizedRuns == 0);
        // The running number comes first in the name, so a case given twice still gets a folder of
        // its own.
        Run run{kind, seed, m_work / fmt::format("{}-{}-{}", m_figures.runs + 1, kind.name, seed),
                sanitized ? m_options.sanitizedDriver : Program("lumfern-drive"), start};
        std::filesystem::copy(start.folder, run.folder, std::filesystem::copy_options::recursive);
        ++m_figures.runs;
        m_figures.sanitizedRuns += sanitized;
        std::cerr << fmt::format("{} {} ({}, {})\n", kind.name, seed, start.edition,
                                 sanitized ? "sanitized" : "optimised");
        if (const std::optional<std::string> fault = PlayBadInput(run)) {
            const std::string described = fmt::format("{} seed {}: {}", kind.name, seed, *fault);
            std::cerr << "FAULT " << described << "\n  replay: rounds/inputs --full BUILD --case "
                      << kind.name << ":" << seed << "\n";
            // A fault does not end the round; the remaining cases are still played.
            m_figures.faults.push_back(described);
        }
    }

    // Damages the files, plays the game on them with the damaging proxy between it and the server,
    // then starts the game once more with the damage switched off, and compares the save after
    // both. Gives the first fault found, or nothing; trouble with the test's own files is thrown.
    std::optional<std::string> PlayBadInput(Run& run) {
        // The name goes into the seed so that kinds with the same seed draw different damage. The
        // same case draws the same damage again as long as std::hash gives the same value for the
        // name.
        Random dice(run.seed * 7919 + std::hash<std::string>()(run.kind.name));
        Damages damages;
        Path package;
        Path configuration;
        // The members of the configuration that let the game trust the package's signer.
        std::string keys;
        std::vector<std::string> lines;
        // These stand before the first step, so that an error during the very first start is
        // already expected.
        for (const std::string& error : run.kind.expectedErrors) {
            lines.push_back("expect-error " + error);
        }
        lines.push_back("reach-home 10m");
        const Path data = DataOf(run.folder);
        // Kinds without a branch here leave the files alone; their damage comes from the proxy's
        // plan or from the server's death. A kind renamed in InputKinds without its branch would
        // be played on undamaged files.
        if (run.kind.name == "steps") {
            DamageStepFile(data, dice, damages);
        } else if (run.kind.name == "save-db") {
            DamagePlayerDatabase(data, dice, damages);
        } else if (run.kind.name == "game-tables") {
            DamageGameTables(data, dice, damages);
        } else if (run.kind.name == "save-read-only") {
            FreezePlayerDatabase(data, true);
            // Counted here because FreezePlayerDatabase is also used to undo the damage and takes
            // no list.
            ++damages["db-read-only"];
        } else if (run.kind.name == "save-replaced") {
            ReplacePlayerDatabase(data, dice, damages);
        } else if (run.kind.name == "keystore-file") {
            ReplaceKeyStore(data, damages);
        } else if (run.kind.name == "save-json") {
            DamageJsonFiles(data, dice, damages);
        } else if (run.kind.name == "links") {
            for (const std::string& link : DamagedLinks(run.start.state["shortId"], dice, damages)) {
                lines.insert(lines.end(), {"link " + link, "wait 2s", "reach-home 10m"});
            }
        } else if (run.kind.name == "packages") {
            const PackageSigner signer;
            package = run.folder / "lua.zip";
            keys = signer.Configuration();
            if (!Files::Write(package, signer.DamagedPackage(dice, damages))) {
                throw std::runtime_error("the package cannot be written");
            }
        }
        // The game rewrites its data while it plays, so this copy keeps what it was given at the
        // start, for looking into a fault.
        std::filesystem::copy(data, run.folder / "damaged", std::filesystem::copy_options::recursive);
        std::ofstream damageList(run.folder / "damages.txt");
        for (const auto& [kind, count] : damages) {
            damageList << kind << " " << count << "\n";
        }
        // The record as the bad input left it, before the monkey may delete the account.
        const auto monkey = std::ranges::find_if(
            run.kind.play, [](const std::string& line) { return line.starts_with("monkey"); });
        // If the play has no monkey line, the iterator is the end of the list and the state is
        // asked for last. For "links" in a short round, the state comes after all links and just
        // before "monkey 600".
        lines.insert(lines.end(), run.kind.play.begin(), monkey);
        lines.push_back("state");
        lines.insert(lines.end(), monkey, run.kind.play.end());

        ServerProcess server(Program("lumfern-server"), ServerDataOf(run.folder), run.folder / "server.log",
                             package);
        server.Start();
        // Listens on the template's port, since the copied player knows its server by that
        // address.
        MutatingProxy proxy(server.Port(), run.start.gamePort);
        server.SetPublicUrls({proxy.Url()});
        server.Stop();
        server.Start();
        // Present in each run, as the configuration names its proxy's address whatever the kind.
        const FitbitStandIn fitbit;
        MutatingProxy fitbitProxy(fitbit.Port());
        // A copy, because the kind is shared by all its seeds while the seed and the pictures
        // belong to this run.
        ProxyPlan plan = run.kind.plan;
        plan.seed = run.seed;
        // Compares the whole list, so a plan that mixed "avatar" with other faults would be sent
        // no pictures here.
        if (run.kind.plan.faults == std::vector<std::string>{"avatar"}) {
            plan.pictures = {HugePicture(), SlowPicture()};
        }
        (run.kind.fromFitbit ? fitbitProxy : proxy).SetPlan(plan);
        configuration = run.folder / "config.json";
        const std::string hosts = fmt::format(
            R"("hosts": {{"fitbitApi": "{}", "fitbitAuth": "https://auth.example"}})", fitbitProxy.Url());
        // The doubled braces print as single ones. For a package the result has the shape
        // {"hosts": {...}, keys}, so the signer's text has to be a bare member without braces
        // around it.
        if (!Files::Write(configuration,
                          fmt::format("{{{}{}}}", hosts, package.empty() ? "" : ", " + keys))) {
            throw std::runtime_error("the configuration cannot be written");
        }
        if (run.kind.serverDies) {
            // Both are numbers of requests. The revival is counted on from the death, because the
            // proxy still counts what the game asks for while the server is down. A game that asks
            // too seldom never reaches it, and the server is then started before the check.
            const int death = dice.Range(3, 15);
            const int revival = death + dice.Range(2, 12);
            proxy.SetWatcher([&server, &figures = m_figures, death, revival](int request) {
                if (request == death) {
                    server.Kill();
                    ++figures.serverDeaths;
                } else if (request == revival) {
                    server.Start();
                }
            });
        }
        const auto started = std::chrono::steady_clock::now();
        // The driver runs each request to its end, so every answer that the proxy stalls holds it for the
        // client's whole time-out, which is the proxy's doing rather than the game's.
        const auto stalledSeconds = [&proxy, &plan] {
            const std::map<std::string, int> counts = proxy.Counts();
            const auto stalls = counts.find("stall");
            // One stall more than counted is excused. Three counted stalls of 65 seconds give 260,
            // so a full round's patience of 900 becomes 1160; without stalls nothing is added.
            return (stalls == counts.end() ? 0 : stalls->second + 1) * plan.stallSeconds;
        };
        const int status = Drive(run.driver, run.start, run.folder, proxy.Url(), "bad", lines, run.seed,
                                 configuration, stalledSeconds);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        // Comes before the first return below, so that the file is writable again for the clean
        // start and for the removal of the work folder, however the run ended.
        if (run.kind.name == "save-read-only") {
            FreezePlayerDatabase(data, false);
        }
        // The sanitizer's own bookkeeping takes memory of its own.
        if (run.kind.mostMegabytes > 0 && run.driver != m_options.sanitizedDriver) {
            double& peak = m_figures.peakMegabytes[run.kind.name];
            peak = std::max(peak, m_lastPeakMegabytes);
            if (m_lastPeakMegabytes > run.kind.mostMegabytes) {
                // The limits are checked before the exit status, so a run that went over one is
                // reported for that even if it also failed.
                return fmt::format("the game held {:.0f} MB", m_lastPeakMegabytes);
            }
        }
        if (run.kind.mostSeconds > 0 && run.driver != m_options.sanitizedDriver) {
            double& slowest = m_figures.slowestSeconds[run.kind.name];
            slowest = std::max(slowest, seconds);
            if (seconds > run.kind.mostSeconds) {
                return fmt::format("the play took {:.0f} seconds", seconds);
            }
        }
        // The proxy lives on for the clean start. A bad run with few requests may not have reached
        // the death yet, and the watcher would then kill the server during the check.
        proxy.SetWatcher(nullptr);
        CountRun(proxy, damages, run.folder / "bad.log");
        // No damages and no log are passed, since the call above has counted them already and they
        // would be counted twice.
        CountRun(fitbitProxy, {}, {}, "fitbit-");
        const std::vector<std::string> paths = proxy.Paths();
        std::ofstream(run.folder / "paths.txt") << Join(paths, "\n") << "\n";
        // The player may delete the account, or give its account to another player's record.
        const bool playerMayChange = std::ranges::any_of(paths, [](const std::string& path) {
            return path.ends_with("/member/deleteMember") || path.ends_with("/account/replace");
        });
        m_figures.playersLeft += playerMayChange;
        // Asked before the save is compared, because a game that crashed or hung may never have
        // printed its state, and the crash is the better explanation.
        if (status != 0) {
            return Describe(status, run.folder / "bad.log");
        }
        // symlink_status looks at the link itself. Asking about the path directly would follow the
        // link and miss one whose target does not exist.
        if (damages.contains("package-link") &&
            std::filesystem::exists(std::filesystem::symlink_status(data / "lua" / "link"))) {
            return "the refused package left lua/link behind";
        }
        if (const std::optional<std::string> lost = LostSave(run, FirstState(run.folder / "bad.log"))) {
            return "during the bad input: " + *lost;
        }

        // Empty plans stop the damage, but the proxies stay in place, because the game still has
        // to find its server at the same address.
        proxy.SetPlan({});
        fitbitProxy.SetPlan({});
        if (!server.IsRunning()) {
            server.Start();
        }
        std::vector<std::string> check;
        // The clean start is a new process of the driver, so the expected errors have to be
        // announced again.
        for (const std::string& error : run.kind.expectedErrors) {
            check.push_back("expect-error " + error);
        }
        check.insert(check.end(), {"reach-home 10m", "wait 3s", "state"});
        // Played on the build's own driver even if the bad run used the sanitized one, and with no
        // time excused, as nothing stalls now.
        const int checked = Drive(Program("lumfern-drive"), run.start, run.folder, proxy.Url(), "check",
                                  check, run.seed, configuration);
        m_figures.alerts += AlertsAnswered(run.folder / "check.log");
        if (checked != 0) {
            return "on the next clean start: " + Describe(checked, run.folder / "check.log");
        }
        // A player who may have left the account still has to reach home without errors, but there
        // is no old save to compare with.
        return playerMayChange ? std::nullopt : LostSave(run, LastState(run.folder / "check.log"));
    }

    void CountRun(const MutatingProxy& proxy, const Damages& damages, const Path& log,
                  const std::string& prefix = "") {
        for (const auto& [kind, count] : proxy.Counts()) {
            m_figures.requests += count;
            // Answers marked "pass" went through unchanged, so they count as requests but not as
            // mutated. Damaged files below are the reverse: mutated, but not requests.
            if (kind != "pass") {
                m_figures.mutated[prefix + kind] += count;
            }
        }
        for (const auto& [kind, count] : damages) {
            m_figures.mutated[kind] += count;
        }
        if (!log.empty()) {
            m_figures.alerts += AlertsAnswered(log);
        }
    }

    static std::string Describe(int status, const Path& log) {
        if (status < 0) {
            return "hang: the run did not end on the real clock; see " + log.string();
        }
        return fmt::format("{}: {}", DescribeStatus(status), LastDriverLine(log));
    }

    // What was saved before the bad input is still there: the same player, no fewer kinds, no lower
    // version, no currency less earned.
    static std::optional<std::string> LostSave(const Run& run, const std::optional<State>& after) {
        // Compares with the template's state, not with the run's own beginning, since each run
        // starts as a copy of that player.
        const State& before = run.start.state;
        if (!after) {
            return "lost save: the player's record is not shown after the run";
        }
        if ((*after)["Id"] != before["Id"]) {
            return fmt::format("lost save: the player {} became {}", before["Id"].dump(),
                               (*after)["Id"].dump());
        }
        if (!run.kind.keepsProgress) {
            return std::nullopt;
        }
        // A missing field or one that is no number counts as lost. Growth is fine: if the template
        // had 40 kinds, then 41 passes and 39 does not.
        const auto lower = [&](const State::json_pointer& at) {
            return !after->contains(at) || !(*after)[at].is_number() || (*after)[at] < before[at];
        };
        for (const char* field : {"/discoveredPlantsCount", "/FileVersion"}) {
            if (lower(State::json_pointer(field))) {
                return fmt::format("lost save: {} was {} and is {}", field,
                                   before[State::json_pointer(field)].dump(),
                                   after->value(State::json_pointer(field), State()).dump());
            }
        }
        // Goes through the template's currencies, so one that is new after the run is not
        // compared. Only Earned is looked at, since playing may spend what the player holds. The
        // name becomes part of a JSON pointer, where "/" and "~" have a meaning of their own.
        for (const auto& [currency, amounts] : before["m_CurrencyProperty"]["m_CurrencyDict"].items()) {
            const State::json_pointer earned("/m_CurrencyProperty/m_CurrencyDict/" + currency + "/Earned");
            if (lower(earned)) {
                return fmt::format("lost save: {} earned was {}", currency, amounts["Earned"].dump());
            }
        }
        return std::nullopt;
    }

    void PrintFigures(double seconds) const {
        int mutated = 0;
        for (const auto& [kind, count] : m_figures.mutated) {
            // A kind becomes part of the figure's name, so "drop-key" is printed as
            // inputs_mutated_drop_key.
            fmt::print("inputs_mutated_{} {}\n", ReplaceAll(kind, "-", "_"), count);
            mutated += count;
        }
        fmt::print("inputs_mutated {}\n", mutated);
        fmt::print("inputs_requests {}\n", m_figures.requests);
        fmt::print("inputs_server_deaths {}\n", m_figures.serverDeaths);
        fmt::print("inputs_alerts_answered {}\n", m_figures.alerts);
        fmt::print("inputs_runs {}\n", m_figures.runs);
        fmt::print("inputs_runs_account_left {}\n", m_figures.playersLeft);
        fmt::print("inputs_sanitized_runs {}\n", m_figures.sanitizedRuns);
        for (const auto& [kind, peak] : m_figures.peakMegabytes) {
            fmt::print("inputs_peak_memory_mb_{} {:.0f}\n", ReplaceAll(kind, "-", "_"), peak);
        }
        for (const auto& [kind, slowest] : m_figures.slowestSeconds) {
            fmt::print("inputs_slowest_play_seconds_{} {:.0f}\n", ReplaceAll(kind, "-", "_"), slowest);
        }
        fmt::print("inputs_faults {}\n", m_figures.faults.size());
        fmt::print("inputs_seconds {:.0f}\n", seconds);
        // Play writes the first fault to the error stream next; flushing gets the buffered figures
        // out before it.
        std::fflush(stdout);
    }

    // A picture of the largest size that the game decodes at all, in a file of a few hundred kilobytes.
    const std::string& HugePicture() {
        // Made on first use and then kept for the round, with an empty string meaning not made
        // yet. It goes through a file because the proxy's plan wants the encoded bytes, which
        // ReadText brings back.
        if (m_hugePicture.empty()) {
            const Path file = m_work / "huge.png";
            if (!Bitmap(Bitmap::LARGEST_SIDE, Bitmap::LARGEST_SIDE).SavePng(file)) {
                throw std::runtime_error("the huge picture cannot be written");
            }
            m_hugePicture = ReadText(file);
        }
        return m_hugePicture;
    }

    // A progressive JPEG that repeats its last scan thousands of times, each a pass over the whole picture.
    const std::string& SlowPicture() {
        if (m_slowPicture.empty()) {
            m_slowPicture = RepeatingScansJpeg(1024, 60000);
        }
        return m_slowPicture;
    }

    RoundOptions m_options;
    Path m_work;
    std::string m_hugePicture;
    std::string m_slowPicture;
    // Set by Drive each time that a driver ends by itself.
    double m_lastPeakMegabytes = 0;
    std::vector<Template> m_templates;
    Figures m_figures;
};

RoundOptions ReadOptions(int argc, char** argv) {
    RoundOptions options;
    std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() < 2 || (arguments[0] != "--short" && arguments[0] != "--full")) {
        throw std::runtime_error(
            "usage: lumfern-soak-inputs --short|--full BUILD_FOLDER [--keep] [--case KIND:SEED]...");
    }
    options.full = arguments[0] == "--full";
    // Makes the path absolute. With a relative "build", parent_path would be empty and the
    // sanitize build beside it would be looked for in the wrong way.
    options.build = std::filesystem::weakly_canonical(arguments[1]);
    for (size_t at = 2; at < arguments.size(); ++at) {
        if (arguments[at] == "--keep") {
            options.keep = true;
            continue;
        }
        // With nothing after the option, parts stays empty and the check below refuses it. An
        // unknown option ends in the same message.
        const std::vector<std::string> parts =
            at + 1 < arguments.size() ? Split(arguments[at + 1], ':') : std::vector<std::string>();
        if (arguments[at] != "--case" || parts.size() != 2 || !ParseInt64(parts[1])) {
            throw std::runtime_error("a case is given as --case KIND:SEED");
        }
        options.cases.emplace_back(parts[0], *ParseInt64(parts[1]));
        // Steps over the KIND:SEED that was just read, so that it is not taken for an option.
        ++at;
    }
    // The sanitize build is looked for beside the given one: for /work/build it is
    // /work/build-sanitize/bin/lumfern-drive. If that file is not there, sanitizedDriver stays
    // empty.
    const Path sanitized = std::filesystem::weakly_canonical(options.build.parent_path() / "build-sanitize" /
                                                             "bin" / "lumfern-drive");
    if (std::filesystem::exists(sanitized)) {
        options.sanitizedDriver = sanitized;
    }
    return options;
}

} // namespace
} // namespace Tavrelo::Soak

int main(int argc, char** argv) {
    using namespace Tavrelo::Soak;
    try {
        // The round lives inside the try, so its destructor has removed or named the work folder
        // before main returns.
        InputRound round(ReadOptions(argc, argv));
        return round.Play();
    } catch (const std::exception& failure) {
        std::cerr << "inputs: " << failure.what() << "\n";
        return 2;
    }
}
