#pragma once

#include "engine/animation/ease.h"
#include "engine/scene/component.h"

class Graphic;

namespace OrvikStudios::OrvikUI {

/// Fades a set of graphics in and out; they can be touched only while shown.
class GraphicFader : public Component {
public:
    void Describe(Fields& fields) override;

    void FadeIn();
    void FadeOut();
    /// From the current alpha; a fade still running is dropped without completing.
    void CrossFadeAlpha(float target, float duration, eEase ease, Callback<> onComplete = {});
    /// The first graphic's; 0 without graphics.
    [[nodiscard]] float GetAlpha() const;
    void SetAlpha(float alpha);
    void SetTargetGraphicRaycastsEnabled(bool isEnabled);

protected:
    void OnStart() override;

private:
    void OnFadedIn();
    void OnFadedOut();

    std::vector<Ref<Graphic>> m_TargetGraphics;
    eEase m_EaseInType = eEase::InQuad;
    eEase m_EaseOutType = eEase::OutQuad;
    bool m_IsVisibleOnAwake = true;
    bool m_ToggleRaycastTarget = true;
    float m_EaseInDuration = 0.25f;
    float m_EaseOutDuration = 0.25f;
    float m_MaxAlpha = 1.0f;
    float m_MinAlpha = 0.0f;
};

} // namespace OrvikStudios::OrvikUI
