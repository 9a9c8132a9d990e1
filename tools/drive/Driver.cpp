/*
 * Runs the whole game in this process on a virtual clock, frame by frame, and works it by pointer.
 * Launch sets up the clock, the random numbers and the screen before it builds the application,
 * and the restarting methods go through Quit and Launch with the same options. Time passes in
 * Step, one frame length at a time, except in Away and Quit, which skip over it. Scenarios name
 * their targets by path: Reach turns a path into a point that a touch really hits, and TapAt and
 * DragBetween work on such points.
 */
#include "drive/Driver.h"

#include "app/launch/Application.h"
#include "app/rules/AppContext.h"
#include "drive/Arguments.h"
#include "drive/NodeSearch.h"
#include "engine/core/Clock.h"
#include "engine/gfx/Bitmap.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Window.h"
#include "engine/input/Pointer.h"
#include "engine/scene/FrameLoop.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Screen.h"
#include "framework/UIManager.h"
#include "state/rules/Player.h"
#include "state/storage/DBController.h"

#include <cstdlib>

namespace Tavrelo::Drive {

namespace {

constexpr int FRAMES_PER_SECOND = 60;
// Rounded up, so that sixty frames are never less than a second.
constexpr TimeSpan FRAME_LENGTH(TimeSpan::TICKS_PER_SECOND / FRAMES_PER_SECOND + 1);
// Enough for a scene to load and its pages to run their first-frame hooks.
constexpr int SETTLING_FRAMES = 2;
constexpr std::string_view SERVER_FOLDER = "server";
constexpr int DRAG_FRAMES = 20;
// The finger rests before it lifts, so that a list stops where it was put.
constexpr int DRAG_REST_FRAMES = 20;

// Fractions of a target's rectangle, in the order in which they are tried.
constexpr Vec2 TOUCH_POINTS[] = {
    {0.5f, 0.5f}, {0.5f, 0.25f}, {0.5f, 0.75f}, {0.25f, 0.5f}, {0.75f, 0.5f}, {0.5f, 0.05f}, {0.5f, 0.95f},
};

// A caption or icon that takes no touches itself stands for its button.
bool TouchReaches(const Node& target, const Node* hit) {
    // A hit on the target or inside it counts. Any other hit counts only if it belongs to the same
    // button and none of the target's graphics takes touches; if one did, something else must be
    // lying over it.
    if (!hit || hit->IsInside(target)) {
        return hit != nullptr;
    }
    const Button* button = target.GetInParents<Button>();
    const std::vector<Graphic*> graphics = target.GetAllInChildren<Graphic>();
    return button && button == hit->GetInParents<Button>() &&
           std::ranges::none_of(graphics, &Graphic::RaycastTarget);
}

bool IsOnScreen(Vec2 position) {
    return Rect::FromCorners(Vec2(0), Screen::Size()).Contains(position);
}

// Several points are tried because the centre may be covered or off screen while another part is
// free. In a rectangle of 200 by 100 from the origin, the first is (100, 50) and the second (100,
// 25).
std::optional<Vec2> FindTouchPoint(const Node& target) {
    const Rect area = target.LocalRect();
    for (const Vec2 fraction : TOUCH_POINTS) {
        const Vec2 position = Screen::FromWorld(target.LocalToWorld(area.Min() + area.Size() * fraction));
        if (IsOnScreen(position) && TouchReaches(target, Pointer::HitAt(position))) {
            return position;
        }
    }
    return std::nullopt;
}

} // namespace

Driver::Driver(DriverOptions options) : m_options(std::move(options)), m_dice(m_options.seed) {
    if (m_options.game.dataDir.empty()) {
        // m_temporaryFolder stays empty when the caller names a folder. That is how the destructor
        // and Reinstall know which data they may delete.
        m_options.game.dataDir = m_temporaryFolder = Files::MakeTemporaryFolder("lumfern-drive");
    }
    // Scenarios never sign in to the desktop user's own pretend accounts.
    if (m_options.game.accountsDir.empty()) {
        m_temporaryAccounts = std::make_unique<Files::PrivateFolder>("lumfern-accounts");
        m_options.game.accountsDir = m_temporaryAccounts->GetPath();
    }
    Launch();
}

Driver::~Driver() {
    // The application goes first, while the folders it works in still exist.
    m_application.reset();
    if (!m_temporaryFolder.empty()) {
        // With an error code the removal reports no failure by throwing, which a destructor must
        // not do.
        std::error_code ignored;
        std::filesystem::remove_all(m_temporaryFolder, ignored);
    }
    m_temporaryAccounts.reset();
}

void Driver::Launch() {
    Clock::UseVirtual(m_options.now);
    if (!Clock::SetTimeZone(m_options.timeZone)) {
        Fail("there is no time zone {}", m_options.timeZone);
    }
    // The launch count fills the upper 32 bits: seed 7 gives 7 at the first launch and 4294967303
    // at the second. Each launch gets other numbers, yet a scenario repeats exactly.
    Random::SeedProcess(m_options.seed + (static_cast<std::uint64_t>(m_launches++) << 32));
    Screen::SetSize(Vec2(m_options.game.windowWidth, m_options.game.windowHeight));
    Screen::SetRendererSource([this]() -> Renderer& { return OffscreenRenderer(); });
    Framework::UIManager::SetHasScreen(true);
    m_application = std::make_unique<Game::Application>(m_options.game);
    // Cleared once the application has been built with it, so that a restart does not open the
    // link again.
    m_options.game.link.clear();
    m_application->Launch();
    Step(SETTLING_FRAMES);
}

void Driver::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        Clock::Advance(FRAME_LENGTH);
        FrameLoop::Step();
    }
}

void Driver::Wait(double seconds) {
    // 0.6 seconds are 36 frames. The nearest whole number counts, so a wait of less than half a
    // frame steps none.
    Step(RoundToInt(seconds * FRAMES_PER_SECOND));
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first step and once more after the last, so a limit of 0
    // still tests it once.
    for (int framesLeft = RoundToInt(seconds * FRAMES_PER_SECOND); !condition(); --framesLeft) {
        if (framesLeft <= 0) {
            return false;
        }
        Step();
    }
    return true;
}

void Driver::WaitForHome() {
    // Runs before each step of the wait, so the consent page is accepted whenever it turns up.
    const auto consentThenSeeHome = [] {
        if (Node* accept = Scene::Find("GDPRAlertCanvas(Clone)/root/bg_alert/sureButton")) {
            Pointer::Click(*accept);
        }
        return Game::HasPlayer() && Scene::ActiveName() == Game::AppContext::MAIN_SCENE;
    };
    if (!WaitUntil(consentThenSeeHome)) {
        Fail("the game did not get past its loading page");
    }
    Step(SETTLING_FRAMES);
}

void Driver::Away(double seconds) {
    // A touch still held down would otherwise last through the absence. The clock then jumps in
    // one go, with no frames in between.
    Pointer::Cancel();
    m_application->SetFocus(false);
    m_application->Pause();
    Clock::Advance(TimeSpan::FromSeconds(seconds));
    m_application->Resume();
    m_application->SetFocus(true);
    Step(SETTLING_FRAMES);
}

void Driver::Quit(double secondsClosed) {
    // The zone and time are read back because they may have changed since the launch, and Launch
    // sets the clock from these options.
    m_options.timeZone = Clock::TimeZoneName();
    m_options.now = Clock::UtcNow().AddSeconds(secondsClosed);
    m_application.reset();
}

void Driver::Restart(double secondsClosed) {
    Quit(secondsClosed);
    Launch();
}

void Driver::Reinstall() {
    if (m_temporaryFolder.empty()) {
        Fail("only a temporary data folder is emptied");
    }
    Quit(0);
    for (const auto& entry : std::filesystem::directory_iterator(m_temporaryFolder)) {
        // What the server holds outlives a reinstallation, just as it would outlive the app on a
        // device.
        if (entry.path().filename() != SERVER_FOLDER) {
            std::filesystem::remove_all(entry.path());
        }
    }
    Launch();
}

void Driver::RestartDamaged() {
    constexpr size_t RUBBISH_BYTES = 4096;
    WaitForHome();
    // Asked for before Quit, as the player is gone once the application is.
    const Path database = Game::DBController::GetUserDBPath(Game::Player().GetUserModel().Id);
    Quit(0);
    // SQLite could use these files to bring back pages of the old database, so they go before the
    // rubbish is written.
    for (const char* companion : {"-wal", "-shm", "-journal"}) {
        std::filesystem::remove(database.string() + companion);
    }
    if (!Files::Write(database, std::string(RUBBISH_BYTES, 'x'))) {
        Fail("{} cannot be spoilt", database.filename().string());
    }
    Launch();
}

Node& Driver::Require(std::string_view path) {
    if (!WaitUntil([path] { return FindNode(path) != nullptr; }, TARGET_PATIENCE_SECONDS)) {
        Fail("\"{}\" is not shown", path);
    }
    return *FindNode(path);
}

// A player taps what has come to rest, or what has kept moving for as long as a fan takes to open.
Vec2 Driver::Reach(std::string_view path) {
    constexpr int MOVING_TARGET_FRAMES = 20;
    std::optional<Vec2> position;
    std::optional<Rect> lastPlace;
    int framesSeen = 0;
    const auto findPosition = [&] {
        // Brings the layout up to date, so that the places compared are those of this frame.
        Layout::Flush();
        const Node* target = FindNode(path);
        position = target ? FindTouchPoint(*target) : std::nullopt;
        if (!position) {
            lastPlace.reset();
            return false;
        }
        const Rect place = Screen::RectOf(*target);
        // On the first sight lastPlace is empty and matches nothing, so a target must hold its
        // place over at least one step. One that keeps moving is accepted on its 21st sighting,
        // and if no touch reaches it in between, only the place is forgotten, not the count.
        const bool isAtRest = lastPlace == place;
        lastPlace = place;
        return isAtRest || ++framesSeen > MOVING_TARGET_FRAMES;
    };
    if (WaitUntil(findPosition, TARGET_PATIENCE_SECONDS)) {
        return *position;
    }
    // The wait ran out, so the checks from here on find the most telling reason: not there, off
    // the screen, covered, or deaf to touches.
    const Node* target = FindNode(path);
    if (!target) {
        Fail("\"{}\" is not shown", path);
    }
    if (!IsOnScreen(Screen::CentreOf(*target))) {
        Fail("\"{}\" is off the screen", target->Path());
    }
    if (const Node* cover = Pointer::HitAt(Screen::CentreOf(*target))) {
        Fail("a touch on \"{}\" lands on \"{}\"", target->Path(), cover->Path());
    }
    Fail("\"{}\" takes no touches", target->Path());
}

void Driver::TapAt(Vec2 position, double secondsHeld) {
    Pointer::Press(position);
    // At least one frame passes between press and release, even with no time held.
    Step();
    Wait(secondsHeld);
    Pointer::Release(position);
    Step(SETTLING_FRAMES);
}

void Driver::DragBetween(Vec2 from, Vec2 to) {
    Pointer::Press(from);
    for (int frame = 1; frame <= DRAG_FRAMES; ++frame) {
        Step();
        // Frame 20 lands exactly on the end point. A drag of 200 units moves 10 with each frame.
        Pointer::Move(Lerp(from, to, static_cast<float>(frame) / DRAG_FRAMES));
    }
    Step(DRAG_REST_FRAMES);
    Pointer::Release(to);
    Step(SETTLING_FRAMES);
}

void Driver::Resize(int width, int height) {
    m_options.game.windowWidth = width;
    m_options.game.windowHeight = height;
    // The old window has the old size. OffscreenRenderer opens a new one when it is next asked
    // for.
    m_window.reset();
    Screen::SetSize(Vec2(width, height));
    Step(SETTLING_FRAMES);
}

Renderer& Driver::OffscreenRenderer() {
    if (!m_window) {
        m_window = Window::OpenOffscreen(m_options.game.windowWidth, m_options.game.windowHeight);
    }
    return m_window->GetRenderer();
}

void Driver::Shot(const Path& file) {
    if (!m_options.takesShots) {
        return;
    }
    // Drawn afresh, since stepping the frames here does not itself draw to this window.
    Screen::Draw(OffscreenRenderer());
    const Path target = m_options.shotFolder / file;
    std::filesystem::create_directories(target.parent_path());
    if (!OffscreenRenderer().ReadPixels().SavePng(target)) {
        Fail("{} could not be written", target.string());
    }
}

} // namespace Tavrelo::Drive
