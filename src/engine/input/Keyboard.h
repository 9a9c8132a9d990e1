#pragma once

#include "engine/scene/Component.h"

#include <string_view>

namespace Tavrelo {

// A component that can be typed into.
class TypingTarget : public Component {
public:
    virtual void OnTyped(std::string_view text) = 0;
    virtual void OnBackspace() = 0;
    virtual void OnFocusChanged(bool focused) = 0;
};

// Sends what is typed to the one component that has the focus. Without one, typing does nothing.
class Keyboard {
public:
    static TypingTarget* Focus();
    static void SetFocus(TypingTarget* target);

    static void Type(std::string_view text);
    static void Backspace();
};

} // namespace Tavrelo
