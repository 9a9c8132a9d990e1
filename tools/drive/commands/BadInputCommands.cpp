// Commands for playing on while the server, the network or the files misbehave.
#include "app/launch/Application.h"
#include "app/rules/AppContext.h"
#include "device/Settings.h"
#include "device/SimulatedSheets.h"
#include "drive/Command.h"
#include "drive/ErrorWatch.h"
#include "energy/rules/StepSourceChoice.h"
#include "engine/core/Files.h"
#include "engine/input/Pointer.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Screen.h"
#include "framework/UIManager.h"
#include "state/rules/Player.h"

#include <iostream>
#include <map>

namespace Tavrelo::Drive {
namespace {

constexpr double SECONDS_BETWEEN_LOOKS = 1;

bool IsInMainScene() {
    return Game::HasPlayer() && Scene::ActiveName() == Game::AppContext::MAIN_SCENE;
}

bool IsMessage(std::string_view rootName) {
    return rootName.find("Alert") != std::string_view::npos || rootName.starts_with("GDPR");
}

// A button that a finger can reach on the newest alert: the last of them, where alerts put the one that goes
// on. The shade behind an alert is a button too, which closes nothing.
std::optional<Vec2> AlertButton() {
    const std::span<Node* const> roots = Scene::Current().Roots();
    for (auto root = roots.rbegin(); root != roots.rend(); ++root) {
        if (!(*root)->ActiveInScene() || !IsMessage((*root)->Name())) {
            continue;
        }
        std::optional<Vec2> last;
        for (const Button* button : (*root)->GetAllInChildren<Button>()) {
            const Vec2 centre = Screen::CentreOf(button->GetNode());
            const Node* hit = button->IsActiveAndEnabled() ? Pointer::HitAt(centre) : nullptr;
            if (hit && hit->IsInside(button->GetNode()) && !button->GetNode().Name().starts_with("bg_")) {
                last = centre;
            }
        }
        if (last) {
            return last;
        }
    }
    return std::nullopt;
}

void ExpectError(Driver&, Arguments& arguments) {
    ErrorWatch::Expect(arguments.Rest());
}

void Try(Driver& driver, Arguments& arguments) {
    const std::string command = arguments.Rest();
    try {
        Command::Run(driver, command);
    } catch (const std::exception& failure) {
        std::cerr << "try " << command << ": " << failure.what() << "\n";
    }
}

// Answers every alert and sheet on the way, as a patient player would, and counts the alerts.
void ReachHome(Driver& driver, Arguments& arguments) {
    const double patienceSeconds = arguments.Seconds();
    int messages = 0;
    for (double waited = 0; !IsInMainScene(); waited += SECONDS_BETWEEN_LOOKS) {
        if (waited > patienceSeconds) {
            Fail("the game did not reach home in {} s, after {} alerts", patienceSeconds, messages);
        }
        Device::SimulatedSheets& sheets = Device::SimulatedSheets::Instance();
        if (sheets.Choose("Allow") || sheets.Dismiss()) {
            driver.Step();
        } else if (const std::optional<Vec2> button = AlertButton()) {
            ++messages;
            driver.TapAt(*button);
        }
        driver.Wait(SECONDS_BETWEEN_LOOKS);
        if (FrameLoop::QuitRequested()) {
            driver.Restart();
        }
    }
    driver.Step(2);
    std::cerr << "reach-home: alerts answered " << messages << "\n";
}

// Answers the phone's sheets that stand above the game, as reach-home does.
void AnswerSheets(Driver& driver, Arguments&) {
    Device::SimulatedSheets& sheets = Device::SimulatedSheets::Instance();
    while (sheets.Choose("Allow") || sheets.Dismiss()) {
        driver.Step();
    }
}

// Presses back until home is the only page left, for a run that cannot know which pages it reached.
void BackToHome(Driver& driver, Arguments&) {
    constexpr int MOST_PRESSES = 12;
    for (int presses = 0; presses < MOST_PRESSES && Framework::UIManager::Instance().HasOpenMoreThanOnePage();
         ++presses) {
        driver.App().PressBack();
        driver.Wait(SECONDS_BETWEEN_LOOKS);
    }
}

// Chooses Fitbit for the steps, and comes back from its sign-in page with the token, as its page would.
void SignInToFitbit(Driver& driver, Arguments& arguments) {
    constexpr std::string_view STATE_FIELD = "state=";
    const std::string token = arguments.Word();
    if (!IsInMainScene()) {
        Fail("the sign-in starts at home");
    }
    Game::StepSourceChoice::Choose(Game::EnergySyncOptions::Fitbit, [] {});
    driver.Step(2);
    const std::string opened = Files::Read(Device::DataFolder() / "browser.log").value_or("");
    const size_t at = opened.rfind(STATE_FIELD);
    if (at == std::string::npos) {
        Fail("the Fitbit sign-in page was not opened");
    }
    const size_t start = at + STATE_FIELD.size();
    const std::string state = opened.substr(start, opened.find_first_of("&\n", start) - start);
    driver.App().OpenLink(
        fmt::format("lumfern://handleFitbitAuth#scope=activity&access_token={}&state={}", token, state));
    driver.Step(2);
}

// As the phone losing its network and finding it again: requests fail at once meanwhile. A launch takes the
// network of the options again.
void SetNetwork(Driver& driver, Arguments& arguments) {
    const std::string kind = arguments.Word();
    static const std::map<std::string, Device::Network> KINDS{{"wifi", Device::Network::LocalArea},
                                                              {"carrier", Device::Network::Carrier},
                                                              {"none", Device::Network::None}};
    const auto found = KINDS.find(kind);
    if (found == KINDS.end()) {
        Fail("the network is wifi, carrier or none");
    }
    Device::Settings::Current().network = found->second;
    HttpClient::Instance().SetOffline(found->second == Device::Network::None);
    driver.Step(2);
}

// A video that the network has loaded already stays to be shown, so a scenario says so before a restart.
void SetVideos(Driver& driver, Arguments& arguments) {
    const std::string kind = arguments.Word();
    if (kind != "none" && kind != "some") {
        Fail("the videos are none or some");
    }
    Device::Settings::Current().answers["videos"] = kind;
    driver.SetAnswer("videos", kind);
    driver.Step(1);
}

const Command s_network("network", "wifi|carrier|none", "the phone's network until the next launch",
                        &SetNetwork);
const Command s_videos("videos", "none|some",
                       "whether the video network has videos to load, for the rest of the run", &SetVideos);
const Command s_expectError("expect-error", "TEXT",
                            "an error that reads so is the game's answer to bad input", &ExpectError);
const Command s_try("try", "COMMAND", "plays the command and goes on if it fails", &Try);
const Command s_signInToFitbit("sign-in-fitbit", "TOKEN",
                               "takes the steps from Fitbit, signed in with the token", &SignInToFitbit);
const Command s_answerSheets("answer-sheets", "", "allows or dismisses every sheet of the phone",
                             &AnswerSheets);
const Command s_backToHome("back-to-home", "", "presses back until no page is left over home", &BackToHome);
const Command s_reachHome("reach-home", "TIME",
                          "answers alerts until the main scene is up, for that long at most", &ReachHome);

} // namespace
} // namespace Tavrelo::Drive
