/*
 * Formats numbers through the invariant helper and writes the text to the renderer held in a
 * described field. With no renderer set, an update has no effect.
 */
#include "input_ui/scene_ui/text/data_info_text_view.h"

#include "core/text/invariant.h"
#include "engine/scene/fields.h"
#include "engine/text/text_renderer.h"

void DataInfoTextView::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_TextMesh", m_TextMesh);
}

void DataInfoTextView::UpdateText(std::string text) {
    if (m_TextMesh) {
        m_TextMesh->SetText(std::move(text));
    }
}

std::string DataInfoTextView::FormatData(int value) const {
    return Invariant::ToString(value);
}

std::string DataInfoTextView::FormatData(float value) const {
    return Invariant::ToString(value);
}
