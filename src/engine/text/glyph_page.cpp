/*
 * Packs glyph images into one square texture and remembers where they went. Find looks a glyph up
 * by font, index, em size and rounded spread, and has Add draw it on a miss. Add fills shelves
 * from left to right, each as high as its highest glyph. Space is not given back.
 */
#include "engine/text/glyph_page.h"

#include "engine/render/texture.h"
#include "engine/text/font.h"
#include "engine/text/font_face.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int PAGE_SIDE = 1024;
/// Clear pixels on each side of a glyph, so that filtering never reaches a neighbour.
constexpr int MARGIN = 2;
constexpr float SPREAD_STEPS_PER_PIXEL = 4.0f;

Rect Scaled(int x, int y, int width, int height, int unit) {
    const Vector4 scaled = Vector4(x, y, width, height) / static_cast<float>(unit);
    return {scaled.x, scaled.y, scaled.z, scaled.w};
}

} // namespace

GlyphPage::GlyphPage() : m_Texture(std::make_shared<Texture>(Image(PAGE_SIDE, PAGE_SIDE))) {
    m_Texture->SetMipmapped(true);
}

std::optional<GlyphPage::Entry> GlyphPage::Find(const std::shared_ptr<Font>& font, uint32_t glyph, int emPixels,
                                                float spread) {
    // Rounding to quarter pixels lets nearly equal spreads share an entry: 0.02 em at 96 pixels is
    // 1.92 pixels, or 7.68 steps, stored as 8 and drawn as 2 pixels.
    const Key key(font, glyph, emPixels, std::lround(spread * static_cast<float>(emPixels) * SPREAD_STEPS_PER_PIXEL));
    const auto found = m_Entries.find(key);
    return found != m_Entries.end() ? found->second : Add(key);
}

std::optional<GlyphPage::Entry> GlyphPage::Add(const Key& key) {
    const auto& [font, glyph, emPixels, spreadSteps] = key;
    const FontFace::Bitmap bitmap =
        font->Face().Rasterize(glyph, emPixels, static_cast<float>(spreadSteps) / SPREAD_STEPS_PER_PIXEL);
    const int width = bitmap.image.Width() + 2 * MARGIN;
    const int height = bitmap.image.Height() + 2 * MARGIN;
    if (m_ShelfX + width > PAGE_SIDE) {
        m_ShelfY += m_ShelfHeight;
        m_ShelfX = 0;
        m_ShelfHeight = 0;
    }
    if (width > PAGE_SIDE || m_ShelfY + height > PAGE_SIDE) {
        return std::nullopt;
    }
    m_Texture->EditPixels().Paste(bitmap.image, m_ShelfX + MARGIN, m_ShelfY + MARGIN);
    // Both rectangles take in the margin, so the quad and its piece of the texture stay in
    // proportion.
    const Entry entry{Scaled(bitmap.left - MARGIN, bitmap.bottom - MARGIN, width, height, emPixels),
                      Scaled(m_ShelfX, m_ShelfY, width, height, PAGE_SIDE)};
    m_ShelfX += width;
    m_ShelfHeight = std::max(m_ShelfHeight, height);
    return m_Entries[key] = entry;
}
