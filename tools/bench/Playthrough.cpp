/*
 * Puts the late player's game behind a hidden SDL window and brings it to a home page with no
 * popups, ready to be stepped, drawn and timed. Once DrawEveryFrame has put its hook into the
 * frame loop, a step of the driver runs through Draw and Present as well, so FrameMilliseconds
 * then counts the drawing too.
 */
#include "bench/Playthrough.h"

#include "device/SimulatedSheets.h"
#include "drive/Arguments.h"
#include "engine/gfx/SdlRenderer.h"
#include "engine/scene/FrameLoop.h"
#include "engine/ui/Screen.h"
#include "framework/UIManager.h"

#include <SDL.h>

namespace Tavrelo::Bench {
namespace {

std::shared_ptr<SDL_Window> OpenHiddenWindow() {
    const Game::GameOptions usual;
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("", 0, 0, usual.windowWidth, usual.windowHeight, SDL_WINDOW_HIDDEN);
    if (!window) {
        Drive::Fail("no window opens: {}", SDL_GetError());
    }
    return {window, SDL_DestroyWindow};
}

// The result tells SettleAtHome to look again, since closing one popup can make room for the next.
bool ClosePopups() {
    using Framework::UIType;
    Framework::UIManager& pages = Framework::UIManager::Instance();
    bool closedAny = Device::SimulatedSheets::Instance().Dismiss();
    for (const UIType type : EnumValues<UIType>()) {
        if (type != UIType::HomeCanvas && pages.HasOpenUI(type)) {
            pages.CloseUI(type);
            closedAny = true;
        }
    }
    return closedAny;
}

} // namespace

// The members are built in the header's order and destroyed in reverse, so the window outlives the
// renderer that draws on it.
Playthrough::Playthrough(const Run& run, LatePlayer::Stage stage)
    : m_framesPerDrawing(run.brief ? 20 : 1),
      m_window(OpenHiddenWindow()),
      m_renderer(std::make_unique<SdlRenderer>(m_window.get(), false)),
      m_driver(LatePlayer::FreshCopy(run, stage)) {
    SettleAtHome();
}

// Defined here because the header only declares Renderer, and the unique_ptr needs the whole type
// to delete it.
Playthrough::~Playthrough() = default;

SDL_Renderer* Playthrough::BareRenderer() const {
    return SDL_GetRenderer(m_window.get());
}

void Playthrough::SettleAtHome() {
    constexpr double POPUP_SECONDS = 1.5;
    m_driver.WaitForHome();
    // Ends only after a wait of 1.5 seconds of game time that left nothing to close.
    do {
        m_driver.Wait(POPUP_SECONDS);
    } while (ClosePopups());
}

void Playthrough::DrawEveryFrame() {
    Draw();
    FrameLoop::Add(FramePhase::Draw, this, [this] {
        if (FrameLoop::FrameCount() % m_framesPerDrawing == 0) {
            Draw();
        }
    });
}

void Playthrough::Draw() {
    Screen::Draw(*m_renderer);
    Present();
}

// The graphics driver works in the background, and off screen nothing else would wait for it.
void Playthrough::Present() {
    Uint32 pixel = 0;
    const SDL_Rect corner{0, 0, 1, 1};
    SDL_RenderReadPixels(BareRenderer(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof(pixel));
    SDL_RenderPresent(BareRenderer());
}

double Playthrough::FrameMilliseconds(int samples) {
    std::vector<double> frames;
    // One watch runs through the loop, and each lap spans one whole step.
    for (Stopwatch watch; std::ssize(frames) < samples;) {
        m_driver.Step();
        frames.push_back(watch.LapMilliseconds());
    }
    return Median(frames);
}

} // namespace Tavrelo::Bench
