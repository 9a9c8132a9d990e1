/*
 * Measures the memory that the game needs beyond a bare window, and how much it grows over many
 * restarts. Both read the figures of the running process from the system, so whatever the process
 * held before counts too. That is why each wants a process of its own.
 */
#include "app/rules/AppContext.h"
#include "bench/Figures.h"
#include "bench/Playthrough.h"
#include "bench/Tour.h"
#include "bench/WatchedProgram.h"
#include "drive/Arguments.h"
#include "engine/scene/Scene.h"

#include <unistd.h>

namespace Tavrelo::Bench {
namespace {

double BareWindowMegabytes() {
    const WatchedProgram window = WatchedProgram::BareWindow();
    // Waits for a frame, so that the peak includes what drawing takes.
    window.AwaitFrame();
    return PeakResidentMegabytes(window.Process());
}

void RestartSoftly(Playthrough& game, int times) {
    constexpr double ABSENCE_SECONDS = 60;
    for (int restart = 0; restart < times; ++restart) {
        game.GetDriver().Away(ABSENCE_SECONDS);
        // An absence that leaves the game running would make the growth look small, so it counts
        // as a failure.
        if (Scene::ActiveName() != Game::AppContext::LOADING_SCENE) {
            Drive::Fail("the absence did not restart the game");
        }
        game.Draw();
        game.SettleAtHome();
        game.Draw();
    }
}

} // namespace

void MeasureMemory(const Run& run) {
    const double bareWindow = BareWindowMegabytes();
    Playthrough game(run);
    game.DrawEveryFrame();
    Tour::VisitEveryWorld(game.GetDriver());
    Tour::ReadTheBook(game.GetDriver());
    Tour::OpenEveryPage(game);
    // The system keeps the highest mark, so one reading after the tour covers its largest moment.
    const double peak = PeakResidentMegabytes(getpid());
    Report("memory_mb", peak - bareWindow,
           fmt::format("the game's peak is {:.0f} MB, a bare window's {:.0f} MB", peak, bareWindow));
}

void MeasureRestarts(const Run& run) {
    Playthrough game(run);
    // The first ten restarts fill what is filled only once, and growth counts from there. With 200
    // MB here and 210 MB after the next ninety, the figure is 1.05.
    RestartSoftly(game, run.Samples(10));
    const double early = ResidentMegabytes(getpid());
    RestartSoftly(game, run.Samples(90));
    const double late = ResidentMegabytes(getpid());
    Report("restart_growth", late / early,
           fmt::format("{:.1f} MB after 100 restarts, {:.1f} MB after 10", late, early));
}

} // namespace Tavrelo::Bench
