/*
 * Draws SVG text into an image, and measures what it paints, through librsvg and cairo. Both entry
 * points parse the document afresh and turn the library's errors into std::runtime_error. Drawing
 * goes into a plain buffer in cairo's premultiplied format, which is converted to straight alpha
 * at the end.
 */
#include "art/svg_renderer.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace {

constexpr int LARGEST_SIDE = 16384;

using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;
using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// Takes over the error: the message is copied before the error that holds it is freed. Null means
// success.
void ThrowOnError(GError* error) {
    if (error != nullptr) {
        const std::string reason = error->message;
        g_error_free(error);
        throw std::runtime_error(reason);
    }
}

Handle Parse(const std::string& document) {
    GError* error = nullptr;
    const auto* bytes = reinterpret_cast<const guint8*>(document.data());
    Handle handle(rsvg_handle_new_from_data(bytes, document.size(), &error), g_object_unref);
    ThrowOnError(error);
    return handle;
}

// Divides each colour by alpha, rounding to nearest: red 64 at alpha 128 gives (64 * 255 + 64) /
// 128 = 128. Clear pixels return early, as they would divide by zero.
Pixel Straighten(uint32_t premultiplied) {
    const uint32_t alpha = premultiplied >> 24;
    if (alpha == 0) {
        return {};
    }
    const auto channel = [&](int shift) {
        const uint32_t value = ((premultiplied >> shift) & UINT8_MAX) * UINT8_MAX;
        return static_cast<uint8_t>(std::min<uint32_t>((value + alpha / 2) / alpha, UINT8_MAX));
    };
    return {channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)};
}

} // namespace

Image RenderSvg(const std::string& document, int width, int height) {
    if (std::min(width, height) < 1 || std::max(width, height) > LARGEST_SIDE) {
        throw std::runtime_error(fmt::format("cannot draw a picture of {} x {} pixels", width, height));
    }
    // Starts out zeroed, which is fully clear. Cairo draws straight into this memory without
    // owning it, so it must be declared before the surface and outlive it.
    std::vector<uint32_t> canvas(static_cast<size_t>(width) * height);
    const Surface surface(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(canvas.data()),
                                                              CAIRO_FORMAT_ARGB32, width, height,
                                                              width * static_cast<int>(sizeof(uint32_t))),
                          cairo_surface_destroy);
    const Context context(cairo_create(surface.get()), cairo_destroy);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    GError* error = nullptr;
    rsvg_handle_render_document(Parse(document).get(), context.get(), &viewport, &error);
    ThrowOnError(error);
    // Cairo may hold back drawing until a flush, so the buffer is read only after it.
    cairo_surface_flush(surface.get());

    Image image(width, height);
    std::ranges::transform(canvas, &image.At(0, 0), Straighten);
    return image;
}

Box MeasureSvg(const std::string& document) {
    const RsvgRectangle viewport{0, 0, 1, 1};
    RsvgRectangle ink{};
    GError* error = nullptr;
    // The null layer name measures the whole document.
    rsvg_handle_get_geometry_for_layer(Parse(document).get(), nullptr, &viewport, &ink, nullptr, &error);
    ThrowOnError(error);
    return {ink.x, ink.y, ink.width, ink.height};
}
