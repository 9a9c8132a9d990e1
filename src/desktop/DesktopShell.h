#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/core/Object.h"

#include <memory>

namespace Tavrelo {
class Window;
struct WindowEvent;
} // namespace Tavrelo

namespace Tavrelo::Game {

class Application;
struct GameOptions;

// The desktop's part as the phone: a window, the sound card, and sixty frames a second.
class DesktopShell : public Object {
public:
    // Throws a one-line reason when there is no display.
    DesktopShell(Application& application, const GameOptions& options);
    ~DesktopShell() override;

    // Launches the game, and returns when the window is closed or the game quits.
    void Run();

private:
    void Handle(const WindowEvent& event);

    Application& m_application;
    std::unique_ptr<Window> m_window;
    AudioDevice m_audio;
};

} // namespace Tavrelo::Game
