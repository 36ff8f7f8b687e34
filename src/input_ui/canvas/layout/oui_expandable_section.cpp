/*
 * Ties a toggle button to an expandable layout element, and lets a style tint a set of overlay
 * images. The section listens to its toggle only while enabled; a value change steps the state
 * indicator and then opens or closes the element. The overlay takes no part in that path: it
 * passes a colour, given directly or read from a style, on to its images.
 */
#include "input_ui/canvas/layout/oui_expandable_section.h"

#include "engine/scene/fields.h"
#include "input_ui/canvas/elements/oui_image.h"
#include "input_ui/canvas/elements/sprite_swapper.h"
#include "input_ui/canvas/layout/oui_expandable_layout_element.h"
#include "input_ui/canvas/toggles/oui_toggle_button.h"

namespace OrvikStudios::OrvikUI {

void OUIExpandableSectionOverlay::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_Images", m_Images);
    fields.Add("m_Style", m_Style);
    fields.Add("m_Color", m_Color);
}

void OUIExpandableSectionOverlay::SetStyle(const std::shared_ptr<OUIStyleResource>& style) {
    if (!style) {
        return;
    }
    m_Style = style;
    SetColor(style->BackgroundColor().ToColor());
}

void OUIExpandableSectionOverlay::SetColor(const Color& color) {
    // Stored even when the list of images is empty, so GetColor still answers with the last colour
    // set.
    m_Color = color;
    for (const Ref<OUIImage>& image : m_Images) {
        if (image) {
            image->SetColor(color);
        }
    }
}

void OUIExpandableSection::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_Expandable", m_Expandable);
    fields.Add("m_ContentOverlay", m_ContentOverlay);
    fields.Add("m_Toggle", m_Toggle);
    fields.Add("m_StateIndicator", m_StateIndicator);
}

void OUIExpandableSection::OnEnable() {
    if (OUIToggleButton* toggle = m_Toggle.Get()) {
        toggle->AddValueChanged({this, &OUIExpandableSection::OnToggleValueChanged});
    }
}

void OUIExpandableSection::OnDisable() {
    if (OUIToggleButton* toggle = m_Toggle.Get()) {
        toggle->RemoveValueChanged({this, &OUIExpandableSection::OnToggleValueChanged});
    }
}

void OUIExpandableSection::OnToggleValueChanged(bool isOn) {
    // The indicator is not told isOn: it steps once per change, so it has to start out in
    // agreement with the toggle.
    if (SpriteSwapper* indicator = m_StateIndicator.Get()) {
        indicator->Next();
    }
    OUIExpandableLayoutElement* expandable = m_Expandable.Get();
    if (!expandable) {
        return;
    }
    if (isOn) {
        expandable->Open();
    } else {
        expandable->Close();
    }
}

} // namespace OrvikStudios::OrvikUI
