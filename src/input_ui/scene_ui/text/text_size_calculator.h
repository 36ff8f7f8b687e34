#pragma once

#include "engine/base/ref.h"

#include <map>
#include <string>

class TextRenderer;

/// Measures texts in world units, as one text renderer would draw them now.
class TextSizeCalculator {
public:
    explicit TextSizeCalculator(TextRenderer& textMesh);

    /// The widest line, as the sum of its characters. Rich-text tags take no room.
    float GetTextWidth(const std::string& text);
    float Width();
    [[nodiscard]] float Height() const;
    /// Forgets the widths measured so far.
    void Reset();

    /// A blank has no ink, so it is measured between two letters.
    static float MeasureBlank(TextRenderer& textMesh);

private:
    float WidthOf(char32_t character);

    Ref<TextRenderer> m_TextMesh;
    std::map<char32_t, float> m_CharacterDict;
};
