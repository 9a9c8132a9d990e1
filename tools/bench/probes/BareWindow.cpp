// The least that a program with a window of the game's size can be: it shows one empty frame, and waits.
#include "Protocol.h"

#include <SDL.h>
#include <unistd.h>

int main() {
    constexpr int WIDTH = 540;
    constexpr int HEIGHT = 960;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    if (SDL_Init(SDL_INIT_VIDEO) != 0 ||
        SDL_CreateWindowAndRenderer(WIDTH, HEIGHT, 0, &window, &renderer) != 0) {
        return EXIT_FAILURE;
    }
    SDL_RenderClear(renderer);
    Uint32 pixel = 0;
    const SDL_Rect corner{0, 0, 1, 1};
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof(pixel));
    SDL_RenderPresent(renderer);
    if (write(Tavrelo::Bench::FRAME_REPORT_DESCRIPTOR, "f", 1) != 1) {
        return EXIT_FAILURE;
    }
    pause();
}
