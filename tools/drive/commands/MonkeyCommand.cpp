/*
 * Plays the game at random for a given number of moves. Each round draws a weighted move, plays
 * it, pauses for a random while and relaunches the game if it asked to quit. Choices, points and
 * pauses all come from the driver's dice.
 */
#include "app/launch/Application.h"
#include "drive/Command.h"
#include "engine/input/Pointer.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Screen.h"

namespace Tavrelo::Drive {
namespace {

// From one second to three days; LeaveForAWhile picks one entry by its index.
constexpr double MONKEY_ABSENCES_SECONDS[] = {1, 5, 30, 600, 8 * 3600, 3 * 86400};
constexpr float LONGEST_MONKEY_PAUSE_SECONDS = 0.6f;

Vec2 AnyPoint(Driver& driver) {
    const float x = driver.Dice().Range(0.0f, Screen::Size().x);
    return {x, driver.Dice().Range(0.0f, Screen::Size().y)};
}

// Blind taps would seldom get past the first page. A button that slides off the screen cannot be touched
// there.
void TapAnyButton(Driver& driver) {
    const Rect screen = Rect::FromCorners(Vec2(0), Screen::Size());
    std::vector<Vec2> reachable;
    for (const Node* root : Scene::Current().Roots()) {
        for (const Button* button : root->GetAllInChildren<Button>()) {
            const Vec2 centre = Screen::CentreOf(button->GetNode());
            const bool isTouchable = button->IsActiveAndEnabled() && screen.Contains(centre);
            // A button can be on screen and yet lie under another page. It counts as reachable
            // only if a touch at its centre hits its own node or one inside it.
            const Node* hit = isTouchable ? Pointer::HitAt(centre) : nullptr;
            if (hit && hit->IsInside(button->GetNode())) {
                reachable.push_back(centre);
            }
        }
    }
    const int count = static_cast<int>(reachable.size());
    // With no reachable button the tap goes to a random point, so the move is still played.
    driver.TapAt(count == 0 ? AnyPoint(driver) : reachable[driver.Dice().Range(0, count)]);
}

void TapAnywhere(Driver& driver) {
    driver.TapAt(AnyPoint(driver));
}

void DragAnywhere(Driver& driver) {
    // C++ does not fix the order in which arguments are evaluated, so the start is drawn in its
    // own statement. The same draws then give the same drag.
    const Vec2 from = AnyPoint(driver);
    driver.DragBetween(from, AnyPoint(driver));
}

void BackOut(Driver& driver) {
    driver.App().PressBack();
}

void LeaveForAWhile(Driver& driver) {
    const int choices = static_cast<int>(std::size(MONKEY_ABSENCES_SECONDS));
    driver.Away(MONKEY_ABSENCES_SECONDS[driver.Dice().Range(0, choices)]);
}

struct MonkeyMove {
    int percent;
    void (*play)(Driver&);
};

// The shares must add up to 100, or PlayAnyMove would leave some rolls without a move.
constexpr MonkeyMove MONKEY_MOVES[] = {
    {55, &TapAnyButton}, {20, &TapAnywhere}, {15, &DragAnywhere}, {9, &BackOut}, {1, &LeaveForAWhile},
};

void PlayAnyMove(Driver& driver) {
    int roll = driver.Dice().Range(0, 100);
    for (const MonkeyMove& move : MONKEY_MOVES) {
        // A roll of 80 becomes 25 after the first share, 5 after the second and -10 after the
        // third, so it plays DragAnywhere.
        roll -= move.percent;
        if (roll < 0) {
            return move.play(driver);
        }
    }
}

void RunMonkey(Driver& driver, Arguments& arguments) {
    for (int movesLeft = arguments.Integer(); movesLeft > 0; --movesLeft) {
        PlayAnyMove(driver);
        driver.Wait(driver.Dice().Range(0.0f, LONGEST_MONKEY_PAUSE_SECONDS));
        if (FrameLoop::QuitRequested()) {
            driver.Restart();
        }
    }
}

const Command s_monkey("monkey", "N", "makes that many random taps, drags, backs and absences", &RunMonkey);

} // namespace
} // namespace Tavrelo::Drive
