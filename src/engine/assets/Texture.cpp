#include "engine/assets/Texture.h"

#include "engine/core/Log.h"

#include <SDL_image.h>

#include <array>
#include <cstring>
#include <fstream>
#include <optional>

namespace Tavrelo {

namespace {

using OwnedSurface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

std::optional<Pixels> TakePixels(SDL_Surface* loaded) {
    const OwnedSurface source(loaded, &SDL_FreeSurface);
    const OwnedSurface rgba(source ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                            &SDL_FreeSurface);
    if (!rgba) {
        return std::nullopt;
    }
    const size_t rowBytes = static_cast<size_t>(rgba->w) * 4;
    Pixels pixels{rgba->w, rgba->h, std::vector<std::uint8_t>(rowBytes * rgba->h)};
    const auto* rows = static_cast<const std::uint8_t*>(rgba->pixels);
    for (size_t row = 0; row < static_cast<size_t>(rgba->h); ++row) {
        std::memcpy(pixels.rgba.data() + row * rowBytes, rows + row * rgba->pitch, rowBytes);
    }
    return pixels;
}

} // namespace

std::shared_ptr<Texture> Texture::FromFile(std::filesystem::path file) {
    auto texture = std::make_shared<Texture>();
    texture->m_file = std::move(file);
    return texture;
}

std::shared_ptr<Texture> Texture::FromPixels(Pixels pixels) {
    auto texture = std::make_shared<Texture>();
    texture->m_pixels = std::move(pixels);
    return texture;
}

std::shared_ptr<Texture> Texture::FromEncoded(std::string_view bytes) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    std::optional<Pixels> pixels = TakePixels(stream ? IMG_Load_RW(stream, SDL_TRUE) : nullptr);
    return pixels ? FromPixels(std::move(*pixels)) : nullptr;
}

int Texture::Width() const {
    ReadSize();
    return m_pixels.width;
}

int Texture::Height() const {
    ReadSize();
    return m_pixels.height;
}

// Baked pictures are PNG files, which give their size at a fixed place near the start.
void Texture::ReadSize() const {
    constexpr size_t WIDTH_OFFSET = 16;
    if (m_pixels.width > 0 || m_file.empty()) {
        return;
    }
    std::array<std::uint32_t, 2> size{};
    std::ifstream file(m_file, std::ios::binary);
    file.seekg(WIDTH_OFFSET).read(reinterpret_cast<char*>(size.data()), sizeof(size));
    m_pixels.width = std::max(1, static_cast<int>(SDL_SwapBE32(size[0])));
    m_pixels.height = std::max(1, static_cast<int>(SDL_SwapBE32(size[1])));
}

Pixels Texture::Decode() const {
    if (m_file.empty()) {
        return m_pixels;
    }
    std::optional<Pixels> pixels = TakePixels(IMG_Load(m_file.c_str()));
    if (!pixels) {
        Log::Error("The picture {} cannot be read: {}", m_file.string(), IMG_GetError());
        return {1, 1, {0, 0, 0, 0}};
    }
    return std::move(*pixels);
}

} // namespace Tavrelo
