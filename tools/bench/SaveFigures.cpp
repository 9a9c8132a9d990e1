/*
 * Times a full save of the player in two parts, the call that holds up the game and the writing
 * that follows it, and sets them against a home frame and against the same rows written by plain
 * SQLite. The samples of all four are taken in turn in one loop, so a slow spell of the machine
 * tends to touch them alike.
 */
#include "bench/BareDatabase.h"
#include "bench/Figures.h"
#include "bench/Playthrough.h"
#include "drive/Arguments.h"
#include "state/rules/Player.h"
#include "state/storage/DBController.h"

namespace Tavrelo::Bench {

void MeasureSaving(const Run& run) {
    constexpr int FRAMES_BETWEEN_SAVES = 30;
    Playthrough game(run);
    game.DrawEveryFrame();
    Game::UserContext& player = Game::Player();
    player.SaveUserModel_DB_All();
    Game::DBController::Drain();
    BareDatabase bare(Game::DBController::GetUserDBPath(player.GetUserModel().Id), run.folder / "twin.db");

    std::vector<double> frames, stalls, writes, bareWrites;
    int rows = 0;
    for (int sample = 0; sample < run.Samples(61); ++sample) {
        frames.push_back(game.FrameMilliseconds(run.Samples(FRAMES_BETWEEN_SAVES)));
        // Writes left over from the timed frames must not count as part of this save.
        Game::DBController::Drain();
        Stopwatch watch;
        player.SaveUserModel_DB_All();
        stalls.push_back(watch.LapMilliseconds());
        if (!Game::DBController::Drain()) {
            Drive::Fail("the save failed");
        }
        // This lap began when the save call returned, so the stall is not in it.
        writes.push_back(watch.LapMilliseconds());

        rows = bare.ReadRows();
        // Thrown away: it only starts a new lap, which keeps ReadRows out of the time of
        // WriteRows.
        watch.LapMilliseconds();
        bare.WriteRows();
        bareWrites.push_back(watch.LapMilliseconds());
    }
    Report("save_ratio", Median(writes) / Median(bareWrites),
           fmt::format("the worker writes {} rows in {:.2f} ms, bare SQLite in {:.2f} ms", rows,
                       Median(writes), Median(bareWrites)));
    Report(
        "save_stall_frames", Median(stalls) / Median(frames),
        fmt::format("the snapshot takes {:.2f} ms, a home frame {:.2f} ms", Median(stalls), Median(frames)));
}

} // namespace Tavrelo::Bench
