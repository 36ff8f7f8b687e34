#pragma once

#include "engine/math/rect.h"
#include "engine/math/vectors.h"
#include "engine/text/rich_text.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

class Font;

/// The point of a text's box that lies on its origin.
enum class eTextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// How the lines of a text line up with one another.
enum class eTextAlignment { Left, Center, Right };

struct TextFormat {
    GlyphStyle style;
    eTextAnchor anchor = eTextAnchor::MiddleCenter;
    eTextAlignment alignment = eTextAlignment::Center;
    float lineSpacing = 1.0f;
    bool richText = true;
    /// The size that the tag `<size=1>` means.
    float sizeUnit = 1.0f;
    /// Lines break at blanks to stay within this width; 0 breaks only at line feeds.
    float wrapWidth = 0.0f;
};

struct PlacedGlyph {
    std::shared_ptr<Font> font;
    uint32_t index = 0;
    /// The pen's position on the baseline.
    Vector2 position{0.0f};
    GlyphStyle style;
};

/// Where the glyphs of a UTF-8 text go. It comes from font metrics alone, so measuring draws nothing.
struct TextLayout {
    static TextLayout Make(const std::shared_ptr<Font>& font, std::string_view text, const TextFormat& format);

    std::vector<PlacedGlyph> glyphs;
    /// The byte offset at which each line begins.
    std::vector<size_t> lineStarts;
    /// As wide as the advances of the widest line, and as high as all lines.
    Rect box;
};
