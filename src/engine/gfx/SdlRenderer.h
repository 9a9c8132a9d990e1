#pragma once

#include "engine/gfx/Renderer.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace Tavrelo {

class WorkerThreads;

// Draws into a window with whichever of SDL's back ends the machine has.
class SdlRenderer final : public Renderer {
public:
    // Throws when there is none.
    SdlRenderer(SDL_Window* window, bool waitForDisplay);
    ~SdlRenderer() override;

    Vec2 Size() const override;
    void Draw(const DrawList& list, Pixel background) override;
    Bitmap ReadPixels() override;
    void Present() override;

private:
    struct Upload;
    struct Uploads;

    // A picture fetched ahead for its first texture.
    struct Fetched {
        const Picture* picture = nullptr;
        int halvings = 0;
        Bitmap pixels;
    };

    Upload& UploadOf(const Picture& picture);
    void FetchNewPictures(const DrawList& list);
    SDL_Texture* TextureFor(const Brush& brush);
    void DropStaleTextures();
    void DrawTriangles(const DrawList& list, const DrawList::Command& command);

    void PushLayer(const ClipBox& area);
    void ApplyMask(const ClipBox& area);
    void DropLayers();

    std::shared_ptr<SDL_Renderer> m_renderer;
    // Shared, so that a picture that outlives the renderer knows that its textures went with it.
    std::shared_ptr<Uploads> m_uploads;
    std::int64_t m_frame = 0;
    std::vector<Fetched> m_fetched;
    // Started with the first page of new pictures, and kept asleep between them.
    std::unique_ptr<WorkerThreads> m_fetchers;
    // Surfaces for masks to work on; the first m_depth are in use.
    std::vector<SDL_Texture*> m_layers;
    Vec2 m_layerSize{};
    std::size_t m_depth = 0;
    // The software back end has no blending for it; there a mask only cuts to its rectangle.
    bool m_canMask = false;
};

} // namespace Tavrelo
