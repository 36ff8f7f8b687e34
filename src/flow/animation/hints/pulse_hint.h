#pragma once

#include "flow/animation/hints/burst_pulse.h"

class InterpolationAnimation;
class Renderer;

/// A pulse of its own object's scale.
class ScalePulse : public BurstPulse {
public:
    void StopPulsingAnimation();
    void Describe(Fields& fields) override;

    float m_MaxScale = 1.1f;
    float m_MinScale = 0.9f;

protected:
    void OnDestroy() override { StopPulsingAnimation(); }
    void Animate(ePhase phase, const Callback<>& onComplete) override;
    void SnapToRest() override;
    [[nodiscard]] bool IsScaling() const { return static_cast<bool>(m_PulsingAnimation); }
    [[nodiscard]] virtual Vector3 ScaleFor(ePhase phase) const = 0;

    Vector3 m_InitialScale{1};

private:
    Ref<InterpolationAnimation> m_PulsingAnimation;
};

/// Can speak a line at each burst. It swells from the scale it has, and shrinks to an absolute one.
class PulseHint : public ScalePulse {
public:
    void StartPulsing(bool forcePulsing = false, bool withDelay = false) override;
    virtual void StopPulsing(bool forceStop = false);
    void Describe(Fields& fields) override;

    float m_FirstDelay = 0.0f;
    std::string m_PulseVOPath;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { StopPulsing(true); }

    [[nodiscard]] std::optional<float> StartDelay() const override;
    void OnBurstStarted() override { Speak(m_PulseVOPath); }
    [[nodiscard]] Vector3 ScaleFor(ePhase phase) const override;

private:
    static constexpr float RANDOM_DELAY_BOUND = 5.0f;

    bool m_PulseOnAwake = false;
    bool m_RandomDelay = false;
};

/// The pulse of recipe steps: it shows a hint sprite, and can insist on a direct tap to stop.
class BakingPulseHint : public ScalePulse {
public:
    virtual void StopPulsing(bool forceStop = false, bool tapInput = false, const SceneObject* container = nullptr);
    void Describe(Fields& fields) override;

    bool m_RequiresDirectTapToStopPulsing = false;

protected:
    void OnCreate() override { ShowHintSprite(false); }
    void OnStart() override { m_InitialScale = GetTransform().LocalScale(); }

    void OnBurstStarted() override { ShowHintSprite(true); }
    void OnReturned() override { ShowHintSprite(false); }
    [[nodiscard]] Vector3 ScaleFor(ePhase phase) const override;

private:
    void ShowHintSprite(bool isShown);

    Ref<Renderer> m_HintSprite;
};
