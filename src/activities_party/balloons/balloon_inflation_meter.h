#pragma once

#include "engine/scene/component.h"

class ClipPlayer;
class OrvikSprite;

/// The pump's gauge: its needle climbs toward the safe zone with the pressure, into the danger zone past it, and
/// waits with a looping clip while no balloon is on the pump.
class BalloonInflationMeter : public Component {
public:
    static constexpr float OVER_INFLATION_THRESHOLD = 1.1f;
    static constexpr float BURST_THRESHOLD = 1.2f;
    static constexpr float BACKGROUND_TRANSITION_TWEEN_DURATION = 0.2f;

    [[nodiscard]] bool IsBalloonLoaded() const { return m_IsBalloonLoaded; }
    void SetIsBalloonLoaded(bool isLoaded);
    [[nodiscard]] float InflationRatio() const { return m_InflationRatio; }
    /// Kept within 0 and the burst threshold.
    void SetInflationRatio(float ratio);

    void PlaySuccessAnimation();
    void PlayFailureAnimation();
    void ShowBackground();
    void HideBackground();

    void Describe(Fields& fields) override;

private:
    void Refresh();
    void PoseClip(const std::string& clip, float normalizedTime);
    void PlayOnce(const std::string& clip);
    void FadeBackground(float alpha);
    void SetBackgroundAlpha(float alpha);

    Ref<ClipPlayer> m_Animation;
    std::string m_NoBalloonAnimationClip;
    std::string m_TowardSafeZoneAnimationClip;
    std::string m_SafeZoneReachedAnimationClip;
    std::string m_DangerZoneAnimationClip;
    std::string m_DangerZoneEndAnimationClip;
    Ref<OrvikSprite> m_Background;
    bool m_IsBalloonLoaded = false;
    float m_InflationRatio = 0.0f;
};
