/*
 * Cuts a text into spans of one style by scanning for angle brackets. What stands between a pair
 * goes to a TagStack, which opens or closes a tag or turns it down. An accepted tag ends the
 * current span, while a rejected one stays inside it as text. Tags left open hold to the end.
 */
#include "engine/text/rich_text.h"

#include "engine/base/strings.h"
#include "engine/scene/field_values.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

struct NamedColor {
    std::string_view name;
    std::string_view code;
};

constexpr NamedColor NAMED_COLORS[] = {
    {"black", "#000000"}, {"blue", "#0000ff"},    {"cyan", "#00ffff"},   {"green", "#008000"},
    {"grey", "#808080"},  {"magenta", "#ff00ff"}, {"orange", "#ffa500"}, {"purple", "#800080"},
    {"red", "#ff0000"},   {"white", "#ffffff"},   {"yellow", "#ffff00"},
};

std::optional<Color> ReadColor(std::string_view text) {
    const auto* named = std::ranges::find(NAMED_COLORS, text, &NamedColor::name);
    try {
        return Parsed<Color>(named != std::end(NAMED_COLORS) ? named->code : text);
    } catch (const std::invalid_argument&) {
        // A colour that cannot be read is no error: the caller then leaves the tag in the text.
        return std::nullopt;
    }
}

/// The tags that are open, each with the style that holds inside it.
class TagStack {
public:
    TagStack(const GlyphStyle& base, float sizeUnit) : m_Base(base), m_SizeUnit(sizeUnit) {}

    const GlyphStyle& Style() const { return m_Open.empty() ? m_Base : m_Open.back().style; }

    /// False when the text between the brackets is no tag.
    bool Apply(const std::string& tag) {
        // Closes the innermost tag and no other: with b and then i open, /b is turned down and
        // stays visible.
        if (!m_Open.empty() && tag == "/" + m_Open.back().name) {
            m_Open.pop_back();
            return true;
        }
        const size_t equals = tag.find('=');
        const std::string name = tag.substr(0, equals);
        // Quotes are dropped, so a quoted value reads like a bare one.
        const std::string value = equals == std::string::npos ? "" : Strings::Replace(tag.substr(equals + 1), "\"", "");
        const std::optional<GlyphStyle> style = Changed(Style(), name, value);
        if (style) {
            m_Open.push_back({name, *style});
        }
        return style.has_value();
    }

private:
    struct OpenTag {
        std::string name;
        GlyphStyle style;
    };

    // Takes the enclosing style by value, so nested tags add up and popping one brings the outer
    // style back.
    std::optional<GlyphStyle> Changed(GlyphStyle style, std::string_view name, std::string_view value) const {
        if (name == "b") {
            style.bold = true;
        } else if (name == "i") {
            style.italic = true;
        } else if (name == "size" && Strings::ToFloat(value).value_or(0.0f) > 0.0f) {
            style.size = Parsed<float>(value) * m_SizeUnit;
        } else if (const std::optional<Color> color = name == "color" ? ReadColor(value) : std::nullopt) {
            // The alpha is multiplied by the base's, not the enclosing tag's, so nested colours do
            // not fade twice.
            style.color = color->WithAlpha(color->a * m_Base.color.a);
        } else {
            return std::nullopt;
        }
        return style;
    }

    GlyphStyle m_Base;
    float m_SizeUnit;
    std::vector<OpenTag> m_Open;
};

} // namespace

std::vector<TextSpan> ParseRichText(std::string_view text, const GlyphStyle& base, float sizeUnit) {
    std::vector<TextSpan> spans;
    TagStack tags(base, sizeUnit);
    size_t spanStart = 0;
    for (size_t open = text.find('<'); open != std::string_view::npos; open = text.find('<', open + 1)) {
        // Stopping at a second opening bracket too makes the first one plain text; the loop then
        // tries the second.
        const size_t close = text.find_first_of("<>", open + 1);
        // Must be read before Apply changes the stack, since this text stands ahead of the tag.
        const TextSpan before{spanStart, open, tags.Style()};
        if (close != std::string_view::npos && text[close] == '>' &&
            tags.Apply(Strings::ToLower(text.substr(open + 1, close - open - 1)))) {
            spans.push_back(before);
            spanStart = close + 1;
        }
    }
    spans.push_back({spanStart, text.size(), tags.Style()});
    // Neighbouring tags leave empty spans behind. A text made of tags alone ends up with no spans.
    std::erase_if(spans, [](const TextSpan& span) { return span.begin == span.end; });
    return spans;
}
