#include "device/SimulatedSheets.h"
#include "drive/Command.h"
#include "engine/core/Strings.h"
#include "engine/input/Pointer.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Screen.h"
#include "framework/UIManager.h"
#include "state/rules/Player.h"
#include "tasks/rules/TutorialConfigDatabase.h"

#include <limits>

namespace Tavrelo::Drive {
namespace {

using Game::TutorialPageMode;

// As long as the shade and the dialog take to settle.
constexpr double READING_SECONDS = 0.5;
constexpr double STEP_PATIENCE_SECONDS = 120;

// Follows a tutorial as a player would, by what the overlay shows.
class TutorialPlayer {
public:
    TutorialPlayer(Driver& driver, TutorialPageMode mode) : m_driver(driver), m_mode(mode) {}

    void PlayUntil(int lastStep, const std::string& shotPrefix) {
        m_driver.WaitForHome();
        if (!m_driver.WaitUntil([this] { return IsFinished() || Overlay(); })) {
            Fail("the tutorial {} did not begin", m_mode);
        }
        while (!IsFinished() && Step() < lastStep) {
            PlayStep(shotPrefix);
        }
        AnswerThePhone();
    }

private:
    int Step() const { return Game::Player().GetUserModel().GetTutorialStep(m_mode); }
    bool IsFinished() const { return Game::Player().GetUserModel().HasTutorialFinished(m_mode); }

    Node* Overlay() const {
        const bool isRunning = Game::TutorialConfigDatabase::Instance().GetMode() == m_mode;
        return isRunning ? Framework::UIManager::Instance().GetOpenUI(Framework::UIType::TutorialCanvas)
                         : nullptr;
    }

    void PlayStep(const std::string& shotPrefix) {
        AnswerThePhone();
        const int step = Step();
        const double deadline = FrameLoop::Time() + STEP_PATIENCE_SECONDS;
        const auto hasMovedOn = [this, step] { return Step() != step; };
        if (!shotPrefix.empty() && !m_driver.WaitUntil(hasMovedOn, 2 * READING_SECONDS)) {
            m_driver.Shot(fmt::format("{}{:02}.png", shotPrefix, step));
        }
        while (!m_driver.WaitUntil(hasMovedOn, READING_SECONDS)) {
            if (!Overlay()) {
                Fail("the tutorial {} closed at step {}", m_mode, step);
            }
            if (FrameLoop::Time() > deadline) {
                Fail("the tutorial {} is stuck at step {}", m_mode, step);
            }
            AnswerThePhone();
            Act();
        }
    }

    void AnswerThePhone() {
        Device::SimulatedSheets& sheets = Device::SimulatedSheets::Instance();
        while (sheets.Choose("Allow") || sheets.Dismiss()) {
            m_driver.Wait(READING_SECONDS);
        }
    }

    void Act() {
        if (Overlay()->Child("button").ActiveSelf()) {
            m_driver.TapAt(Screen::CentreOf(Overlay()->Child("button")));
        } else if (Overlay()->Child("home").ActiveSelf()) {
            const auto* step = Game::TutorialConfigDatabase::Instance().GetCurrentRunningStep();
            m_driver.DragBetween(Screen::CentreOf(m_driver.Require(step->gDragFrom)),
                                 Screen::CentreOf(m_driver.Require(step->gDragTo)));
        } else if (!Overlay()->Child("root").ActiveSelf()) {
            DismissPopup();
        }
    }

    // Popups close by their close button, or else by a tap beside their content.
    void DismissPopup() {
        const Vec2 besideContent = Screen::Size() * Vec2(0.5f, 0.04f);
        if (Node* cover = Pointer::HitAt(besideContent)) {
            for (const Button* button : cover->Root().GetAllInChildren<Button>()) {
                if (button->IsActiveAndEnabled() && Contains(ToLower(button->GetNode().Name()), "close")) {
                    return m_driver.TapAt(Screen::CentreOf(button->GetNode()));
                }
            }
        }
        m_driver.TapAt(besideContent);
    }

    Driver& m_driver;
    TutorialPageMode m_mode;
};

void PlayTutorial(Driver& driver, Arguments& arguments) {
    const std::string name = arguments.Word();
    const std::optional<TutorialPageMode> mode = ParseEnum<TutorialPageMode>(name);
    if (!mode) {
        Fail("\"{}\" is not a tutorial", name);
    }
    int lastStep = std::numeric_limits<int>::max();
    std::string shotPrefix;
    while (!arguments.IsEmpty()) {
        const std::string option = arguments.Word();
        if (option == "to") {
            lastStep = arguments.Integer();
        } else if (option == "shots") {
            shotPrefix = arguments.Word();
        } else {
            Fail("\"{}\" is neither \"to\" nor \"shots\"", option);
        }
    }
    TutorialPlayer(driver, *mode).PlayUntil(lastStep, shotPrefix);
}

const Command s_tutorial("tutorial", "MODE [to STEP] [shots PREFIX]",
                         "follows that tutorial to its end, or until it reaches the step", &PlayTutorial);

} // namespace
} // namespace Tavrelo::Drive
