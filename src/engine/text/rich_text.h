#pragma once

#include "engine/math/color.h"

#include <string_view>
#include <vector>

/// What tags can change in the middle of a text.
struct GlyphStyle {
    /// Bold is the regular shape, grown by this many ems on every side.
    static constexpr float BOLD_SPREAD = 0.02f;

    /// The height of an em, in local units.
    float size = 32.0f;
    Color color{1, 1, 1, 1};
    bool bold = false;
    bool italic = false;
};

/// A stretch of a text in one style, as byte offsets into it.
struct TextSpan {
    size_t begin = 0;
    size_t end = 0;
    GlyphStyle style;
};

/// Cuts a text at its tags: `<b>`, `<i>`, `<size=N>`, `<color=#rrggbb>` or `<color=name>`, and their closing forms.
/// Anything else between angle brackets stays text. `sizeUnit` is the size that `<size=1>` means.
std::vector<TextSpan> ParseRichText(std::string_view text, const GlyphStyle& base, float sizeUnit);
