#include "desktop/DesktopShell.h"

#include "app/launch/Application.h"
#include "app/launch/GameOptions.h"
#include "engine/assets/Assets.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/gfx/Bitmap.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Window.h"
#include "engine/input/Keyboard.h"
#include "engine/input/WindowInput.h"
#include "engine/scene/FrameLoop.h"
#include "engine/ui/Screen.h"
#include "framework/UIManager.h"

#include <thread>

namespace Tavrelo::Game {

namespace {

constexpr const char* ICON_SPRITE = "ui_common_sheets/app_icon";
constexpr int STEPS_PER_KEY_PRESS = 1000;
// After a stall, animations go on from where they were and do not leap.
constexpr double LONGEST_FRAME_SECONDS = 1.0 / 3.0;
// A display that runs at sixty sets the pace by itself, so the loop wakes a little early for it.
constexpr double SHORTEST_FRAME_SECONDS = FrameLoop::FRAME_SECONDS - 0.0005;
constexpr double BACKGROUND_POLL_SECONDS = 0.1;

void SleepUntil(double realtime) {
    std::this_thread::sleep_for(std::chrono::duration<double>(realtime - Clock::RealtimeSinceStartup()));
}

} // namespace

DesktopShell::DesktopShell(Application& application, const GameOptions& options)
    : m_application(application),
      m_window(Window::Open("Lumfern", options.windowWidth, options.windowHeight)) {
    if (const Sprite icon = Assets::FindSprite(ICON_SPRITE)) {
        m_window->SetIcon(icon.GetTexture()->Decode(1));
    }
}

// The game goes first, while its pictures and sounds still have their devices.
DesktopShell::~DesktopShell() {
    Log::Catching([this] { m_application.Shutdown(); }, "shutting down");
}

void DesktopShell::Run() {
    Renderer& renderer = m_window->GetRenderer();
    Screen::SetSize(renderer.Size());
    Screen::SetRendererSource([&renderer]() -> Renderer& { return renderer; });
    Framework::UIManager::SetHasScreen(true);
    m_application.Launch();
    // The first frame only loads the loading page, which is shown before the login begins.
    FrameLoop::Step();
    Screen::Draw(renderer);
    renderer.Present();
    FrameLoop::Add(FramePhase::Draw, this, [&renderer] { Screen::Draw(renderer); });

    const std::function<void(const WindowEvent&)> handle = [this](const WindowEvent& event) {
        Handle(event);
    };
    double lastStart = Clock::RealtimeSinceStartup();
    while (!FrameLoop::QuitRequested()) {
        const double start = Clock::RealtimeSinceStartup();
        const double elapsed = std::min(start - std::exchange(lastStart, start), LONGEST_FRAME_SECONDS);
        Log::Catching([&] { PumpWindow(*m_window, handle); }, "input");
        if (m_application.OpenHandedOverLinks()) {
            m_window->Raise();
        }
        if (m_application.IsPaused()) {
            SleepUntil(start + BACKGROUND_POLL_SECONDS);
            continue;
        }
        FrameLoop::Step(static_cast<float>(elapsed));
        renderer.Present();
        SleepUntil(start + SHORTEST_FRAME_SECONDS);
    }
}

void DesktopShell::Handle(const WindowEvent& event) {
    switch (event.kind) {
    case WindowEvent::Kind::Back:
        m_application.PressBack();
        break;
    case WindowEvent::Kind::Key:
        if (event.text == "W" && !Keyboard::Focus()) {
            m_application.Walk(STEPS_PER_KEY_PRESS);
        }
        break;
    case WindowEvent::Kind::Minimised:
        m_application.Pause();
        break;
    case WindowEvent::Kind::Restored:
        m_application.Resume();
        break;
    case WindowEvent::Kind::Closed:
        FrameLoop::RequestQuit();
        break;
    default:
        break;
    }
}

} // namespace Tavrelo::Game
