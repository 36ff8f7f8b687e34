#pragma once

#include "engine/math/rect.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <tuple>

class Font;
class Texture;

/// A texture that fills up with glyphs as texts ask for them. A full page lives as long as a text still shows it.
class GlyphPage {
public:
    struct Entry {
        /// Around the pen, in ems.
        Rect area;
        Rect uvs;
    };

    GlyphPage();

    /// None when the page has no room left. `spread` grows the shape on every side, in ems.
    std::optional<Entry> Find(const std::shared_ptr<Font>& font, uint32_t glyph, int emPixels, float spread);
    const std::shared_ptr<Texture>& PageTexture() const { return m_Texture; }

private:
    using Key = std::tuple<std::shared_ptr<Font>, uint32_t, int, int>;

    std::optional<Entry> Add(const Key& key);

    std::shared_ptr<Texture> m_Texture;
    std::map<Key, Entry> m_Entries;
    int m_ShelfX = 0;
    int m_ShelfY = 0;
    int m_ShelfHeight = 0;
};
