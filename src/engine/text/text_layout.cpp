/*
 * Turns a text into placed glyphs in four steps: the Shaper makes a flat list of items from the
 * styled spans, BreakLines cuts it into lines, Stack sets the lines below the origin, and
 * MoveToAnchor shifts the result. Lines are views into the Shaper's items, so the Shaper must
 * outlive them. Text offsets count bytes of the source text, tags included.
 */
#include "engine/text/text_layout.h"

#include "engine/text/font.h"
#include "engine/text/font_face.h"

#include <unicode/utf8.h>

#include <algorithm>
#include <span>

namespace {

constexpr int ANCHORS_PER_ROW = 3;
constexpr std::string_view ZERO_WIDTH_SPACE = "\u200b";

/// A shaped glyph, or a line feed, before it has a line.
struct Item {
    PlacedGlyph glyph;
    float advance = 0.0f;
    size_t textOffset = 0;
    bool isBlank = false;
    bool isLineFeed = false;
};

struct Line {
    std::span<const Item> items;
    size_t textOffset = 0;
    float width = 0.0f;
    float size = 0.0f;
};

class Shaper {
public:
    Shaper(std::shared_ptr<Font> font, std::string_view text) : m_Font(std::move(font)), m_Text(text) {}

    /// Shapes each stretch that one font can show.
    void AddSpan(const TextSpan& span) {
        // A run collects characters until the font changes or a control character comes. For "ab",
        // a line feed and "cd", the run "ab" is added at offset 2, then the line feed, and "cd"
        // after the loop.
        size_t runStart = span.begin;
        std::shared_ptr<Font> runFont = m_Font;
        for (size_t next = span.begin; next < span.end;) {
            const size_t offset = next;
            UChar32 character = 0;
            // Moves `next` past the character, which is why its start was saved in `offset`.
            // Malformed bytes read as U+FFFD.
            U8_NEXT_OR_FFFD(m_Text.data(), next, span.end, character); // NOLINT(bugprone-inc-dec-in-conditions)
            const bool isControl = character < ' ';
            const std::shared_ptr<Font> font = isControl ? m_Font : FontFor(character);
            if (isControl || font != runFont) {
                AddRun(runFont, runStart, offset, span.style);
                // A control character is left out of both runs. Of these, the line feed alone
                // leaves an item; a tab leaves nothing.
                runStart = isControl ? next : offset;
                runFont = font;
            }
            if (character == '\n') {
                m_Items.push_back(
                    {.glyph = {.font = m_Font, .style = span.style}, .textOffset = offset, .isLineFeed = true});
            }
        }
        AddRun(runFont, runStart, span.end, span.style);
    }

    const std::vector<Item>& Items() const { return m_Items; }

private:
    std::shared_ptr<Font> FontFor(UChar32 character) const {
        if (m_Font->Face().HasCharacter(character)) {
            return m_Font;
        }
        std::shared_ptr<Font> fallback = Font::Fallback();
        // When neither font has the character, the text's own font shows its missing glyph.
        return fallback && fallback->Face().HasCharacter(character) ? fallback : m_Font;
    }

    void AddRun(const std::shared_ptr<Font>& font, size_t begin, size_t end, const GlyphStyle& style) {
        for (const FontFace::ShapedGlyph& shaped : font->Face().Shape(m_Text.substr(begin, end - begin))) {
            const size_t offset = begin + shaped.textOffset;
            // Bold grows a glyph on both sides, so it needs 0.04 em more room. Glyphs without an
            // advance, such as combining marks, must stay without one to keep their place.
            const float boldness = style.bold && shaped.advance > 0.0f ? 2.0f * GlyphStyle::BOLD_SPREAD : 0.0f;
            m_Items.push_back(
                {.glyph = {font, shaped.index, Vector2(shaped.offsetX, shaped.offsetY) * style.size, style},
                 .advance = (shaped.advance + boldness) * style.size,
                 .textOffset = offset,
                 .isBlank = m_Text[offset] == ' ' || m_Text.substr(offset).starts_with(ZERO_WIDTH_SPACE)});
        }
    }

    std::shared_ptr<Font> m_Font;
    std::string_view m_Text;
    std::vector<Item> m_Items;
};

/// How many items go on the next line. A word longer than a whole line is cut.
size_t FittingCount(std::span<const Item> items, float wrapWidth) {
    float width = 0.0f;
    // 0 stands for no blank yet, so a blank at the very start is not a place to break.
    size_t lastBlank = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        width += items[i].advance;
        if (items[i].isLineFeed) {
            return i;
        }
        // A blank counts towards the width but does not force a break, so blanks may hang over the
        // edge. With a wrap width of 10 and items 3 wide, "ab cd" passes it at "c" (12) and breaks
        // at the blank, index 2.
        if (items[i].isBlank) {
            lastBlank = i;
        } else if (wrapWidth > 0.0f && width > wrapWidth && i > 0) {
            // `i > 0` lets at least one glyph onto a line however narrow it is; otherwise
            // BreakLines would not get on.
            return lastBlank > 0 ? lastBlank : i;
        }
    }
    return items.size();
}

// Gives one line even without items, which the maximum taken in Stack depends on. A line feed at
// the end of the text adds an empty last line.
std::vector<Line> BreakLines(std::span<const Item> rest, const TextFormat& format) {
    std::vector<Line> lines;
    for (size_t textOffset = 0;;) {
        Line line{rest.first(FittingCount(rest, format.wrapWidth)), textOffset};
        // An empty line has no glyph to take its height from, so it gets the format's size.
        line.size = line.items.empty() ? format.style.size : 0.0f;
        for (const Item& item : line.items) {
            line.width += item.advance;
            line.size = std::max(line.size, item.glyph.style.size);
        }
        lines.push_back(line);
        rest = rest.subspan(line.items.size());
        if (rest.empty()) {
            return lines;
        }
        // The line feed or blank that a line breaks at belongs to neither line.
        textOffset = rest.front().textOffset + 1;
        if (rest.front().isLineFeed || rest.front().isBlank) {
            rest = rest.subspan(1);
        }
        // Tags may stand between the break and the next glyph, so that glyph's own offset wins.
        // The byte after the break serves when nothing follows.
        if (!rest.empty()) {
            textOffset = rest.front().textOffset;
        }
    }
}

/// Sets the lines below and to the right of the origin.
TextLayout Stack(const std::vector<Line>& lines, const FontFace& face, const TextFormat& format) {
    TextLayout layout;
    const float width = std::ranges::max(lines, {}, &Line::width).width;
    float top = 0.0f;
    float bottom = 0.0f;
    for (const Line& line : lines) {
        // Heights come from the text's own font, also for glyphs taken from the fallback.
        const float height = (face.Ascent() + face.Descent()) * line.size;
        // Alignment counts 0, 1, 2: a line of 60 in a width of 100 starts at 0, 20 or 40.
        Vector2 pen((width - line.width) * 0.5f * static_cast<float>(format.alignment),
                    top - face.Ascent() * line.size);
        for (const Item& item : line.items) {
            if (!item.isBlank) {
                layout.glyphs.push_back(item.glyph);
                layout.glyphs.back().position += pen;
            }
            pen.x += item.advance;
        }
        layout.lineStarts.push_back(line.textOffset);
        bottom = top - height;
        top -= height * format.lineSpacing;
    }
    layout.box = {0.0f, bottom, width, -bottom};
    return layout;
}

// Relies on the order of the enum, three columns to a row. UpperLeft is 0 and shifts nothing;
// LowerRight is 8, column 2 and row 2, and shifts by the full width to the left and the full
// height up.
void MoveToAnchor(TextLayout& layout, eTextAnchor anchor) {
    const int column = static_cast<int>(anchor) % ANCHORS_PER_ROW;
    const int row = static_cast<int>(anchor) / ANCHORS_PER_ROW;
    const Vector2 shift = Vector2(-column, row) * 0.5f * Vector2(layout.box.width, layout.box.height);
    for (PlacedGlyph& glyph : layout.glyphs) {
        glyph.position += shift;
    }
    layout.box.x += shift.x;
    layout.box.y += shift.y;
}

} // namespace

TextLayout TextLayout::Make(const std::shared_ptr<Font>& font, std::string_view text, const TextFormat& format) {
    if (!font || text.empty()) {
        return {};
    }
    Shaper shaper(font, text);
    if (format.richText) {
        for (const TextSpan& span : ParseRichText(text, format.style, format.sizeUnit)) {
            shaper.AddSpan(span);
        }
    } else {
        shaper.AddSpan({0, text.size(), format.style});
    }
    TextLayout layout = Stack(BreakLines(shaper.Items(), format), font->Face(), format);
    MoveToAnchor(layout, format.anchor);
    return layout;
}
