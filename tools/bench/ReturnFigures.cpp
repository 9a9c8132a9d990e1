/*
 * Compares the time the game takes to come back after 30 days with the time after a minute. Each
 * sample pauses a fresh playthrough, moves the virtual clock and times the resume. A ratio near 1
 * means that a long absence costs little extra.
 */
#include "app/launch/Application.h"
#include "bench/Figures.h"
#include "bench/Playthrough.h"
#include "engine/core/Clock.h"
#include "state/storage/DBController.h"

namespace Tavrelo::Bench {
namespace {

// Until every timer has ticked at home. Nothing is drawn: that would add the same to both sides.
double MillisecondsToReturnAfter(const Run& run, TimeSpan absence) {
    constexpr double TICKING_SECONDS = 2;
    Playthrough game(run);
    Drive::Driver& driver = game.GetDriver();
    driver.App().Pause();
    // Drained before the watch starts, so that writes begun by the pause are not timed.
    Game::DBController::Drain();
    Clock::Advance(absence);

    Stopwatch watch;
    driver.App().Resume();
    driver.WaitForHome();
    // Game time: 120 frames, run as fast as the machine can.
    driver.Wait(TICKING_SECONDS);
    return watch.LapMilliseconds();
}

} // namespace

void MeasureCatchingUp(const Run& run) {
    std::vector<double> months, minutes;
    for (int sample = 0; sample < run.Samples(11); ++sample) {
        months.push_back(MillisecondsToReturnAfter(run, TimeSpan::FromDays(30)));
        minutes.push_back(MillisecondsToReturnAfter(run, TimeSpan::FromSeconds(60)));
    }
    Report("catch_up_ratio", Median(months) / Median(minutes),
           fmt::format("a return takes {:.1f} ms after 30 days, {:.1f} ms after a minute", Median(months),
                       Median(minutes)));
}

} // namespace Tavrelo::Bench
