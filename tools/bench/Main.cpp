/*
 * Runs the chosen measurements one after another, each in a forked child, and reports through the
 * exit code whether all succeeded. The first child saves the late player in a temporary folder,
 * from which the later ones can start. The parent only waits and gathers the results, so a crash
 * in one measurement does not stop the rest.
 */
#include "bench/Figures.h"
#include "bench/LatePlayer.h"
#include "drive/ErrorWatch.h"

#include <CLI/CLI.hpp>

#include <sys/wait.h>
#include <unistd.h>

namespace Tavrelo::Bench {
namespace {

using Task = void (*)(const Run&);

const std::vector<std::pair<std::string, Task>> MEASUREMENTS = {
    {"frames", &MeasureFrames},     {"pages", &MeasurePages},         {"start", &MeasureStart},
    {"saving", &MeasureSaving},     {"catch-up", &MeasureCatchingUp}, {"memory", &MeasureMemory},
    {"restarts", &MeasureRestarts}, {"minimised", &CheckMinimised},
};

bool Perform(std::string_view name, Task task, const Run& run) {
    try {
        // Has to exist before the task starts. Check comes after the task, and an exception from
        // it counts as a failure like one from the task itself.
        Drive::ErrorWatch errors;
        task(run);
        errors.Check();
        return true;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "lumfern-bench: {}: {}\n", name, failure.what());
        return false;
    }
}

// In a process of its own, so that none finds the caches or the heap that another left.
bool PerformApart(std::string_view name, Task task, const Run& run) {
    const pid_t child = fork();
    if (child == 0) {
        // The child must end here. If it returned, it would go on with the parent's loop and
        // remove the shared folder.
        std::exit(Perform(name, task, run) ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    int status = 0;
    // After a failed fork, child is -1: nothing is awaited, status stays 0, and hasEnded alone
    // makes the result false.
    const bool hasEnded = child > 0 && waitpid(child, &status, 0) == child;
    if (WIFSIGNALED(status)) {
        fmt::print(stderr, "lumfern-bench: {}: {}\n", name, strsignal(WTERMSIG(status)));
    }
    return hasEnded && status == 0;
}

bool Measure(const std::vector<std::string>& chosen, const Run& run) {
    // Without the saved player the measurements have nothing to start from, so a failure here ends
    // the run.
    if (!PerformApart("the late player", &LatePlayer::Create, run)) {
        return false;
    }
    bool succeeded = true;
    for (const auto& [name, task] : MEASUREMENTS) {
        if (chosen.empty() || std::ranges::count(chosen, name) > 0) {
            // The call stands on the right of &=, so it is made even after an earlier failure.
            succeeded &= PerformApart(name, task, run);
        }
    }
    return succeeded;
}

} // namespace
} // namespace Tavrelo::Bench

int main(int argc, char** argv) {
    using namespace Tavrelo::Bench;
    CLI::App commandLine("Measures the game's speed and memory against their floors (docs/speed.md).",
                         "lumfern-bench");
    Run run;
    std::vector<std::string> chosen;
    // IsMember compares with the first part of each pair, the name.
    commandLine.add_option("measurements", chosen, "Only these")->check(CLI::IsMember(MEASUREMENTS));
    commandLine.add_flag("--brief", run.brief, "Only show that it runs; the figures mean nothing");
    CLI11_PARSE(commandLine, argc, argv);

    // Set before the first fork, so that every child inherits them. The false keeps a driver that
    // the user has already chosen.
    setenv("SDL_VIDEODRIVER", "offscreen", false);
    setenv("SDL_AUDIODRIVER", "dummy", false);
    // SDL would turn an interrupt into an event, which nothing here reads.
    setenv("SDL_NO_SIGNAL_HANDLERS", "1", true);
    std::string folder = std::filesystem::temp_directory_path() / "lumfern-bench-XXXXXX";
    // mkdtemp writes the real name over the X's, so the string itself holds the path afterwards.
    if (!mkdtemp(folder.data())) {
        fmt::print(stderr, "lumfern-bench: no temporary folder could be made\n");
        return EXIT_FAILURE;
    }
    run.folder = folder;
    const bool succeeded = Measure(chosen, run);
    std::filesystem::remove_all(folder);
    return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
}
