#pragma once

#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "input_ui/canvas/oui_button_effects.h"

namespace OrvikStudios::OrvikUI {

class OUIImage;

/// Lightens a black image while its control is pressed; other colours are left alone.
class PressedButtonEffect : public OUIButtonEffect {
public:
    void Describe(Fields& fields) override;

    void OnButtonPressed(IOUIButton& button) override;
    void OnButtonReleased(IOUIButton& button) override;
    void OnButtonDeselected(IOUIButton& button) override;

private:
    void RestoreColor();

    Ref<OUIImage> m_OUIImage;
    Color32 m_HighlightedColor{53, 53, 53, 255};
    Color m_PreviousColor = Color::WHITE;
};

/// Shows another picture while its control is pressed.
class PressedImageButtonEffect : public OUIButtonEffect {
public:
    void Describe(Fields& fields) override;

    void OnButtonPressed(IOUIButton& button) override;
    void OnButtonReleased(IOUIButton& button) override;
    void OnButtonDeselected(IOUIButton& button) override;

protected:
    void OnCreate() override;

private:
    Ref<OUIImage> m_Image;
    std::shared_ptr<Texture> m_PressedImage;
    Sprite m_PressedSprite;
    Sprite m_OriginalSprite;
};

/// Wobbles its object about its rest position while its control is selected. It sleeps until content wakes it.
class ShakeButtonEffect : public OUIButtonEffect {
public:
    void Describe(Fields& fields) override;

    /// Off puts the object back at rest.
    void Shake(bool isShaking);

    void OnButtonSelected(IOUIButton& button) override;
    void OnButtonDeselected(IOUIButton& button) override;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    float m_HorizontalShakeDistance = 2.0f;
    float m_HorizontalShakeMultiplier = 15.0f;
    float m_VerticalShakeDistance = 2.0f;
    float m_VerticalShakeMultiplier = 15.0f;
    Vector3 m_InitialPosition{0.0f};
    Vector3 m_CurrentPosition{0.0f};
    float m_HorizontalShakeTimer = 0.0f;
    float m_VerticalShakeTimer = 0.0f;
    bool m_ShakeEnabled = false;
};

} // namespace OrvikStudios::OrvikUI
