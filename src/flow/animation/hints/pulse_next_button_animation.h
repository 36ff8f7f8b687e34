#pragma once

#include "engine/scene/component.h"

/// A step's next button breathes, and prompts after every stretch of narrator silence.
class BreathingButton : public Component {
public:
    static constexpr float PULSE_SCALE = 0.05f;
    static constexpr float PULSE_SIN_VELOCITY = 5.0f;
    static constexpr float DEFAULT_VO_DELAY = 10.0f;

    void StartPulsing();
    void StopPulsing();
    void PausePrompt() { m_CurrentTimeRemainingToPlayVO = 0.0f; }
    void ResumePrompt() { m_CurrentTimeRemainingToPlayVO = DEFAULT_VO_DELAY; }

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    [[nodiscard]] virtual bool IsNarratorFree() const = 0;
    virtual void PlayCustomVO() {}

private:
    bool m_IsPulsing = false;
    float m_PulseSeconds = 0.0f;
    float m_CurrentTimeRemainingToPlayVO = 0.0f;
};

class PulseNextButtonAnimation : public BreathingButton {
public:
    static constexpr const char* INACTIVITY_VO_PATH = "TDWLG_InGame_NextButton";

protected:
    [[nodiscard]] bool IsNarratorFree() const override;
    void PlayCustomVO() override;
};

/// Listens to the recipe narrator, and says nothing unless a subclass does.
class BakingPulseNextButtonAnimation : public BreathingButton {
protected:
    [[nodiscard]] bool IsNarratorFree() const override;
};
