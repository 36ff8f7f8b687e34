/*
 * Lays a line along the bottom edge of a text's bounds. OnStart looks up both components on the
 * object and lays the first line, then OnUpdate lays it again when the string differs from the
 * copy SetLine kept. A change that leaves the string alone, such as a new gap or colour, needs a
 * call to SetLine.
 */
#include "input_ui/scene_ui/text/underline_text.h"

#include "engine/base/log.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/scene/fields.h"
#include "engine/text/text_renderer.h"

void UnderlineText::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_LineColor", m_LineColor);
    fields.Add("m_SpaceBetweenLineAndText", m_SpaceBetweenLineAndText);
    fields.Add("m_LineWidth", m_LineWidth);
}

void UnderlineText::OnStart() {
    m_Text = GetComponent<TextRenderer>();
    m_LineRenderer = GetComponent<LineRenderer>();
    if (!m_Text || !m_LineRenderer) {
        Log::Warning("{}: UnderlineText needs a TextRenderer and a LineRenderer beside it", Owner().Path());
    }
    if (m_LineRenderer) {
        m_LineRenderer->SetSharedMaterial(std::make_shared<Material>(Shader::Find("Orvik Studios/Unlit Transparent")));
    }
    SetLine();
}

void UnderlineText::OnUpdate() {
    if (m_Text && m_Text->Text() != m_CurrentText) {
        SetLine();
    }
}

void UnderlineText::SetLine() {
    if (!m_Text || !m_LineRenderer) {
        return;
    }
    m_CurrentText = m_Text->Text();
    const Bounds text = m_Text->WorldBounds();
    // A text whose bottom is at 2.0 with a gap of 0.5 gets its line at 1.5.
    const float y = text.Min().y - m_SpaceBetweenLineAndText;
    // The points below are converted to local space, so the renderer must read them as local.
    m_LineRenderer->SetWorldSpace(false);
    m_LineRenderer->SetColors(m_LineColor, m_LineColor);
    m_LineRenderer->SetWidths(m_LineWidth, m_LineWidth);
    m_LineRenderer->SetPoints({GetTransform().PointToLocal({text.Min().x, y, text.Min().z}),
                               GetTransform().PointToLocal({text.Max().x, y, text.Max().z})});
}
