/*
 * Empties the window's event queue, offering each event to the pointer, then to the keyboard and
 * last to the caller's function. A feeder that returns true has used the event up. The screen size
 * is set before the events are read.
 */
#include "engine/input/WindowInput.h"

#include "engine/input/Keyboard.h"
#include "engine/input/Pointer.h"
#include "engine/ui/Screen.h"

namespace Tavrelo {

namespace {

bool FeedPointer(const WindowEvent& event) {
    switch (event.kind) {
    case WindowEvent::Kind::PointerDown:
        Pointer::Press(event.position);
        return true;
    case WindowEvent::Kind::PointerMove:
        Pointer::Move(event.position);
        return true;
    case WindowEvent::Kind::PointerUp:
        Pointer::Release(event.position);
        return true;
    case WindowEvent::Kind::Wheel:
        Pointer::Wheel(event.position, event.wheel);
        return true;
    case WindowEvent::Kind::Minimised:
        Pointer::Cancel();
        // Not used up, so the caller hears of minimising too.
        return false;
    default:
        return false;
    }
}

bool FeedKeyboard(const WindowEvent& event) {
    // Without a focus, Enter and Back also go to the caller.
    if (!Keyboard::Focus()) {
        return false;
    }
    switch (event.kind) {
    case WindowEvent::Kind::Typed:
    case WindowEvent::Kind::Paste:
        Keyboard::Type(event.text);
        return true;
    case WindowEvent::Kind::Backspace:
        Keyboard::Backspace();
        return true;
    case WindowEvent::Kind::Enter:
    case WindowEvent::Kind::Back:
        // While typing, the first Back only drops the focus; the next one reaches the caller.
        Keyboard::SetFocus(nullptr);
        return true;
    default:
        // A letter that is being typed is not also a shortcut.
        return event.kind == WindowEvent::Kind::Key;
    }
}

} // namespace

void PumpWindow(Window& window, const std::function<void(const WindowEvent&)>& handleOther) {
    Screen::SetSize(window.GetRenderer().Size());
    // A focus that changes during the loop below reaches the window at the next call.
    window.SetTyping(Keyboard::Focus() != nullptr);
    while (const std::optional<WindowEvent> event = window.PollEvent()) {
        if (!FeedPointer(*event) && !FeedKeyboard(*event)) {
            handleOther(*event);
        }
    }
}

} // namespace Tavrelo
