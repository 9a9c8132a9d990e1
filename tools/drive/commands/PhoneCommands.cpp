#include "app/launch/Application.h"
#include "device/Notifications.h"
#include "device/Settings.h"
#include "device/SimulatedSheets.h"
#include "drive/Command.h"
#include "drive/NodeSearch.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "engine/net/HttpClient.h"

namespace Tavrelo::Drive {
namespace {

// The game answers the back key, a link or a return over the next frames.
constexpr int ANSWER_FRAMES = 3;

void PressBack(Driver& driver, Arguments&) {
    driver.App().PressBack();
    driver.Step(ANSWER_FRAMES);
}

void LetTimePass(Driver& driver, Arguments& arguments) {
    driver.Wait(arguments.Seconds());
}

void GoAway(Driver& driver, Arguments& arguments) {
    driver.Away(arguments.Seconds());
}

void RestartGame(Driver& driver, Arguments& arguments) {
    driver.Restart(arguments.IsEmpty() ? 0 : arguments.Seconds());
}

void Reinstall(Driver& driver, Arguments&) {
    driver.Reinstall();
}

void RestartDamaged(Driver& driver, Arguments&) {
    driver.RestartDamaged();
}

void Walk(Driver& driver, Arguments& arguments) {
    driver.App().Walk(arguments.Integer());
    driver.Step(ANSWER_FRAMES);
}

// As the player would in the phone's settings. The game takes its time from its server at the next login.
void SetPhoneClock(Driver& driver, Arguments& arguments) {
    const std::string way = arguments.Word();
    if (way != "back" && way != "ahead") {
        Fail("the clock goes back or ahead, as in: clock back 1d");
    }
    const double seconds = arguments.Seconds();
    Clock::ShiftWallClock(TimeSpan::FromSeconds(way == "back" ? -seconds : seconds));
    driver.Step(ANSWER_FRAMES);
}

// A flight: the phone's time zone changes while the game runs, and the game sees it from then on.
void SetTimeZone(Driver& driver, Arguments& arguments) {
    const std::string zone = arguments.Word();
    if (!Clock::SetTimeZone(zone)) {
        Fail("there is no time zone {}", zone);
    }
    driver.Step(ANSWER_FRAMES);
}

// The machine sleeps with the game running and wakes that much later: the clocks and the uptime jump
// together, with no trip to the background.
void Sleep(Driver& driver, Arguments& arguments) {
    Clock::Advance(TimeSpan::FromSeconds(arguments.Seconds()));
    driver.Step(ANSWER_FRAMES);
}

// What the phone would show while the game is in the background: its id, when it is due, and its text.
void ExpectReminder(Driver& driver, Arguments& arguments) {
    const std::string pattern = arguments.Rest();
    driver.App().SetFocus(false);
    driver.App().Pause();
    std::vector<std::string> reminders;
    for (const Device::Notification& reminder : Device::Service<Device::Notifications>().Pending()) {
        const DateTime due = Clock::Now().AddSeconds(reminder.delayMilliseconds / 1000.0);
        reminders.push_back(fmt::format("{} {} {}", reminder.id, due.ToString(), reminder.message));
    }
    driver.App().Resume();
    driver.App().SetFocus(true);
    driver.Step(ANSWER_FRAMES);
    if (std::ranges::none_of(reminders,
                             [&](const std::string& line) { return TextMatches(line, pattern); })) {
        Fail("no reminder reads \"{}\"; due are: {}", pattern, Join(reminders, "; "));
    }
}

void OpenLink(Driver& driver, Arguments& arguments) {
    driver.App().OpenLink(arguments.Word());
    driver.Step(ANSWER_FRAMES);
}

void Choose(Driver& driver, Arguments& arguments) {
    const std::string label = arguments.Rest();
    const auto choose = [&label] { return Device::SimulatedSheets::Instance().Choose(label); };
    if (!driver.WaitUntil(choose, Driver::TARGET_PATIENCE_SECONDS)) {
        Fail("no simulated sheet offers \"{}\"", label);
    }
    driver.Step(ANSWER_FRAMES);
}

// The browser of a desktop with no display writes down what it would have opened, after the day and time.
void ExpectOpened(Driver&, Arguments& arguments) {
    constexpr size_t STAMP_WORDS = 2;
    const std::string pattern = arguments.Rest();
    const std::string opened = Files::Read(Device::DataFolder() / "browser.log").value_or("");
    std::vector<std::string> pages = Split(opened, '\n');
    while (!pages.empty() && pages.back().empty()) {
        pages.pop_back();
    }
    std::string last = pages.empty() ? "" : pages.back();
    for (size_t word = 0; word < STAMP_WORDS; ++word) {
        last.erase(0, std::min(last.find(' '), last.size() - 1) + 1);
    }
    if (!TextMatches(last, pattern)) {
        Fail("the browser last opened \"{}\"", last);
    }
}

// Until the next launch. A server that stalls then holds no frame, and the page shows what a player sees
// while waiting.
void LetNetworkRunBeside(Driver&, Arguments&) {
    HttpClient::Instance().SetLockstep(false);
}

void ResizeScreen(Driver& driver, Arguments& arguments) {
    const int width = arguments.Integer();
    const int height = arguments.Integer();
    if (width <= 0 || height <= 0) {
        Fail("a screen needs a width and a height");
    }
    driver.Resize(width, height);
}

const Command s_back("back", "", "presses the back key", &PressBack);
const Command s_wait("wait", "TIME", "plays on for 250ms, 2s, 5m...", &LetTimePass);
const Command s_away("away", "TIME", "stays in the background for 8h, 3d...", &GoAway);
const Command s_restart("restart", "[TIME]", "quits, and launches again after that long", &RestartGame);
const Command s_reinstall("reinstall", "", "starts as on a new phone, with the same server", &Reinstall);
const Command s_restartDamaged("restart-damaged", "", "quits, spoils the saved garden, and launches again",
                               &RestartDamaged);
const Command s_walk("walk", "STEPS", "walks, with the game briefly in the background", &Walk);
const Command s_clock("clock", "back|ahead TIME", "sets the phone's clock, which its next login follows",
                      &SetPhoneClock);
const Command s_zone("zone", "NAME", "moves the phone to a time zone such as Asia/Tokyo, as a flight does",
                     &SetTimeZone);
const Command s_sleep("sleep", "TIME", "the machine sleeps with the game running and wakes after 3d...",
                      &Sleep);
const Command s_expectReminder(
    "expect-reminder", "TEXT",
    "going to the background schedules a reminder that reads \"ID yyyy-MM-dd HH:mm:ss TEXT\"",
    &ExpectReminder);
const Command s_link("link", "URL", "opens a lumfern:// link", &OpenLink);
const Command s_choose("choose", "LABEL", "picks that outcome on a simulated sheet", &Choose);
const Command s_expectOpened("expect-opened", "TEXT", "the browser last opened a page that reads so",
                             &ExpectOpened);
const Command s_liveNetwork("live-network", "",
                            "lets the frames go on while answers are awaited, as on a phone",
                            &LetNetworkRunBeside);
const Command s_resize("resize", "WIDTH HEIGHT", "changes the screen", &ResizeScreen);

} // namespace
} // namespace Tavrelo::Drive
