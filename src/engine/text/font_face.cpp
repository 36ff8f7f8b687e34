/*
 * Opens a font from memory, with FreeType for metrics and pixels and with HarfBuzz for shaping.
 * Both libraries read straight from m_File, so the bytes must stay unchanged as long as the
 * handles live. Shape yields glyph indices that Rasterize takes. Rasterize sets the size of the
 * one FreeType face, so although it is const, two calls on the same object must not overlap.
 */
#include "engine/text/font_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_STROKER_H
#include <hb.h>

#include <cmath>
#include <stdexcept>

namespace {

// FreeType measures the stroke radius in 64ths of a pixel: 1.5 pixels become 96.
constexpr float SUBPIXELS = 64.0f;

template <typename Handle, auto RELEASE>
struct Releaser {
    void operator()(Handle handle) const { RELEASE(handle); }
};

template <typename Handle, auto RELEASE>
using Owned = std::unique_ptr<std::remove_pointer_t<Handle>, Releaser<Handle, RELEASE>>;

// Swaps the glyph for a band that reaches `pixels` to both sides of its outline; the last argument
// of FT_Glyph_Stroke frees the old glyph. Without a stroker the glyph stays as it was.
void Spread(FT_Library library, FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) != 0) {
        return;
    }
    FT_Stroker_Set(stroker, std::lround(pixels * SUBPIXELS), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_Stroke(&glyph, stroker, 1);
    FT_Stroker_Done(stroker);
}

/// The glyph in the face's slot as pixels; with a spread, only the band along its outline.
FontFace::Bitmap Render(FT_Library library, FT_Face face, float spreadPixels) {
    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(face->glyph, &glyph) != 0) {
        return {};
    }
    if (spreadPixels > 0.0f) {
        Spread(library, glyph, spreadPixels);
    }
    // Success frees the outline and puts a bitmap glyph in its place, while failure leaves the
    // outline. The owner is therefore made after the call, when the pointer is final.
    const bool rendered = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0;
    const Owned<FT_Glyph, FT_Done_Glyph> owner(glyph);
    if (!rendered) {
        return {};
    }
    const auto& source = *reinterpret_cast<FT_BitmapGlyph>(glyph);
    const auto width = static_cast<int>(source.bitmap.width);
    const auto height = static_cast<int>(source.bitmap.rows);
    // FreeType gives the height of the top row above the baseline: 10 rows with a top of 8 put the
    // bottom at -2.
    FontFace::Bitmap bitmap{Image(width, height), source.left, source.top - height};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // FreeType's first row is the top one, so rows are flipped. Its rows may be padded,
            // hence the step by pitch and not by width.
            bitmap.image.SetPixel(x, height - 1 - y,
                                  {255, 255, 255, source.bitmap.buffer[y * source.bitmap.pitch + x]});
        }
    }
    return bitmap;
}

// Keeps the stronger alpha at each pixel. The two are lined up by their distance from the pen:
// with inner.left 1 and outer.left -2, inner column 0 falls on outer column 3.
void Unite(FontFace::Bitmap& outer, const FontFace::Bitmap& inner) {
    for (int y = 0; y < inner.image.Height(); ++y) {
        for (int x = 0; x < inner.image.Width(); ++x) {
            const int outerX = x + inner.left - outer.left;
            const int outerY = y + inner.bottom - outer.bottom;
            if (inner.image.Pixel(x, y).a > outer.image.Pixel(outerX, outerY).a) {
                outer.image.SetPixel(outerX, outerY, inner.image.Pixel(x, y));
            }
        }
    }
}

} // namespace

// Members are destroyed from last to first, so the face is released before the library it belongs
// to. Keep the library on top.
struct FontFace::Handles {
    Owned<FT_Library, FT_Done_FreeType> library;
    Owned<FT_Face, FT_Done_Face> face;
    Owned<hb_font_t*, hb_font_destroy> shaper;

    float Ems(int fontUnits) const { return static_cast<float>(fontUnits) / static_cast<float>(face->units_per_EM); }
};

FontFace::FontFace(std::string file) : m_File(std::move(file)), m_Handles(std::make_unique<Handles>()) {
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    m_Handles->library.reset(library);

    FT_Face face = nullptr;
    // FreeType does not copy the bytes. Index 0 takes the first font of a collection.
    FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(m_File.data()), static_cast<FT_Long>(m_File.size()), 0,
                       &face);
    m_Handles->face.reset(face);
    if (face == nullptr || !FT_IS_SCALABLE(face)) {
        throw std::runtime_error("Not a scalable font");
    }

    // The blob and the face may be released at the end of this scope, since HarfBuzz counts
    // references and the font holds on to them. With no scale set, positions come out in font
    // units, as Ems expects.
    const Owned<hb_blob_t*, hb_blob_destroy> blob(
        hb_blob_create(m_File.data(), m_File.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr));
    const Owned<hb_face_t*, hb_face_destroy> tables(hb_face_create(blob.get(), 0));
    m_Handles->shaper.reset(hb_font_create(tables.get()));
}

FontFace::~FontFace() = default;

float FontFace::Ascent() const {
    return m_Handles->Ems(m_Handles->face->ascender);
}

float FontFace::Descent() const {
    // The descender is negative below the baseline; the sign is turned to give a depth.
    return m_Handles->Ems(-m_Handles->face->descender);
}

bool FontFace::HasCharacter(char32_t character) const {
    return FT_Get_Char_Index(m_Handles->face.get(), character) != 0;
}

std::vector<FontFace::ShapedGlyph> FontFace::Shape(std::string_view text) const {
    const Owned<hb_buffer_t*, hb_buffer_destroy> buffer(hb_buffer_create());
    hb_buffer_add_utf8(buffer.get(), text.data(), static_cast<int>(text.size()), 0, -1);
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(m_Handles->shaper.get(), buffer.get(), nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), &count);
    std::vector<ShapedGlyph> glyphs;
    glyphs.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        // After shaping, `codepoint` holds a glyph index, and `cluster` a byte offset into the
        // text passed in.
        glyphs.push_back({infos[i].codepoint, infos[i].cluster, m_Handles->Ems(positions[i].x_advance),
                          m_Handles->Ems(positions[i].x_offset), m_Handles->Ems(positions[i].y_offset)});
    }
    return glyphs;
}

FontFace::Bitmap FontFace::Rasterize(uint32_t glyph, int emPixels, float spreadPixels) const {
    FT_Face face = m_Handles->face.get();
    // Unhinted outlines keep their proportions at any pixel size, so they agree with the em
    // metrics. Embedded bitmaps are refused because they have no outline to spread.
    if (FT_Set_Pixel_Sizes(face, 0, emPixels) != 0 ||
        FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
        return {};
    }
    Bitmap shape = Render(m_Handles->library.get(), face, 0.0f);
    if (spreadPixels <= 0.0f || shape.image.IsEmpty()) {
        return shape;
    }
    // Rendering works on a copy of the slot's glyph, so the slot can serve twice. The band alone
    // could be hollow inside thick strokes; the filled shape closes it.
    Bitmap grown = Render(m_Handles->library.get(), face, spreadPixels);
    Unite(grown, shape);
    return grown;
}
