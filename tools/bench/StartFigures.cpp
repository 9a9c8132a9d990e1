/*
 * Starts the real game and a bare window as separate processes and compares how long each takes to
 * show its first frame. The same watched process also serves to check that a minimised game stops
 * drawing and takes it up again when restored.
 */
#include "bench/Figures.h"
#include "bench/LatePlayer.h"
#include "bench/WatchedProgram.h"
#include "drive/Arguments.h"

namespace Tavrelo::Bench {
namespace {

// The watch starts before the process does, so the launch itself counts. The lap is read before
// the program is destroyed, so the killing does not.
template <typename Start>
double MillisecondsToFirstFrame(const Start& start) {
    Stopwatch watch;
    const WatchedProgram program = start();
    program.AwaitFrame();
    return watch.LapMilliseconds();
}

} // namespace

void MeasureStart(const Run& run) {
    std::vector<double> games, bareWindows;
    for (int sample = 0; sample < run.Samples(21); ++sample) {
        // Copied ahead of the call, to keep the copying out of the measured time.
        const Path dataFolder = LatePlayer::FreshCopy(run).game.dataDir;
        games.push_back(MillisecondsToFirstFrame([&] { return WatchedProgram::RealGame(dataFolder); }));
        bareWindows.push_back(MillisecondsToFirstFrame(&WatchedProgram::BareWindow));
    }
    Report("start_ratio", Median(games) / Median(bareWindows),
           fmt::format("the loading page shows after {:.0f} ms, a bare window after {:.0f} ms", Median(games),
                       Median(bareWindows)));
}

void CheckMinimised(const Run& run) {
    constexpr double QUIET_SECONDS = 2;
    const WatchedProgram game = WatchedProgram::RealGame(LatePlayer::FreshCopy(run).game.dataDir);
    game.AwaitFrame();
    game.ToggleMinimised();
    // One frame may have been shown meanwhile, and one more be under way.
    if (game.TakeFrames(QUIET_SECONDS) && game.TakeFrames(QUIET_SECONDS) && game.TakeFrames(QUIET_SECONDS)) {
        Drive::Fail("the minimised game goes on drawing");
    }
    // The check above ended on a wait without frames, so the reports were used up and the frame
    // awaited next is a new one.
    game.ToggleMinimised();
    game.AwaitFrame();
    fmt::print(stderr, "    the game draws nothing while minimised, and draws again when restored\n");
}

} // namespace Tavrelo::Bench
