/*
 * Drives an icon's alpha by fades that follow one another, with limits that the scene's fields can
 * change.
 */
#pragma once

#include "engine/scene/component.h"

class OrvikSprite;

/// Dims and pulses a booth's icon. It always comes to rest fully visible.
class HotSpotIcon : public Component {
public:
    static constexpr float FADE_TIME = 0.8f;
    static constexpr float MAX_ALPHA = 1.0f;
    static constexpr float MIN_ALPHA = 0.25f;

    void Describe(Fields& fields) override;

    void FadeIn() { Fade(true); }
    void FadeOut() { Fade(false); }
    void FadeToggle() { Fade(!m_IsVisible); }
    void StartPulse();
    void StopPulse();

protected:
    void OnCreate() override;

private:
    void Fade(bool directionIn);
    void FadeComplete();
    void SetAlpha(float alpha);
    void ShowIcon();

    Ref<OrvikSprite> m_BoothIcon;
    float m_MaxAlpha = MAX_ALPHA;
    float m_MinAlpha = MIN_ALPHA;
    float m_CurrentAlpha = 0.0f;
    // Flipped when a fade ends, so during a fade it still tells the state the fade began from.
    bool m_IsVisible = true;
    bool m_IsPulsing = false;
    // Keeps StopPulse from starting a second fade over a running one.
    bool m_IsFading = false;
};
