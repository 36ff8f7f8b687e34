#pragma once

#include "engine/animation/ease.h"
#include "input_ui/canvas/toggles/oui_toggle.h"

#include "engine/ui/rect_transform.h"

namespace OrvikStudios::OrvikUI {

class OUIImage;

/// An on-off switch: its knob slides between two anchors while the background blends from the inactive to the
/// active colour.
class OUIToggleSwitch : public OUIToggle {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] bool ShouldStyleBackground() const;
    [[nodiscard]] Color GetTargetBackgroundColor() const;
    [[nodiscard]] Color BackgroundColorActive() const { return m_BackgroundColorActive; }
    [[nodiscard]] Color BackgroundColorInactive() const { return m_BackgroundColorInactive; }
    /// The highlighted colour becomes the inactive background darkened by half.
    void DarkenHighlightedStates();
    /// The world position of the anchor of the current value; the origin without it.
    [[nodiscard]] Vector3 GetTargetPosition() const;
    /// At once to `position`, or a slide to the current value's anchor, which ignores `position`.
    void SetIndicatorPosition(Vector3 position, bool instant);
    void UpdateInterpolation(float ratio);

    void SetStyle(const std::shared_ptr<OUIStyleResource>& style) override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnValueChanged(bool isOn) override;

private:
    void UpdateBackgroundColor();

    Ref<OUIImage> m_Background;
    Ref<OUIImage> m_Foreground;
    Ref<RectTransform> m_OffPositionAnchor;
    Ref<RectTransform> m_OnPositionAnchor;
    Ref<RectTransform> m_StateIndicator;
    eEase m_EaseType = eEase::InQuad;
    float m_AnimationDuration = 0.2f;
    bool m_IsInitialized = false;
    bool m_WasOnInAwake = false;
    Color m_BackgroundColorActive{57.0f / 255.0f, 185.0f / 255.0f, 126.0f / 255.0f, 1.0f};
    Color m_BackgroundColorInactive{213.0f / 255.0f, 217.0f / 255.0f, 218.0f / 255.0f, 1.0f};
    Vector3 m_CurrentPosition{0.0f};
    Vector3 m_TargetPosition{0.0f};
};

} // namespace OrvikStudios::OrvikUI
