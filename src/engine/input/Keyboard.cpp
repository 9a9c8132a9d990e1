#include "engine/input/Keyboard.h"

#include "engine/core/Statics.h"
#include "engine/scene/Caught.h"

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
    if (previous == target)
        return;
    Static<KeyboardFocus>().target = target;
    if (previous)
        RunCaught("end of typing", [&] { previous->OnFocusChanged(false); });
    if (target && Focus() == target)
        target->OnFocusChanged(true);
}

void Keyboard::Type(std::string_view text) {
    if (TypingTarget* target = Focus())
        RunCaught("typing", [&] { target->OnTyped(text); });
}

void Keyboard::Backspace() {
    if (TypingTarget* target = Focus())
        RunCaught("typing", [&] { target->OnBackspace(); });
}

} // namespace Tavrelo
