#pragma once

#include "engine/scene/component.h"

/// The rhythm of all pulse hints: a burst of swells and shrinks, a return to rest, a wait, and again. A looping one
/// with a negative wait pulses without end.
class BurstPulse : public Component {
public:
    virtual void StartPulsing(bool forcePulsing = false, bool withDelay = false);
    [[nodiscard]] bool IsPulsing() const { return m_IsPulsing; }

    void Describe(Fields& fields) override;

    float m_PulseDuration = 0.5f;
    int m_NbPulse = 2;
    bool m_IsLooping = true;
    float m_DelayBetweenLoop = 5.0f;

protected:
    enum class ePhase { SWELL, SHRINK, RETURN };

    void OnUpdate() override;
    void StopPulse(bool forceStop);
    [[nodiscard]] bool IsEndless() const { return m_IsLooping && m_DelayBetweenLoop < 0.0f; }
    static void Speak(const std::string& voPath);

    /// None starts at once.
    [[nodiscard]] virtual std::optional<float> StartDelay() const { return m_DelayBetweenLoop; }
    virtual void OnBurstStarted() {}
    virtual void OnReturned() {}
    /// Replaces whatever motion is running.
    virtual void Animate(ePhase phase, const Callback<>& onComplete) = 0;
    virtual void SnapToRest() = 0;

private:
    void PulseUp();
    void PulseDown();
    void PulseBack();

    bool m_IsPulsing = false;
    float m_CurrentDelayBetweenLoop = 0.0f;
    int m_CurrentNbPulse = 0;
};
