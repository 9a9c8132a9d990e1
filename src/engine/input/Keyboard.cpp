/*
 * Keeps the one focused TypingTarget, passes it text and backspaces, and tells the old and the new
 * target when the focus moves.
 */
#include "engine/input/Keyboard.h"

#include "engine/core/Log.h"
#include "engine/core/Statics.h"

namespace Tavrelo {

namespace {

struct KeyboardFocus {
    Ref<TypingTarget> target;
};

} // namespace

TypingTarget* Keyboard::Focus() {
    return Static<KeyboardFocus>().target.Get();
}

void Keyboard::SetFocus(TypingTarget* target) {
    TypingTarget* previous = Focus();
    if (previous == target) {
        return;
    }
    // Stored before either side is told, so a handler that asks for the focus sees the new one.
    Static<KeyboardFocus>().target = target;
    if (previous) {
        Log::Catching([&] { previous->OnFocusChanged(false); }, "end of typing");
    }
    // The previous target's handler may have moved the focus again.
    if (target && Focus() == target) {
        target->OnFocusChanged(true);
    }
}

void Keyboard::Type(std::string_view text) {
    if (TypingTarget* target = Focus()) {
        Log::Catching([&] { target->OnTyped(text); }, "typing");
    }
}

void Keyboard::Backspace() {
    if (TypingTarget* target = Focus()) {
        Log::Catching([&] { target->OnBackspace(); }, "typing");
    }
}

} // namespace Tavrelo
