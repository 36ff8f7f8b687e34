/*
 * Gives the image on the same object the background colour of a style, and ties the image's
 * enabled state to its own. The style comes from the scene field or from SetStyle, and both end in
 * LoadColorFromStyle.
 */
#include "input_ui/canvas/elements/oui_background.h"

#include "engine/scene/fields.h"
#include "input_ui/canvas/elements/oui_image.h"

namespace OrvikStudios::OrvikUI {

void OUIBackground::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_Style", m_Style);
}

void OUIBackground::OnCreate() {
    m_Image = GetComponent<OUIImage>();
    LoadColorFromStyle(m_Style);
}

void OUIBackground::OnEnable() {
    SetImageEnabled(true);
}

void OUIBackground::OnDisable() {
    SetImageEnabled(false);
}

void OUIBackground::SetStyle(const std::shared_ptr<OUIStyleResource>& style) {
    if (!style) {
        return;
    }
    // Kept as well as applied: if the image has not been looked up yet, OnCreate loads the colour
    // from here.
    m_Style = style;
    LoadColorFromStyle(style);
}

void OUIBackground::LoadColorFromStyle(const std::shared_ptr<OUIStyleResource>& style) {
    if (OUIImage* image = m_Image.Get(); image && style) {
        image->SetColor(style->BackgroundColor().ToColor());
    }
}

void OUIBackground::SetImageEnabled(bool isEnabled) {
    if (OUIImage* image = m_Image.Get()) {
        image->SetEnabled(isEnabled);
    }
}

} // namespace OrvikStudios::OrvikUI
