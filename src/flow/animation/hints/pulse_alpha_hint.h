#pragma once

#include "engine/animation/tween.h"
#include "flow/animation/hints/burst_pulse.h"

class AudioClip;
class Renderer;

/// Pulses the transparency of the renderers on and under its object.
class PulseAlphaHint : public BurstPulse {
public:
    virtual void StopPulsing(bool forceStop = false);
    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override { StopPulsing(true); }

    void OnBurstStarted() override;
    void Animate(ePhase phase, const Callback<>& onComplete) override;
    void SnapToRest() override;

private:
    void SetAlpha(float alpha);

    float m_MaxAlpha = 1.0f;
    float m_MinAlpha = 0.0f;
    std::string m_PulseVOPath;
    std::shared_ptr<AudioClip> m_PulseHintSFX;
    bool m_HasPlayedSFXOnce = false;
    float m_InitialAlpha = 1.0f;
    std::vector<Ref<Renderer>> m_Renderers;
    Tween m_Fade;
};

/// Names its object after the dresses of the character being played for.
class DressButtonHint : public PulseAlphaHint {
protected:
    void OnCreate() override;
};
