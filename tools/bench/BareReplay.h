#pragma once

#include "engine/gfx/DrawList.h"

#include <map>

struct SDL_Renderer;
struct SDL_Texture;

namespace Tavrelo::Bench {

// The floor of a frame: hands a finished draw list to SDL, with textures of its own and no work on masks.
class BareReplay {
public:
    explicit BareReplay(SDL_Renderer* renderer) : m_renderer(renderer) {}

    // Uploads the pictures that Play will need.
    void Prepare(const DrawList& list);
    void Play(const DrawList& list) const;

private:
    SDL_Renderer* m_renderer;
    // By picture and halvings. They go with the renderer.
    std::map<std::pair<const Picture*, int>, SDL_Texture*> m_textures{{{nullptr, 0}, nullptr}};
};

} // namespace Tavrelo::Bench
