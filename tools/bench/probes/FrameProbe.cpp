// Preloaded into the real game, which so needs no code for being measured. It stands between the game and
// SDL, reports each frame that has something on it, and plays the window manager that minimises the window.
#include "Protocol.h"

#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

#include <utility>

#define REAL(function) reinterpret_cast<decltype(&function)>(dlsym(RTLD_NEXT, #function))

namespace {

volatile std::sig_atomic_t s_minimiseAsked = false;
bool s_minimised = false;
bool s_hasDrawn = false;

const auto s_formerHandler =
    std::signal(Tavrelo::Bench::MINIMISE_SIGNAL, [](int) { s_minimiseAsked = !s_minimiseAsked; });

} // namespace

int SDL_RenderGeometryRaw(SDL_Renderer* renderer, SDL_Texture* texture, const float* xy, int xyStride,
                          const SDL_Color* color, int colorStride, const float* uv, int uvStride,
                          int vertexCount, const void* indices, int indexCount, int indexSize) {
    static const auto real = REAL(SDL_RenderGeometryRaw);
    s_hasDrawn = true;
    return real(renderer, texture, xy, xyStride, color, colorStride, uv, uvStride, vertexCount, indices,
                indexCount, indexSize);
}

// Reading a pixel back waits until the frame has really been drawn.
void SDL_RenderPresent(SDL_Renderer* renderer) {
    Uint32 pixel = 0;
    const SDL_Rect corner{0, 0, 1, 1};
    REAL(SDL_RenderReadPixels)(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof(pixel));
    REAL(SDL_RenderPresent)(renderer);
    if (s_hasDrawn && write(Tavrelo::Bench::FRAME_REPORT_DESCRIPTOR, "f", 1) != 1) {
        _exit(EXIT_FAILURE);
    }
}

int SDL_PollEvent(SDL_Event* event) {
    const bool asked = s_minimiseAsked;
    if (!event || std::exchange(s_minimised, asked) == asked) {
        return REAL(SDL_PollEvent)(event);
    }
    event->window = {.type = SDL_WINDOWEVENT};
    event->window.event = asked ? SDL_WINDOWEVENT_MINIMIZED : SDL_WINDOWEVENT_RESTORED;
    return 1;
}

Uint32 SDL_GetWindowFlags(SDL_Window* window) {
    return REAL(SDL_GetWindowFlags)(window) | (s_minimised ? SDL_WINDOW_MINIMIZED : 0);
}
