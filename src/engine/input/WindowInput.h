#pragma once

#include "engine/gfx/Window.h"

namespace Tavrelo {

// Passes the window's size to the screen and its events to the pointer and the keyboard. What the interface
// has no use for (the back key, other keys, minimising, closing) goes to the caller's function.
void PumpWindow(Window& window, const std::function<void(const WindowEvent&)>& handleOther);

} // namespace Tavrelo
