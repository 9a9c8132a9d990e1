/*
 * Draws a finished draw list with direct SDL calls. Prepare uploads a texture for each new pair of
 * picture and halvings, and Play looks the textures up, so a list must go through Prepare first.
 * Pairs that are already known cost only a lookup.
 */
#include "bench/BareReplay.h"

#include "engine/gfx/Picture.h"

#include <SDL.h>

namespace Tavrelo::Bench {

void BareReplay::Prepare(const DrawList& list) {
    for (const DrawList::Command& command : list.Commands()) {
        const Brush& brush = command.brush;
        // The map starts with an entry for no picture, so a brush without one counts as known and
        // its null pointer is never followed.
        const auto [entry, isNew] = m_textures.try_emplace({brush.picture, brush.halvings});
        if (!isNew) {
            continue;
        }
        const Bitmap pixels = brush.picture->Reduced(brush.halvings);
        entry->second = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                          pixels.Width(), pixels.Height());
        SDL_SetTextureScaleMode(entry->second, SDL_ScaleModeLinear);
        SDL_UpdateTexture(entry->second, nullptr, &pixels.At(0, 0), pixels.Width() * int(sizeof(Pixel)));
    }
}

void BareReplay::Play(const DrawList& list) const {
    constexpr int STRIDE = sizeof(DrawVertex);
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_RenderClear(m_renderer);
    for (const DrawList::Command& command : list.Commands()) {
        if (command.step != DrawList::Step::Triangles) {
            continue;
        }
        const auto& [picture, halvings, blend, clip] = command.brush;
        SDL_Texture* texture = m_textures.at({picture, halvings});
        const SDL_BlendMode mode = blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
        // SDL takes the blend mode from the texture if there is one, and otherwise from the
        // renderer's draw state.
        texture ? SDL_SetTextureBlendMode(texture, mode) : SDL_SetRenderDrawBlendMode(m_renderer, mode);
        const SDL_Rect area{clip.left, clip.top, clip.right - clip.left, clip.bottom - clip.top};
        SDL_RenderSetClipRect(m_renderer, &area);
        // The pointers start at the command's first vertex, so its indices count from there and
        // not from the start of the list.
        const DrawVertex& first = list.Vertices()[command.firstVertex];
        SDL_RenderGeometryRaw(m_renderer, texture, &first.position.x, STRIDE,
                              reinterpret_cast<const SDL_Color*>(&first.color), STRIDE, &first.uv.x, STRIDE,
                              command.vertexCount, &list.Indices()[command.firstIndex], command.indexCount,
                              sizeof(int));
    }
}

} // namespace Tavrelo::Bench
