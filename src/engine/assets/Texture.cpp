/*
 * Holds a picture as a file path or as pixels in memory, and gives its size and its decoded form.
 * A file's size is read on first need and remembered, without decoding the picture. Decode keeps
 * nothing, and prefers the ReadyPicture beside the file's path to the file itself.
 */
#include "engine/assets/Texture.h"

#include "engine/core/Log.h"
#include "engine/gfx/ReadyPicture.h"

#include <SDL_endian.h>

#include <array>
#include <fstream>
#include <optional>

namespace Tavrelo {

std::shared_ptr<Texture> Texture::FromFile(std::filesystem::path file) {
    auto texture = std::make_shared<Texture>();
    texture->m_file = std::move(file);
    return texture;
}

std::shared_ptr<Texture> Texture::FromPixels(Bitmap pixels) {
    auto texture = std::make_shared<Texture>();
    texture->m_width = pixels.Width();
    texture->m_height = pixels.Height();
    texture->m_pixels = std::move(pixels);
    return texture;
}

std::shared_ptr<Texture> Texture::FromEncoded(std::string_view bytes) {
    std::optional<Bitmap> pixels = Bitmap::Decode(bytes);
    return pixels ? FromPixels(std::move(*pixels)) : nullptr;
}

int Texture::Width() const {
    ReadSize();
    return m_width;
}

int Texture::Height() const {
    ReadSize();
    return m_height;
}

void Texture::ReadSize() const {
    constexpr size_t WIDTH_OFFSET = 16;
    // A width above zero means that the size is known; pixels in memory set theirs on creation.
    if (m_width > 0 || m_file.empty()) {
        return;
    }
    if (const auto baked = ReadyPicture::ReadSize(ReadyPicture::FileFor(m_file))) {
        m_width = baked->width;
        m_height = baked->height;
        return;
    }
    // A PNG file gives its size at a fixed place near the start.
    std::array<std::uint32_t, 2> size{};
    std::ifstream file(m_file, std::ios::binary);
    file.seekg(WIDTH_OFFSET).read(reinterpret_cast<char*>(size.data()), sizeof(size));
    // PNG numbers are big-endian. If the file cannot be read the zeros remain and become 1, which
    // keeps divisions by the size valid and stops further attempts.
    m_width = std::max(1, static_cast<int>(SDL_SwapBE32(size[0])));
    m_height = std::max(1, static_cast<int>(SDL_SwapBE32(size[1])));
}

Bitmap Texture::Decode(int halvings) const {
    if (auto ready =
            m_file.empty() ? std::nullopt : ReadyPicture::Load(ReadyPicture::FileFor(m_file), halvings)) {
        return std::move(*ready);
    }
    // Pixels in memory are copied here, so the halving below leaves the texture's own intact.
    std::optional<Bitmap> pixels = m_file.empty() ? m_pixels : Bitmap::Load(m_file);
    if (!pixels) {
        Log::Error("The picture {} cannot be read", m_file.string());
    }
    if (!pixels || pixels->Width() == 0 || pixels->Height() == 0) {
        return Bitmap(1, 1);
    }
    for (int i = 0; i < halvings; ++i) {
        pixels = pixels->Halved();
    }
    pixels->BleedEdges();
    return std::move(*pixels);
}

} // namespace Tavrelo
