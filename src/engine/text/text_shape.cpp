/*
 * Builds a mesh and its texture from a layout. The decoration becomes a list of coats, and each
 * coat lays a quad per glyph, with pixels from a glyph page that texts share. MakeOn gives up at
 * the first glyph without room, and Make then starts over on a fresh page. Shapes built earlier
 * keep the old page's texture through their own pointer.
 */
#include "engine/text/text_shape.h"

#include "engine/base/per_app.h"
#include "engine/text/glyph_page.h"

#include <algorithm>
#include <array>

namespace {

/// Glyphs are drawn at few sizes, so that texts of about the same size share them.
constexpr std::array EM_PIXEL_SIZES = {12, 16, 24, 32, 48, 64, 96, 128, 192};
constexpr float ITALIC_SLANT = 0.2f;
constexpr float MAX_OUTLINE = 0.5f;

struct OpenPage {
    GlyphPage page;
};

/// One pass over all glyphs. Without a colour of its own it has the letters'.
struct Coat {
    float spread = 0.0f;
    Vector2 offset{0.0f};
    std::optional<Color> color;
};

// The order is back to front: shadow, outline, letters. The shadow takes the outline's spread so
// that it matches the outlined letter.
std::vector<Coat> CoatsOf(const TextDecoration& decoration) {
    const float outline = std::clamp(decoration.outlineWidth, 0.0f, MAX_OUTLINE);
    std::vector<Coat> coats;
    if (decoration.shadowColor.a > 0.0f) {
        coats.push_back({outline, decoration.shadowOffset, decoration.shadowColor});
    }
    if (outline > 0.0f) {
        coats.push_back({outline, Vector2(0.0f), decoration.outlineColor});
    }
    coats.emplace_back();
    return coats;
}

class QuadWriter {
public:
    void Add(const PlacedGlyph& glyph, const Coat& coat, const GlyphPage::Entry& entry) {
        Color color = coat.color.value_or(glyph.style.color);
        // Fading the letters fades their decoration: an outline alpha of 0.8 on letters at 0.5
        // gives 0.4.
        if (coat.color) {
            color.a *= glyph.style.color.a;
        }
        const auto first = static_cast<int>(m_Vertices.size());
        for (const Vector2& corner : {Vector2(0, 0), Vector2(1, 0), Vector2(1, 1), Vector2(0, 1)}) {
            Vector2 ems = PointIn(entry.area, corner);
            // Slants about the baseline: a point 0.7 em up moves right by 0.14 em, and one below
            // the baseline moves left.
            ems.x += glyph.style.italic ? ems.y * ITALIC_SLANT : 0.0f;
            m_Vertices.emplace_back(glyph.position + (ems + coat.offset) * glyph.style.size, 0.0f);
            m_Uvs.push_back(PointIn(entry.uvs, corner));
            m_Colors.push_back(color);
        }
        // Two triangles over the four corners just added; the second glyph has `first` 4 and gets
        // 4, 5, 6, 4, 6, 7.
        m_Indices.insert(m_Indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }

    // Moves the arrays out, so the writer is spent afterwards.
    Mesh Finish() {
        Mesh mesh;
        mesh.SetVertices(std::move(m_Vertices));
        mesh.SetUvs(std::move(m_Uvs));
        mesh.SetColors(std::move(m_Colors));
        mesh.SetIndices(std::move(m_Indices));
        return mesh;
    }

private:
    static Vector2 PointIn(const Rect& rect, Vector2 share) {
        return {rect.x + rect.width * share.x, rect.y + rect.height * share.y};
    }

    std::vector<Vector3> m_Vertices;
    std::vector<Vector2> m_Uvs;
    std::vector<Color> m_Colors;
    std::vector<int> m_Indices;
};

int EmPixelsFor(float wanted, int limit) {
    // Takes the first size that is large enough, so the list must stay ascending. A wish for 40
    // gives 48, one for 300 gives the limit, and one for 100 under a limit of 96 gives 96.
    const auto* found =
        std::ranges::find_if(EM_PIXEL_SIZES, [&](int size) { return static_cast<float>(size) >= wanted; });
    return found == EM_PIXEL_SIZES.end() ? limit : std::min(*found, limit);
}

std::optional<TextShape> MakeOn(GlyphPage& page, const TextLayout& layout, const std::vector<Coat>& coats,
                                float pixelsPerUnit, int emPixelLimit) {
    QuadWriter quads;
    for (const Coat& coat : coats) {
        for (const PlacedGlyph& glyph : layout.glyphs) {
            const int emPixels = EmPixelsFor(glyph.style.size * pixelsPerUnit, emPixelLimit);
            const float spread = coat.spread + (glyph.style.bold ? GlyphStyle::BOLD_SPREAD : 0.0f);
            const auto entry = page.Find(glyph.font, glyph.index, emPixels, spread);
            if (!entry) {
                // The quads so far are dropped, but glyphs already drawn stay on the page.
                return std::nullopt;
            }
            quads.Add(glyph, coat, *entry);
        }
    }
    return TextShape{quads.Finish(), page.PageTexture()};
}

} // namespace

TextShape TextShape::Make(const TextLayout& layout, const TextDecoration& decoration, float pixelsPerUnit) {
    if (layout.glyphs.empty()) {
        return {};
    }
    const std::vector<Coat> coats = CoatsOf(decoration);
    GlyphPage& page = PerApp<OpenPage>::Get().page;
    std::optional<TextShape> shape = MakeOn(page, layout, coats, pixelsPerUnit, EM_PIXEL_SIZES.back());
    // A text lies on one page: it moves to a fresh one, and grows coarser if even that is too small.
    for (int limit = EM_PIXEL_SIZES.back(); !shape && limit >= EM_PIXEL_SIZES.front(); limit /= 2) {
        // The limit runs through 192, 96, 48, 24 and 12. A failed try leaves its glyphs behind, so
        // the next one needs an empty page. The last page made stays open for later texts.
        page = GlyphPage();
        shape = MakeOn(page, layout, coats, pixelsPerUnit, limit);
    }
    // If even 12 pixels to the em do not fit, the shape is empty.
    return std::move(shape).value_or(TextShape{});
}
