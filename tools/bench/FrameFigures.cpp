/*
 * Compares the time of a whole game frame with that of a bare replay of the same draw list, and
 * counts the allocations of a frame. Each sample steps the game, prepares the textures and then
 * times the replay together with its presentation. Medians keep single slow frames from deciding
 * the figures.
 */
#include "bench/BareReplay.h"
#include "bench/Figures.h"
#include "bench/Playthrough.h"
#include "drive/Arguments.h"
#include "engine/core/Statics.h"
#include "engine/ui/Painter.h"
#include "state/rules/Player.h"
#include "support/CountAllocations.h"
#include "worlds/rules/WorldModel.h"

namespace Tavrelo::Bench {

void MeasureFrames(const Run& run) {
    constexpr int PLANTS_AT_HOME = 16;
    Playthrough game(run);
    Game::UserContext& player = Game::Player();
    player.SendBoostTimer(Game::BoostRules::BOOST_TIMER_DURATION_SECONDS);
    game.SettleAtHome();
    game.DrawEveryFrame();
    game.GetDriver().Step(run.Samples(60));

    const DrawList& list = Static<Painter>().List();
    BareReplay replay(game.BareRenderer());
    std::vector<double> frames, replays, allocations;
    // In turns, so that whatever else the machine does weighs on both alike.
    for (int sample = 0; sample < run.Samples(600); ++sample) {
        Stopwatch watch;
        // Reset in each sample and read right after the step, so that neither the replay nor the
        // growth of the vectors is counted.
        s_allocations = 0;
        game.GetDriver().Step();
        allocations.push_back(s_allocations);
        frames.push_back(watch.LapMilliseconds());

        replay.Prepare(list);
        // This lap is thrown away, which keeps the upload of new textures out of the replay's
        // time.
        watch.LapMilliseconds();
        replay.Play(list);
        game.Present();
        replays.push_back(watch.LapMilliseconds());
    }
    // Checked after the sampling, so a boost that ran out on the way makes the measurement fail.
    const int plants = player.GetUserModel().CurrentWorld()->GetPlantsCount();
    if (plants != PLANTS_AT_HOME || !player.IsRunningBoostTimer()) {
        Drive::Fail("the garden that was measured has {} plants, or no boost", plants);
    }
    // A frame of 3 ms against a replay of 2 ms gives 1.5.
    Report("frame_ratio", Median(frames) / Median(replays),
           fmt::format("a frame takes {:.2f} ms, and the replay of its {} draw calls {:.2f} ms",
                       Median(frames), list.Commands().size(), Median(replays)));
    Report("frame_allocations", Median(allocations),
           fmt::format("{} of {} frames allocate nothing", std::ranges::count(allocations, 0),
                       allocations.size()));
}

} // namespace Tavrelo::Bench
