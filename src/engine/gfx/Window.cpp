/*
 * Opens the SDL window, visible or hidden, with its renderer, and turns SDL's event queue into
 * WindowEvents that the caller takes one at a time. The constructor starts the video subsystem,
 * makes the window and then the renderer on it; the window's deleter shuts the subsystem down
 * again. Mouse positions pass through ToSurface, and the last one is remembered because a wheel
 * event is reported at that place. Key presses are sorted by FromKey, while typed text arrives as
 * SDL's separate text events once SetTyping has turned them on.
 */
#include "engine/gfx/Window.h"

#include "engine/gfx/SdlRenderer.h"

#include <SDL.h>

namespace Tavrelo {

namespace {

using Kind = WindowEvent::Kind;

constexpr int SMALLEST_WIDTH = 240;
constexpr int SMALLEST_HEIGHT = 400;

// Asked before SDL is, whose probing for a display prints complaints of its own.
bool IsDisplayNamed() {
    // A driver chosen by hint counts too, so it can run with neither variable set.
    return SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

void StartVideo(bool offscreen) {
    constexpr const char* NO_DISPLAY = "Cannot open a display: neither DISPLAY nor WAYLAND_DISPLAY names one";
    if (!offscreen && !IsDisplayNamed())
        throw std::runtime_error(NO_DISPLAY);
    if (offscreen) {
        // Override priority is needed because a plain SDL_SetHint gives way to an environment
        // variable for the same hint.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // The click that brings the window into focus also counts as a press; by default SDL swallows
    // it.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // By default SDL asks an X11 compositor to step aside for the window.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(fmt::format("Cannot open a display: {}", SDL_GetError()));
    }

    // With no display SDL settles for a driver that shows nothing, and the game would run unseen.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A silent driver is refused only when nobody asked for it: one named by hint is accepted.
    if (!offscreen && !SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy")) {
        // The window and its deleter do not exist yet, so nothing else would undo the successful
        // start.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error(NO_DISPLAY);
    }
}

// A shared_ptr runs its deleter even on a null pointer, so a window that could not be created
// still gets the subsystem shut down.
void CloseWindow(SDL_Window* window) {
    if (window) {
        SDL_DestroyWindow(window);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::string ClipboardText() {
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

// The order of the tests matters. Backspace comes before the check for repeats, so holding it goes
// on erasing, while every other held key reports once. Ctrl+V comes before the last line, or it
// would be reported as the plain key "V".
std::optional<WindowEvent> FromKey(const SDL_KeyboardEvent& key) {
    if (key.keysym.sym == SDLK_BACKSPACE) {
        return WindowEvent{Kind::Backspace};
    }
    if (key.repeat) {
        return std::nullopt;
    }
    if (key.keysym.sym == SDLK_ESCAPE || key.keysym.sym == SDLK_AC_BACK) {
        return WindowEvent{Kind::Back};
    }
    if (key.keysym.sym == SDLK_RETURN || key.keysym.sym == SDLK_KP_ENTER) {
        return WindowEvent{Kind::Enter};
    }
    if (key.keysym.sym == SDLK_v && (key.keysym.mod & KMOD_CTRL)) {
        return WindowEvent{.kind = Kind::Paste, .text = ClipboardText()};
    }
    return WindowEvent{.kind = Kind::Key, .text = SDL_GetKeyName(key.keysym.sym)};
}

} // namespace

std::unique_ptr<Window> Window::Open(const std::string& title, int width, int height) {
    return std::unique_ptr<Window>(new Window(title, width, height, false));
}

std::unique_ptr<Window> Window::OpenOffscreen(int width, int height) {
    return std::unique_ptr<Window>(new Window("", width, height, true));
}

Window::Window(const std::string& title, int width, int height, bool offscreen) {
    StartVideo(offscreen);
    // High DPI allows more pixels than window units, which is why ToSurface scales by the
    // renderer's size.
    const Uint32 flags = offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    m_window.reset(
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags),
        CloseWindow);
    if (!m_window) {
        throw std::runtime_error(fmt::format("Cannot open a window: {}", SDL_GetError()));
    }
    if (!offscreen) {
        SDL_SetWindowMinimumSize(m_window.get(), SMALLEST_WIDTH, SMALLEST_HEIGHT);
    }
    // The renderer is declared after the window in the class, so it is destroyed first, while the
    // window still exists.
    m_renderer = std::make_unique<SdlRenderer>(m_window.get(), !offscreen);
    // SDL may start with text input on, so it is turned off until SetTyping asks for it.
    SDL_StopTextInput();
}

Window::~Window() = default;

// SDL reports the first finger as the mouse, so touch needs no events of its own.
std::optional<WindowEvent> Window::PollEvent() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) {
                // This leaves the switch but not the loop, so the next event is read at once.
                break;
            }
            m_pointer = ToSurface(event.button.x, event.button.y);
            return WindowEvent{event.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp,
                               m_pointer};
        case SDL_MOUSEMOTION:
            m_pointer = ToSurface(event.motion.x, event.motion.y);
            return WindowEvent{Kind::PointerMove, m_pointer};
        case SDL_MOUSEWHEEL:
            return WindowEvent{Kind::Wheel, m_pointer, {event.wheel.preciseX, event.wheel.preciseY}};
        case SDL_TEXTINPUT:
            return WindowEvent{.kind = Kind::Typed, .text = event.text.text};
        case SDL_KEYDOWN:
            if (std::optional<WindowEvent> key = FromKey(event.key)) {
                return key;
            }
            break;
        case SDL_WINDOWEVENT:
            // The flag is compared with the last reported state, so resizes and repeated notices
            // yield nothing. On minimising, the flag is set while m_minimised is still false, and
            // one Minimised event goes out.
            if (bool(SDL_GetWindowFlags(m_window.get()) & SDL_WINDOW_MINIMIZED) == m_minimised) {
                break;
            }
            m_minimised = !m_minimised;
            return WindowEvent{m_minimised ? Kind::Minimised : Kind::Restored};
        case SDL_QUIT:
            return WindowEvent{Kind::Closed};
        }
    }
    return std::nullopt;
}

void Window::SetTyping(bool typing) {
    // Repeated calls with the same value change nothing, so this can be called every frame.
    if (typing == bool(SDL_IsTextInputActive())) {
        return;
    }
    if (typing) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

void Window::SetIcon(const Bitmap& icon) {
    // The surface borrows the bitmap's pixels, and SDL makes its own copy for the icon, so the
    // surface can be freed straight after.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(&icon.At(0, 0)), icon.Width(), icon.Height(),
                                           32, icon.Width() * int(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(m_window.get(), surface);
    SDL_FreeSurface(surface);
}

void Window::Raise() {
    // Restoring alone can leave the window counted as minimised, and the game paused.
    SDL_ShowWindow(m_window.get());
    SDL_RestoreWindow(m_window.get());
    SDL_RaiseWindow(m_window.get());
}

// Half a unit is added to aim at the centre, and y is flipped. In an 800 by 600 window with a 1600
// by 1200 renderer, (0, 0) becomes (1, 1199).
Vec2 Window::ToSurface(int x, int y) const {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(m_window.get(), &width, &height);
    return Vec2((x + 0.5f) / width, 1 - (y + 0.5f) / height) * m_renderer->Size();
}

} // namespace Tavrelo
