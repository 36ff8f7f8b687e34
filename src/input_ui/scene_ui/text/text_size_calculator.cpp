/*
 * Finds the width of a string by adding up the widths of its characters, each measured on the live
 * text renderer. Measuring swaps the renderer's text for a moment and then puts the old one back.
 * GetTextWidth empties the cache first, so widths are shared within one call but not between
 * calls, and a changed font or size is picked up.
 */
#include "input_ui/scene_ui/text/text_size_calculator.h"

#include "engine/base/unicode.h"
#include "engine/text/text_renderer.h"

#include <algorithm>

namespace {

float Measure(TextRenderer& textMesh, std::string text) {
    std::string shown = textMesh.Text();
    textMesh.SetText(std::move(text));
    const float width = textMesh.WorldBounds().size.x;
    textMesh.SetText(std::move(shown));
    return width;
}

} // namespace

TextSizeCalculator::TextSizeCalculator(TextRenderer& textMesh) : m_TextMesh(&textMesh) {
    Reset();
}

float TextSizeCalculator::MeasureBlank(TextRenderer& textMesh) {
    // If "a a" is 24 wide and "a" is 10, a blank is 24 - 20 = 4.
    return Measure(textMesh, "a a") - 2.0f * Measure(textMesh, "a");
}

void TextSizeCalculator::Reset() {
    m_CharacterDict = {{U' ', MeasureBlank(*m_TextMesh)}};
}

float TextSizeCalculator::GetTextWidth(const std::string& text) {
    Reset();
    float widest = 0.0f;
    float line = 0.0f;
    bool isInTag = false;
    for (const char32_t character : Unicode::FromUtf8(text)) {
        if (character == U'\n') {
            line = 0.0f;
        } else if (m_TextMesh->IsRichText() && (character == U'<' || character == U'>')) {
            // A '<' with no '>' after it hides the rest: "a<b" counts just the a.
            isInTag = character == U'<';
        } else if (!isInTag) {
            line += WidthOf(character);
            widest = std::max(widest, line);
        }
    }
    return widest;
}

float TextSizeCalculator::Width() {
    return GetTextWidth(std::string(m_TextMesh->Text()));
}

float TextSizeCalculator::Height() const {
    return m_TextMesh->WorldBounds().size.y;
}

float TextSizeCalculator::WidthOf(char32_t character) {
    const auto [entry, isNew] = m_CharacterDict.try_emplace(character);
    if (isNew) {
        entry->second = Measure(*m_TextMesh, Unicode::ToUtf8({&character, 1}));
    }
    return entry->second;
}
