/*
 * Plays one tutorial through the driver, by pointer, until the player's model says that it has
 * reached a given step or finished. PlayUntil repeats PlayStep, which repeats Act until the step
 * number changes. Progress is read only from the model, while the overlay's children decide what
 * Act does. Sheets of the phone are answered before each action, and a step that closes early or
 * takes too long ends the run with a failure.
 */
#include "drive/TutorialPlayer.h"

#include "device/SimulatedSheets.h"
#include "drive/Arguments.h"
#include "engine/core/Strings.h"
#include "engine/input/Pointer.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Screen.h"
#include "framework/UIManager.h"
#include "state/rules/Player.h"
#include "tasks/rules/TutorialConfigDatabase.h"
#include "tasks/views/TutorialTargetSearch.h"

namespace Tavrelo::Drive {
namespace {

// As long as the shade and the dialog take to settle.
constexpr double READING_SECONDS = 0.5;
// Counted afresh for each step, on the clock of the frame loop.
constexpr double STEP_PATIENCE_SECONDS = 120;

} // namespace

// The last step is reached but not played: from step 3 with lastStep 5, steps 3 and 4 are played.
// TO_THE_END leaves only IsFinished to stop the loop.
void TutorialPlayer::PlayUntil(int lastStep, const std::string& shotPrefix) {
    m_driver.WaitForHome();
    // A tutorial that had already finished counts as begun, so playing it again does nothing
    // instead of failing.
    if (!m_driver.WaitUntil([this] { return IsFinished() || Overlay(); })) {
        Fail("the tutorial {} did not begin", m_mode);
    }
    while (!IsFinished() && Step() < lastStep) {
        PlayStep(shotPrefix);
    }
    AnswerThePhone(m_driver);
}

int TutorialPlayer::Step() const {
    return Game::Player().GetUserModel().GetTutorialStep(m_mode);
}
bool TutorialPlayer::IsFinished() const {
    return Game::Player().GetUserModel().HasTutorialFinished(m_mode);
}

Node* TutorialPlayer::Overlay() const {
    // An open overlay that belongs to another tutorial's mode is treated as none.
    const bool isRunning = Game::TutorialConfigDatabase::Instance().GetMode() == m_mode;
    return isRunning ? Framework::UIManager::Instance().GetOpenUI(Framework::UIType::TutorialCanvas)
                     : nullptr;
}

void TutorialPlayer::PlayStep(const std::string& shotPrefix) {
    AnswerThePhone(m_driver);
    const int step = Step();
    const double deadline = FrameLoop::Time() + STEP_PATIENCE_SECONDS;
    const auto hasMovedOn = [this, step] { return Step() != step; };
    // A step that moves on by itself within a second gets no picture. Without a prefix this wait
    // is skipped altogether. Step 7 is saved with the ending "07.png".
    if (!shotPrefix.empty() && !m_driver.WaitUntil(hasMovedOn, 2 * READING_SECONDS)) {
        m_driver.Shot(fmt::format("{}{:02}.png", shotPrefix, step));
    }
    // The wait comes before the action, so each action has half a second to take effect. One that
    // changed nothing is tried again until the deadline.
    while (!m_driver.WaitUntil(hasMovedOn, READING_SECONDS)) {
        if (!Overlay()) {
            Fail("the tutorial {} closed at step {}", m_mode, step);
        }
        if (FrameLoop::Time() > deadline) {
            Fail("the tutorial {} is stuck at step {}", m_mode, step);
        }
        AnswerThePhone(m_driver);
        m_driver.GetInspection().Inspect(*Overlay(), fmt::format("{} step {}", m_mode, step));
        Act();
    }
}

void TutorialPlayer::AnswerThePhone(Driver& driver) {
    Device::SimulatedSheets& sheets = Device::SimulatedSheets::Instance();
    // Dismiss is tried only when "Allow" could not be chosen. The loop goes on because another
    // sheet may follow the one just answered.
    while (sheets.Choose("Allow") || sheets.Dismiss()) {
        driver.Wait(READING_SECONDS);
    }
}

// The checks go in order: an active button is tapped, else an active home means a drag. If root is
// inactive as well, whatever is in front is dismissed. With only root active nothing is done, and
// PlayStep waits another round.
void TutorialPlayer::Act() {
    if (Overlay()->Child("button").ActiveSelf()) {
        const Vec2 spot = Screen::CentreOf(Overlay()->Child("button"));
        RequireLitTargetAt(spot);
        m_driver.TapAt(spot);
    } else if (Overlay()->Child("home").ActiveSelf()) {
        const auto* step = Game::TutorialConfigDatabase::Instance().GetCurrentRunningStep();
        m_driver.DragBetween(Screen::CentreOf(m_driver.Require(step->gDragFrom)),
                             Screen::CentreOf(m_driver.Require(step->gDragTo)));
    } else if (!Overlay()->Child("root").ActiveSelf()) {
        DismissPopup(m_driver);
    }
}

// The overlay's button stands in for the target, so a player only finds it where the target is shown.
void TutorialPlayer::RequireLitTargetAt(Vec2 spot) const {
    const auto* step = Game::TutorialConfigDatabase::Instance().GetCurrentRunningStep();
    if (!step || step->gOperation != Game::TutorialStepOperation::Click) {
        return;
    }
    const std::optional<Game::TutorialTarget> target = Game::FindTutorialTarget(*step);
    // A target that is not found, or has no highlight, passes without a failure.
    if (target && target->highlight && !Screen::RectOf(*target->highlight).Contains(spot)) {
        Fail("the tutorial {} at step {} answers beside {}", m_mode, Step(), target->highlight->Name());
    }
}

void TutorialPlayer::DismissPopup(Driver& driver) {
    // On a screen of 1000 by 2000 this is the point 500, 80.
    const Vec2 besideContent = Screen::Size() * Vec2(0.5f, 0.04f);
    if (Node* cover = Pointer::HitAt(besideContent)) {
        // The search covers the whole root of whatever was hit, and the first enabled button with
        // "close" in its name, in any case, is the only one tapped.
        for (const Button* button : cover->Root().GetAllInChildren<Button>()) {
            if (button->IsActiveAndEnabled() && Contains(ToLower(button->GetNode().Name()), "close")) {
                return driver.TapAt(Screen::CentreOf(button->GetNode()));
            }
        }
    }
    driver.TapAt(besideContent);
}

} // namespace Tavrelo::Drive
