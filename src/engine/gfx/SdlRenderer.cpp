/*
 * Draws a DrawList through SDL, keeping textures with the pictures they belong to and the layers
 * for masks in a stack. Draw renews the layers after a change of size, frees old textures when
 * over budget, fetches new pictures on several threads and then walks the commands in order.
 * Triangles go to the current target; a mask pushes one layer for its content and one for its
 * stencil, then folds both into the target below. Uploads is the state shared with pictures, which
 * may outlive the renderer or move to another.
 */
#include "engine/gfx/SdlRenderer.h"

#include "engine/gfx/Picture.h"
#include "engine/gfx/WorkerThreads.h"

#include <SDL.h>

#include <thread>

namespace Tavrelo {

// The uploads that belong to one renderer, and the sum of their pixels. The pointers do not own:
// an upload enters itself when made and leaves when destroyed.
struct SdlRenderer::Uploads {
    std::set<Upload*> all;
    std::size_t pixels = 0;
};

// The textures of one picture, by their halvings.
struct SdlRenderer::Upload final : Picture::Upload {
    explicit Upload(const std::shared_ptr<Uploads>& uploads) : owner(uploads) { uploads->all.insert(this); }

    ~Upload() override {
        // Once the renderer is gone the lock gives null, and its textures were destroyed with it,
        // so nothing may be freed here.
        if (const auto uploads = owner.lock()) {
            Drop(*uploads);
            uploads->all.erase(this);
        }
    }

    // Empties the slots but leaves the upload registered, so TextureFor can fill them again. The
    // exchange sets its count to 0, and a second call subtracts nothing.
    void Drop(Uploads& uploads) {
        for (SDL_Texture*& texture : textures) {
            if (texture) {
                SDL_DestroyTexture(std::exchange(texture, nullptr));
            }
        }
        uploads.pixels -= std::exchange(pixels, 0);
    }

    std::weak_ptr<Uploads> owner;
    std::array<SDL_Texture*, Picture::MOST_HALVINGS + 1> textures{};
    // This upload's share of Uploads::pixels, over all its textures; the two must change together.
    std::size_t pixels = 0;
    std::int64_t drawnFrame = 0;
};

namespace {

// Pictures that are not on the screen are kept until all together would fill it this many times.
constexpr int SCREENFULS_OF_TEXTURES = 24;

SDL_BlendMode BlendOf(SDL_BlendFactor source, SDL_BlendFactor destination) {
    return SDL_ComposeCustomBlendMode(source, destination, SDL_BLENDOPERATION_ADD, source, destination,
                                      SDL_BLENDOPERATION_ADD);
}

SDL_BlendMode KeepWhereOpaque() {
    // Adds nothing of the source and scales what is there, colour and alpha alike, by the source's
    // alpha: 200 under a stencil alpha of 128 becomes about 100.
    return BlendOf(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA);
}

// What is blended onto a clear layer ends up with its alpha multiplied in.
SDL_BlendMode LayOverPremultiplied() {
    // The source counts in full, since multiplying by its alpha a second time would darken soft
    // edges.
    return BlendOf(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
}

SDL_Rect ToSdlRect(const ClipBox& box) {
    return {box.left, box.top, box.right - box.left, box.bottom - box.top};
}

void UploadRows(SDL_Texture* texture, const Bitmap& bitmap, Picture::Rows rows) {
    // The range is empty whenever nothing was painted since the last upload, as for pictures that
    // are fetched.
    if (!texture || rows.begin == rows.end) {
        return;
    }
    const SDL_Rect area{0, rows.begin, bitmap.Width(), rows.end - rows.begin};
    SDL_UpdateTexture(texture, &area, &bitmap.At(0, rows.begin), bitmap.Width() * int(sizeof(Pixel)));
}

} // namespace

SdlRenderer::SdlRenderer(SDL_Window* window, bool waitForDisplay) : m_uploads(std::make_shared<Uploads>()) {
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, waitForDisplay ? SDL_RENDERER_PRESENTVSYNC : 0);
    if (!renderer) {
        throw std::runtime_error(fmt::format("Cannot draw in the window: {}", SDL_GetError()));
    }
    m_renderer.reset(renderer, SDL_DestroyRenderer);
    // Setting the blend mode fails on a back end that lacks it, which makes the call a test.
    m_canMask =
        SDL_RenderTargetSupported(renderer) && SDL_SetRenderDrawBlendMode(renderer, KeepWhereOpaque()) == 0;
}

// Defined here because Uploads and WorkerThreads are incomplete types in the header.
SdlRenderer::~SdlRenderer() = default;

Vec2 SdlRenderer::Size() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(m_renderer.get(), &width, &height);
    return {width, height};
}

void SdlRenderer::Draw(const DrawList& list, Pixel background) {
    // Comes first, since it also sets m_layerSize, from which DropStaleTextures works out its
    // budget. The size starts at zero, so the first frame passes through here too.
    if (m_layerSize != Size()) {
        DropLayers();
    }
    // Runs before the frame number rises, so textures drawn in the previous frame still carry the
    // current number and are spared.
    DropStaleTextures();
    ++m_frame;
    FetchNewPictures(list);
    SDL_RenderSetClipRect(m_renderer.get(), nullptr);
    SDL_SetRenderDrawColor(m_renderer.get(), background.r, background.g, background.b, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(m_renderer.get());

    bool skipping = false;
    for (const DrawList::Command& command : list.Commands()) {
        if (command.step == DrawList::Step::Triangles) {
            if (!skipping) {
                DrawTriangles(list, command);
            }
        } else if (!m_canMask) {
            // Without masks, content goes straight onto the surface, and triangles after
            // BeginStencil are left out until the next mask step, or the stencil's shapes would
            // show.
            skipping = command.step == DrawList::Step::BeginStencil;
        } else if (command.step == DrawList::Step::EndMask) {
            ApplyMask(command.brush.clip);
        } else {
            PushLayer(command.brush.clip);
        }
    }
}

Bitmap SdlRenderer::ReadPixels() {
    Bitmap bitmap(int(Size().x), int(Size().y));
    if (SDL_RenderReadPixels(m_renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, &bitmap.At(0, 0),
                             bitmap.Width() * int(sizeof(Pixel))) != 0) {
        throw std::runtime_error(fmt::format("Cannot read the screen: {}", SDL_GetError()));
    }
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            // Blending can leave other values in the surface's alpha, which would make a saved
            // picture partly clear.
            bitmap.At(x, y).a = SDL_ALPHA_OPAQUE;
        }
    }
    return bitmap;
}

void SdlRenderer::Present() {
    SDL_RenderPresent(m_renderer.get());
}

SdlRenderer::Upload& SdlRenderer::UploadOf(const Picture& picture) {
    auto* upload = static_cast<Upload*>(picture.Uploaded().get());
    // An upload made by another renderer holds textures that this one cannot use. Replacing it
    // destroys it, which frees them if their renderer still lives.
    if (!upload || upload->owner.lock() != m_uploads) {
        picture.Uploaded() = std::make_unique<Upload>(m_uploads);
        upload = static_cast<Upload*>(picture.Uploaded().get());
    }
    return *upload;
}

// A page that opens brings many new pictures at once. Reading and unpacking them is most of the work of its
// first frame, and each is apart from the others, so all cores share it.
void SdlRenderer::FetchNewPictures(const DrawList& list) {
    m_fetched.clear();
    for (const DrawList::Command& command : list.Commands()) {
        const Brush& brush = command.brush;
        if (command.step != DrawList::Step::Triangles || !brush.picture || !brush.picture->IsFetched() ||
            UploadOf(*brush.picture).textures[brush.halvings]) {
            continue;
        }
        const auto same = [&](const Fetched& fetched) {
            return fetched.picture == brush.picture && fetched.halvings == brush.halvings;
        };
        // A picture drawn by several commands is fetched once for each number of halvings, not
        // once for each command.
        if (std::ranges::none_of(m_fetched, same)) {
            m_fetched.push_back({brush.picture, brush.halvings});
        }
    }
    // A single picture gains nothing from threads; TextureFor fetches it by itself.
    if (m_fetched.size() < 2) {
        m_fetched.clear();
        return;
    }
    if (!m_fetchers) {
        // The standard lets hardware_concurrency return 0 when unknown: that gives 0 threads here,
        // while 8 gives 7.
        m_fetchers =
            std::make_unique<WorkerThreads>(int(std::max(1U, std::thread::hardware_concurrency())) - 1);
    }
    // Each call writes only its own entry and the vector keeps its size meanwhile, so no lock is
    // needed.
    m_fetchers->Run(m_fetched.size(), [this](std::size_t i) {
        m_fetched[i].pixels = m_fetched[i].picture->Reduced(m_fetched[i].halvings);
    });
}

SDL_Texture* SdlRenderer::TextureFor(const Brush& brush) {
    const Picture& picture = *brush.picture;
    Upload& upload = UploadOf(picture);
    upload.drawnFrame = m_frame;

    SDL_Texture*& texture = upload.textures[brush.halvings];
    // Taken even when there is no texture yet: the whole canvas then goes up below, and rows left
    // behind would be sent again next time.
    const Picture::Rows painted = picture.TakePaintedRows();
    if (texture) {
        UploadRows(texture, picture.Canvas(), painted);
        return texture;
    }
    const auto fetched = std::ranges::find_if(m_fetched, [&](const Fetched& fetched) {
        return fetched.picture == &picture && fetched.halvings == brush.halvings;
    });
    // A painted picture is drawn at its own size and goes up as it is.
    Bitmap reduced;
    // Pixels fetched ahead are moved out, as the texture takes their place from here on.
    if (fetched != m_fetched.end()) {
        reduced = std::move(fetched->pixels);
    } else if (picture.IsFetched()) {
        reduced = picture.Reduced(brush.halvings);
    }
    const Bitmap& bitmap = picture.IsFetched() ? reduced : picture.Canvas();
    texture = SDL_CreateTexture(m_renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                bitmap.Width(), bitmap.Height());
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    UploadRows(texture, bitmap, {0, bitmap.Height()});
    const std::size_t pixels = std::size_t(bitmap.Width()) * bitmap.Height();
    // Counted in both places, so that Drop can later take exactly this share off the total.
    upload.pixels += pixels;
    m_uploads->pixels += pixels;
    return texture;
}

void SdlRenderer::DropStaleTextures() {
    // A surface of 1920 by 1080 allows 2,073,600 times 24, or 49,766,400 pixels.
    const auto budget = std::size_t(m_layerSize.x * m_layerSize.y) * SCREENFULS_OF_TEXTURES;
    if (m_uploads->pixels <= budget) {
        return;
    }
    std::vector<Upload*> stale;
    // Leaves out uploads that are already empty and those of the latest frame, so the total can
    // stay over budget when the screen itself needs that much.
    std::ranges::copy_if(m_uploads->all, std::back_inserter(stale), [this](const Upload* upload) {
        return upload->pixels > 0 && upload->drawnFrame < m_frame;
    });
    std::ranges::sort(stale, {}, &Upload::drawnFrame);
    // Longest unused go first, and only until the rest fits.
    for (auto oldest = stale.begin(); oldest != stale.end() && m_uploads->pixels > budget; ++oldest) {
        (*oldest)->Drop(*m_uploads);
    }
}

void SdlRenderer::DrawTriangles(const DrawList& list, const DrawList::Command& command) {
    const SDL_BlendMode blend =
        command.brush.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    SDL_Texture* texture = command.brush.picture ? TextureFor(command.brush) : nullptr;
    // SDL takes the blend mode from the texture when there is one, and from the renderer for plain
    // triangles.
    if (texture) {
        SDL_SetTextureBlendMode(texture, blend);
    } else {
        SDL_SetRenderDrawBlendMode(m_renderer.get(), blend);
    }

    const SDL_Rect clip = ToSdlRect(command.brush.clip);
    SDL_RenderSetClipRect(m_renderer.get(), &clip);
    // SDL steps through one array for positions, colours and uvs. Starting at the command's first
    // vertex lets its indices count from 0, and Pixel's four bytes are read as an SDL_Color.
    const DrawVertex& first = list.Vertices()[command.firstVertex];
    constexpr int STRIDE = sizeof(DrawVertex);
    SDL_RenderGeometryRaw(m_renderer.get(), texture, &first.position.x, STRIDE,
                          reinterpret_cast<const SDL_Color*>(&first.color), STRIDE, &first.uv.x, STRIDE,
                          command.vertexCount, &list.Indices()[command.firstIndex], command.indexCount,
                          sizeof(int));
}

void SdlRenderer::PushLayer(const ClipBox& area) {
    // Layers are made on first need and reused. A mask takes layers 0 and 1; one nested in its
    // content takes 1 and 2, and gives them back before the outer stencil takes 1.
    if (m_depth == m_layers.size()) {
        m_layers.push_back(SDL_CreateTexture(m_renderer.get(), SDL_PIXELFORMAT_RGBA32,
                                             SDL_TEXTUREACCESS_TARGET, int(m_layerSize.x),
                                             int(m_layerSize.y)));
    }
    SDL_SetRenderTarget(m_renderer.get(), m_layers[m_depth++]);
    const SDL_Rect rect = ToSdlRect(area);
    SDL_RenderSetClipRect(m_renderer.get(), nullptr);
    // Without blending, the fill overwrites with clear pixels; blended, a clear colour would
    // change nothing. Outside the area old pixels remain, so ApplyMask must copy no more than the
    // same area.
    SDL_SetRenderDrawBlendMode(m_renderer.get(), SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(m_renderer.get(), 0, 0, 0, 0);
    SDL_RenderFillRect(m_renderer.get(), &rect);
}

void SdlRenderer::ApplyMask(const ClipBox& area) {
    // The stencil was pushed last and so comes off first.
    SDL_Texture* stencil = m_layers[--m_depth];
    SDL_Texture* content = m_layers[--m_depth];
    const SDL_Rect rect = ToSdlRect(area);
    const auto lay = [&](SDL_Texture* layer, SDL_Texture* target, SDL_BlendMode blend) {
        SDL_SetRenderTarget(m_renderer.get(), target);
        SDL_RenderSetClipRect(m_renderer.get(), nullptr);
        SDL_SetTextureBlendMode(layer, blend);
        SDL_RenderCopy(m_renderer.get(), layer, &rect, &rect);
    };
    // The stencil must cut the content before the content is laid down. The second step also
    // leaves the layer below, or the window at depth 0, as the target for the triangles that
    // follow.
    lay(stencil, content, KeepWhereOpaque());
    lay(content, m_depth > 0 ? m_layers[m_depth - 1] : nullptr, LayOverPremultiplied());
}

void SdlRenderer::DropLayers() {
    for (SDL_Texture* layer : m_layers) {
        SDL_DestroyTexture(layer);
    }
    m_layers.clear();
    // Remembered for the layers that PushLayer makes next, and for the comparison in the next
    // Draw.
    m_layerSize = Size();
}

} // namespace Tavrelo
