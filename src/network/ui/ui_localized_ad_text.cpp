/*
 * Fits the coloured fill to the advertisement label. The left offset read at creation stays the
 * base for each update, so repeated updates do not add up.
 */
#include "network/ui/ui_localized_ad_text.h"

#include "engine/base/unicode.h"
#include "engine/scene/fields.h"
#include "engine/ui/rect_transform.h"
#include "input_ui/canvas/elements/oui_image.h"
#include "input_ui/canvas/oui_text.h"

void UILocalizedAdText::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_AdText", m_AdText, Required);
    fields.Add("m_AdTextColorFill", m_AdTextColorFill, Required);
}

void UILocalizedAdText::OnCreate() {
    if (const auto* rect = m_AdTextColorFill->Owner().GetComponent<RectTransform>()) {
        m_RectLength = rect->LeftOffset();
    }
}

void UILocalizedAdText::UpdateAdText() {
    auto* rect = m_AdTextColorFill->Owner().GetComponent<RectTransform>();
    if (!rect) {
        return;
    }
    // Counts decoded characters, not UTF-8 bytes. Each takes 12 / 2 = 6 units, so five characters
    // move a base offset of 100 to 70.
    const auto characters = static_cast<float>(Unicode::FromUtf8(m_AdText->GetValue()).size());
    rect->SetLeftOffset(m_RectLength - characters * REFERENCE_FILL_WIDTH / REFERENCE_TEXT_LENGTH);
}
