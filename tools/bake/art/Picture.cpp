/*
 * Pairs a cairo surface with a cairo context that draws on it; the blank, loaded and rendered
 * pictures all go through the one private constructor. Render parses the text with librsvg, draws
 * it through that context, and ToPng encodes the result. Refused SVG ends as std::invalid_argument
 * and a cairo failure as std::runtime_error. Copies of a Picture share their pixels.
 */
#include "bake/art/Picture.h"

#include <librsvg/rsvg.h>

namespace Tavrelo::Bake {

namespace {

// The message is copied first because g_clear_error frees it. The fallback text serves a document
// that parses but has no size in pixels, since librsvg sets no error for that.
[[noreturn]] void ThrowRenderError(GError* error) {
    const std::string message = error ? error->message : "the picture cannot be drawn";
    g_clear_error(&error);
    throw std::invalid_argument(message);
}

cairo_status_t AppendBytes(void* text, const unsigned char* bytes, unsigned count) {
    static_cast<std::string*>(text)->append(reinterpret_cast<const char*>(bytes), count);
    return CAIRO_STATUS_SUCCESS;
}

} // namespace

Picture::Picture(cairo_surface_t* surface)
    : m_surface(surface, cairo_surface_destroy), m_pen(cairo_create(surface), cairo_destroy) {
    // Cairo reports failure through the status of the surface it returns, not through null.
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
    // A 200 by 100 page on 400 by 300 pixels is scaled by 2 and 3, so proportions may change.
    cairo_scale(picture.Pen(), width / page.width, height / page.height);
    if (!rsvg_handle_render_document(document.get(), picture.Pen(), &page, &error))
        ThrowRenderError(error);
    // Later drawing through Pen then counts in pixels.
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
    std::string png;
    if (const cairo_status_t status = cairo_surface_write_to_png_stream(Surface(), AppendBytes, &png))
        throw std::runtime_error(cairo_status_to_string(status));
    return png;
}

} // namespace Tavrelo::Bake
