#pragma once

#include "app/launch/GameOptions.h"
#include "drive/Inspection.h"
#include "engine/core/DateTime.h"
#include "engine/core/Files.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Tavrelo {
class Node;
class Renderer;
class Window;
} // namespace Tavrelo

namespace Tavrelo::Game {
class Application;
}

namespace Tavrelo::Drive {

struct DriverOptions {
    DriverOptions() { game.language = "en"; }

    // With no data folder the run gets a temporary one, never the player's own.
    Game::GameOptions game;
    std::uint64_t seed = 1;
    DateTime now{2025, 3, 12, 12, 0, 0, DateTimeKind::Utc};
    std::string timeZone = "UTC";
    // Where screenshots with relative names go.
    Path shotFolder = ".";
    bool takesShots = true;
    // Whether `look` saves the tall phone and the tablet too.
    bool shootsEveryShape = false;
    // Where each write to the player's file is noted (SaveJournal.h); none when empty.
    Path saveJournal;
    // Logged errors that read so, with * for anything, are printed but fail nothing.
    std::vector<std::string> expectedErrors;
};

// Plays the real game off screen, on the virtual clock, as a player's finger would. What cannot be done
// throws the reason. Paths are those of NodeSearch.h.
class Driver {
public:
    // How long a finger waits for its target, and how long the game gets to reach a page.
    static constexpr double TARGET_PATIENCE_SECONDS = 5;
    static constexpr double PATIENCE_SECONDS = 60;

    // Launches the game and runs its first frames.
    explicit Driver(DriverOptions options);
    ~Driver();

    Game::Application& App() { return *m_application; }
    const DriverOptions& Options() const { return m_options; }
    // Answers the stand-in by that name so from the next launch on.
    void SetAnswer(const std::string& name, const std::string& value) {
        m_options.game.answers[name] = value;
    }
    Inspection& GetInspection() { return m_inspection; }
    // For choices of the driver's own, which leave the game's draws alone.
    Random& Dice() { return m_dice; }

    // Time
    void Step(int frames = 1);
    void Wait(double seconds);
    // False when the time ran out first.
    bool WaitUntil(const std::function<bool()>& condition, double seconds = PATIENCE_SECONDS);
    // Until a player is logged in and the main scene is up.
    void WaitForHome();
    // In the background that long.
    void Away(double seconds);
    // Quits, and launches again on the same data after that long.
    void Restart(double secondsClosed = 0);
    // Launches as on a new phone; only the server remembers anything.
    void Reinstall();
    // Quits, spoils the player's saved garden as a failing disk would, and launches again.
    void RestartDamaged();

    // The pointer. Positions are on the screen.
    Node& Require(std::string_view path);
    // A point at which a touch reaches the node; waits a little for one.
    Vec2 Reach(std::string_view path);
    void Tap(std::string_view path) { TapAt(Reach(path)); }
    void TapAt(Vec2 position, double secondsHeld = 0);
    void DragBetween(Vec2 from, Vec2 to);

    void Resize(int width, int height);
    void Shot(const Path& file);

private:
    void Launch();
    void Quit(double secondsClosed);
    Renderer& OffscreenRenderer();

    DriverOptions m_options;
    Random m_dice;
    Inspection m_inspection;
    Path m_temporaryFolder;
    std::unique_ptr<Files::PrivateFolder> m_temporaryAccounts;
    int m_launches = 0;
    // Opened for the first screenshot. It outlives the game, whose pictures it holds.
    std::unique_ptr<Window> m_window;
    std::unique_ptr<Game::Application> m_application;
};

} // namespace Tavrelo::Drive
