#pragma once

#include "core/timing/timer.h"
#include "engine/scene/component.h"

class ClipPlayer;
enum class eClipWrap;

/// Plays a balloon's clips: it appears on the pump, swells with the pressure, bursts, and when lost it spins away
/// while it loses its air.
class BalloonAnimator : public Component {
public:
    static constexpr float DEFLATION_ANIMATION_DURATION = 3.0f;
    static constexpr Vector3 DEFLATION_ROTATION{0.0f, 0.0f, 3600.0f};
    static constexpr float MIN_DEFLATION_MOVE = 90.0f;
    static constexpr float MAX_DEFLATION_MOVE = 100.0f;

    void PlayAppearAnimation(const Callback<>& callback);
    void PlayBurstingAnimation(const Callback<>& callback);
    void PlayDeflatingAnimation(const Callback<>& callback);
    /// Poses the swelling clip; past 1 it holds its last frame.
    void UpdateInflationAnimation(float ratio);
    void Stop();

    void Describe(Fields& fields) override;

protected:
    void OnUpdate() override;

private:
    bool PlayClip(const std::string& clip, eClipWrap wrap, const Callback<>& callback = {});
    void PoseClip(const std::string& clip, float normalizedTime);
    void OnDeflatingStartEnded();
    void OnDeflationTweenUpdated(float angle);
    void OnDeflationTweenCompleted();

    Ref<ClipPlayer> m_Animation;
    std::string m_AppearClip;
    std::string m_BurstClip;
    std::string m_DeflatingBalloonsStartClip;
    std::string m_DeflatingBalloonsLoopClip;
    std::string m_InflatingClip;
    std::vector<std::unique_ptr<Timer>> m_AnimationTimers;
    Callback<> m_OnDeflatingAnimationEnded;
};
