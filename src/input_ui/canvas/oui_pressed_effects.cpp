#include "input_ui/canvas/oui_pressed_effects.h"

#include "engine/scene/fields.h"
#include "input_ui/canvas/elements/oui_image.h"
#include "input_ui/canvas/screen/canvas_extensions.h"

#include <cmath>

namespace OrvikStudios::OrvikUI {

namespace {

/// Equal within what rounding to bytes can change.
bool IsNearly(const Color& a, const Color& b) {
    constexpr float TOLERANCE = 1.0f / 512.0f;
    return std::abs(a.r - b.r) < TOLERANCE && std::abs(a.g - b.g) < TOLERANCE && std::abs(a.b - b.b) < TOLERANCE &&
           std::abs(a.a - b.a) < TOLERANCE;
}

} // namespace

void PressedButtonEffect::Describe(Fields& fields) {
    OUIButtonEffect::Describe(fields);
    fields.Add("m_OUIImage", m_OUIImage);
    fields.Add("m_HighlightedColor", m_HighlightedColor);
}

void PressedButtonEffect::OnButtonPressed(IOUIButton&) {
    OUIImage* image = m_OUIImage.Get();
    if (!image || !IsNearly(image->GetColor(), Color::BLACK)) {
        return;
    }
    m_PreviousColor = Color::BLACK;
    image->SetColor(m_HighlightedColor.ToColor());
}

void PressedButtonEffect::OnButtonReleased(IOUIButton&) {
    RestoreColor();
}

void PressedButtonEffect::OnButtonDeselected(IOUIButton&) {
    RestoreColor();
}

void PressedButtonEffect::RestoreColor() {
    if (OUIImage* image = m_OUIImage.Get(); image && IsNearly(m_PreviousColor, Color::BLACK)) {
        image->SetColor(m_PreviousColor);
    }
}

void PressedImageButtonEffect::Describe(Fields& fields) {
    OUIButtonEffect::Describe(fields);
    fields.Add("m_Image", m_Image);
    fields.Add("m_PressedImage", m_PressedImage);
}

void PressedImageButtonEffect::OnCreate() {
    OUIButtonEffect::OnCreate();
    if (OUIImage* image = m_Image.Get()) {
        m_OriginalSprite = image->GetSprite();
    }
    if (m_PressedImage) {
        m_PressedSprite = Texture2DExtensions::ToSprite(m_PressedImage);
    }
}

void PressedImageButtonEffect::OnButtonPressed(IOUIButton&) {
    if (OUIImage* image = m_Image.Get()) {
        image->SetSprite(m_PressedSprite);
    }
}

void PressedImageButtonEffect::OnButtonReleased(IOUIButton&) {
    if (OUIImage* image = m_Image.Get()) {
        image->SetSprite(m_OriginalSprite);
    }
}

void PressedImageButtonEffect::OnButtonDeselected(IOUIButton&) {
    if (OUIImage* image = m_Image.Get()) {
        image->SetSprite(m_OriginalSprite);
    }
}

} // namespace OrvikStudios::OrvikUI
