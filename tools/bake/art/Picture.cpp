#include "bake/art/Picture.h"

#include <librsvg/rsvg.h>
#include <png.h>

#include <algorithm>
#include <cstdint>

namespace Tavrelo::Bake {

namespace {

[[noreturn]] void ThrowRenderError(GError* error) {
    const std::string message = error ? error->message : "the picture cannot be drawn";
    g_clear_error(&error);
    throw std::invalid_argument(message);
}

// In the byte order of cairo's pixels.
struct Pixel {
    uint8_t blue;
    uint8_t green;
    uint8_t red;
    uint8_t alpha;
};

// The colour without its alpha multiplied in. A clear pixel takes that of its most opaque neighbour, so that
// smooth scaling does not draw a dark fringe around light shapes.
Pixel StraightPixel(const Pixel* pixels, int width, int height, int x, int y) {
    const uint8_t alpha = pixels[y * width + x].alpha;
    Pixel source = pixels[y * width + x];
    for (int row = std::max(y - 1, 0); alpha == 0 && row < std::min(y + 2, height); ++row) {
        for (int column = std::max(x - 1, 0); column < std::min(x + 2, width); ++column) {
            if (pixels[row * width + column].alpha > source.alpha)
                source = pixels[row * width + column];
        }
    }
    if (source.alpha == 0)
        return source;
    const auto divided = [&](uint8_t channel) -> uint8_t {
        return (channel * 255 + source.alpha / 2) / source.alpha;
    };
    return {divided(source.blue), divided(source.green), divided(source.red), alpha};
}

} // namespace

Picture::Picture(cairo_surface_t* surface)
    : m_surface(surface, cairo_surface_destroy), m_pen(cairo_create(surface), cairo_destroy) {
    if (const cairo_status_t status = cairo_surface_status(surface))
        throw std::runtime_error(cairo_status_to_string(status));
}

Picture::Picture(int width, int height)
    : Picture(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {}

Picture Picture::Load(const Path& png) {
    return Picture(cairo_image_surface_create_from_png(png.c_str()));
}

Picture Picture::Render(const std::string& svg, int width, int height) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, void (*)(void*)> document(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
        g_object_unref);
    RsvgRectangle page{};
    if (!document || !rsvg_handle_get_intrinsic_size_in_pixels(document.get(), &page.width, &page.height))
        ThrowRenderError(error);

    Picture picture(width, height);
    cairo_scale(picture.Pen(), width / page.width, height / page.height);
    if (!rsvg_handle_render_document(document.get(), picture.Pen(), &page, &error))
        ThrowRenderError(error);
    cairo_identity_matrix(picture.Pen());
    return picture;
}

int Picture::Width() const {
    return cairo_image_surface_get_width(Surface());
}

int Picture::Height() const {
    return cairo_image_surface_get_height(Surface());
}

std::string Picture::ToPng() const {
    cairo_surface_flush(Surface());
    const int width = Width();
    const int height = Height();
    const auto* pixels = reinterpret_cast<const Pixel*>(cairo_image_surface_get_data(Surface()));
    std::vector<Pixel> straight(width * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            straight[y * width + x] = StraightPixel(pixels, width, height, x, y);
    }

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = width;
    image.height = height;
    image.format = PNG_FORMAT_BGRA;
    image.flags = PNG_IMAGE_FLAG_FAST;
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string png(size, '\0');
    if (!png_image_write_to_memory(&image, png.data(), &size, 0, straight.data(), 0, nullptr))
        throw std::runtime_error(image.message);
    png.resize(size);
    return png;
}

} // namespace Tavrelo::Bake
