/*
 * Changes how a control looks while it is pressed or selected: a black image is recoloured, a
 * sprite is swapped, or the object wobbles. Press callbacks drive the first two, and a release or
 * a deselection undoes them at once. Selection only raises a flag for the wobble; the per-frame
 * update then moves the object until deselection puts it back at rest.
 */
#include "input_ui/canvas/oui_pressed_effects.h"

#include "engine/scene/fields.h"
#include "engine/scene/frame.h"
#include "input_ui/canvas/elements/oui_image.h"
#include "input_ui/canvas/screen/canvas_extensions.h"

#include <cmath>

namespace OrvikStudios::OrvikUI {

namespace {

/// Equal within what rounding to bytes can change.
bool IsNearly(const Color& a, const Color& b) {
    // Neighbouring byte values lie 1/255, about 0.0039, apart, so colours a single step apart in
    // one channel already count as different.
    constexpr float TOLERANCE = 1.0f / 512.0f;
    return std::abs(a.r - b.r) < TOLERANCE && std::abs(a.g - b.g) < TOLERANCE && std::abs(a.b - b.b) < TOLERANCE &&
           std::abs(a.a - b.a) < TOLERANCE;
}

} // namespace

void PressedButtonEffect::Describe(Fields& fields) {
    OUIButtonEffect::Describe(fields);
    fields.Add("m_OUIImage", m_OUIImage, Required);
    fields.Add("m_HighlightedColor", m_HighlightedColor);
}

void PressedButtonEffect::OnButtonPressed(IOUIButton&) {
    // A second press before the release finds the default highlight of 53 / 255, about 0.21,
    // instead of black and stops here.
    if (!IsNearly(m_OUIImage->GetColor(), Color::BLACK)) {
        return;
    }
    m_PreviousColor = Color::BLACK;
    m_OUIImage->SetColor(m_HighlightedColor.ToColor());
}

void PressedButtonEffect::OnButtonReleased(IOUIButton&) {
    RestoreColor();
}

void PressedButtonEffect::OnButtonDeselected(IOUIButton&) {
    RestoreColor();
}

void PressedButtonEffect::RestoreColor() {
    // The remembered colour starts as white, so until a press has recoloured the image a release
    // or deselection leaves it untouched.
    if (IsNearly(m_PreviousColor, Color::BLACK)) {
        m_OUIImage->SetColor(m_PreviousColor);
    }
}

void PressedImageButtonEffect::Describe(Fields& fields) {
    OUIButtonEffect::Describe(fields);
    fields.Add("m_Image", m_Image, Required);
    fields.Add("m_PressedImage", m_PressedImage);
}

void PressedImageButtonEffect::OnCreate() {
    OUIButtonEffect::OnCreate();
    // Read once at creation: release and deselection bring back this sprite, even if the image has
    // been given another since.
    m_OriginalSprite = m_Image->GetSprite();
    // Without a pressed picture a press shows no sprite at all.
    if (m_PressedImage) {
        m_PressedSprite = Texture2DExtensions::ToSprite(m_PressedImage);
    }
}

void PressedImageButtonEffect::OnButtonPressed(IOUIButton&) {
    m_Image->SetSprite(m_PressedSprite);
}

void PressedImageButtonEffect::OnButtonReleased(IOUIButton&) {
    m_Image->SetSprite(m_OriginalSprite);
}

void PressedImageButtonEffect::OnButtonDeselected(IOUIButton&) {
    m_Image->SetSprite(m_OriginalSprite);
}

void ShakeButtonEffect::Describe(Fields& fields) {
    OUIButtonEffect::Describe(fields);
    fields.Add("m_HorizontalShakeDistance", m_HorizontalShakeDistance);
    fields.Add("m_HorizontalShakeMultiplier", m_HorizontalShakeMultiplier);
    fields.Add("m_VerticalShakeDistance", m_VerticalShakeDistance);
    fields.Add("m_VerticalShakeMultiplier", m_VerticalShakeMultiplier);
    fields.Add("m_InitialPosition", m_InitialPosition);
}

void ShakeButtonEffect::OnCreate() {
    OUIButtonEffect::OnCreate();
    SetEnabled(false);
}

void ShakeButtonEffect::OnButtonSelected(IOUIButton& button) {
    OUIButtonEffect::OnButtonSelected(button);
    // Raises only the flag; the component that OnCreate switched off is not enabled here.
    m_ShakeEnabled = true;
}

void ShakeButtonEffect::OnButtonDeselected(IOUIButton& button) {
    OUIButtonEffect::OnButtonDeselected(button);
    Shake(false);
}

void ShakeButtonEffect::Shake(bool isShaking) {
    m_ShakeEnabled = isShaking;
    if (isShaking) {
        return;
    }
    // Zeroed timers make the next wobble start at the same point of its curve. Rest is the stored
    // m_InitialPosition, not the place the object had when the wobble began.
    m_HorizontalShakeTimer = 0.0f;
    m_VerticalShakeTimer = 0.0f;
    GetTransform().SetLocalPosition(m_InitialPosition);
}

void ShakeButtonEffect::OnUpdate() {
    constexpr float FULL_TURN = 6.2831855f;
    if (!m_ShakeEnabled) {
        return;
    }
    const float delta = Time::Delta();
    m_HorizontalShakeTimer += std::fmod(delta * m_HorizontalShakeMultiplier, FULL_TURN);
    m_VerticalShakeTimer += std::fmod(delta * m_VerticalShakeMultiplier, FULL_TURN);
    // Offsets are added to the rest position, not to the last one, so they cannot build up. With
    // the defaults and a frame of 1/60 s each timer grows by 15 / 60 = 0.25, which puts the first
    // frame at about +1.94 in x and +0.49 in y.
    m_CurrentPosition = {m_InitialPosition.x + std::cos(m_HorizontalShakeTimer) * m_HorizontalShakeDistance,
                         m_InitialPosition.y + std::sin(m_VerticalShakeTimer) * m_VerticalShakeDistance,
                         m_InitialPosition.z};
    GetTransform().SetLocalPosition(m_CurrentPosition);
}

} // namespace OrvikStudios::OrvikUI
