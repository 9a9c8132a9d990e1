#pragma once

#include <functional>

namespace Tavrelo::Game {

namespace AttController {
// This build asks for no tracking permission, so the action runs at once.
void CheckAttAlertPageDisplay(const std::function<void()>& action);
} // namespace AttController

namespace NativeUMPWrapper {
// Shows the advertisement consent form where it is still due.
void RequestUMP(std::function<void()> onComplete = {});
} // namespace NativeUMPWrapper

} // namespace Tavrelo::Game
