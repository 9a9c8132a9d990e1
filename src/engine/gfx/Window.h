#pragma once

#include "engine/gfx/Renderer.h"

struct SDL_Window;

namespace Tavrelo {

struct WindowEvent {
    enum class Kind {
        // The left mouse button, or the first finger.
        PointerDown,
        PointerMove,
        PointerUp,
        Wheel,
        Typed,
        Backspace,
        Paste,
        Enter,
        // Esc, or a phone's back key.
        Back,
        // Any other key; the text is its name, such as "W".
        Key,
        Minimised,
        Restored,
        // The close button, SIGINT or SIGTERM.
        Closed,
    };

    Kind kind = Kind::Closed;
    // Pixels from the bottom left corner.
    Vec2 position{};
    // Notches; y is positive away from the player.
    Vec2 wheel{};
    std::string text;
};

// The game's window and what happens to it. There is one at a time.
class Window {
public:
    // Both throw with a message for the player when the machine cannot give one.
    static std::unique_ptr<Window> Open(const std::string& title, int width, int height);
    // Needs no display.
    static std::unique_ptr<Window> OpenOffscreen(int width, int height);
    ~Window();

    Renderer& GetRenderer() { return *m_renderer; }
    std::optional<WindowEvent> PollEvent();

    // Brings up a phone's keyboard, or the input method; Typed events come only meanwhile.
    void SetTyping(bool typing);
    void SetIcon(const Bitmap& icon);
    void Raise();

private:
    Window(const std::string& title, int width, int height, bool offscreen);

    Vec2 ToSurface(int x, int y) const;

    std::shared_ptr<SDL_Window> m_window;
    std::unique_ptr<Renderer> m_renderer;
    Vec2 m_pointer{};
    bool m_minimised = false;
};

} // namespace Tavrelo
