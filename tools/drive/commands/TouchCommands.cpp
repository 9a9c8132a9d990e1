#include "drive/Command.h"
#include "engine/input/Keyboard.h"
#include "engine/scene/Node.h"
#include "engine/ui/Screen.h"

namespace Tavrelo::Drive {
namespace {

void Tap(Driver& driver, Arguments& arguments) {
    driver.Tap(arguments.Rest());
}

void TapOver(Driver& driver, Arguments& arguments) {
    driver.TapAt(Screen::CentreOf(driver.Require(arguments.Rest())));
}

void Hold(Driver& driver, Arguments& arguments) {
    const Vec2 position = driver.Reach(arguments.Word());
    driver.TapAt(position, arguments.Seconds());
}

void Drag(Driver& driver, Arguments& arguments) {
    const std::string source = arguments.Word();
    const std::string destination = arguments.Word();
    driver.Require(destination);
    const Vec2 from = driver.Reach(source);
    const Vec2 to = Screen::CentreOf(driver.Require(destination));
    if (!Rect::FromCorners(Vec2(0), Screen::Size()).Contains(to)) {
        Fail("\"{}\" is off the screen", destination);
    }
    driver.DragBetween(from, to);
}

// A point that far from the middle of a node, in canvas units, whatever lies there.
Vec2 BesideCentre(Driver& driver, Arguments& arguments) {
    const Vec2 centre = Screen::CentreOf(driver.Require(arguments.Word()));
    const double right = arguments.Number();
    const double up = arguments.Number();
    return centre + Vec2(right, up) * Screen::CanvasScale();
}

void TapBeside(Driver& driver, Arguments& arguments) {
    driver.TapAt(BesideCentre(driver, arguments));
}

void DragBeside(Driver& driver, Arguments& arguments) {
    const Vec2 from = BesideCentre(driver, arguments);
    driver.DragBetween(from, Screen::CentreOf(driver.Require(arguments.Word())));
}

void Swipe(Driver& driver, Arguments& arguments) {
    const Vec2 from = driver.Reach(arguments.Word());
    const double right = arguments.Number();
    const double up = arguments.Number();
    driver.DragBetween(from, from + Vec2(right, up) * Screen::CanvasScale());
}

void TypeText(Driver& driver, Arguments& arguments) {
    if (!Keyboard::Focus()) {
        Fail("no text field has the focus");
    }
    Keyboard::Type(arguments.Rest());
    driver.Step();
}

void EraseTyped(Driver& driver, Arguments& arguments) {
    if (!Keyboard::Focus()) {
        Fail("no text field has the focus");
    }
    for (int left = arguments.Integer(); left > 0; --left) {
        Keyboard::Backspace();
    }
    driver.Step();
}

const Command s_tap("tap", "PATH", "taps it; fails if it stays covered or off screen", &Tap);
const Command s_tapOver("tap-over", "PATH", "taps its middle, whatever covers it", &TapOver);
const Command s_tapBeside("tap-at", "PATH RIGHT UP", "taps that many canvas units from its middle",
                          &TapBeside);
const Command s_dragBeside("drag-at", "PATH RIGHT UP PATH",
                           "drags from that many canvas units beside the first's middle onto the second",
                           &DragBeside);
const Command s_hold("hold", "PATH TIME", "presses it for that long", &Hold);
const Command s_drag("drag", "PATH PATH", "drags the first onto the second", &Drag);
const Command s_swipe("swipe", "PATH RIGHT UP", "drags it by that many canvas units", &Swipe);
const Command s_erase("erase", "N", "takes that many characters from the field that has the focus",
                      &EraseTyped);
const Command s_type("type", "TEXT", "types into the field that has the focus", &TypeText);

} // namespace
} // namespace Tavrelo::Drive
