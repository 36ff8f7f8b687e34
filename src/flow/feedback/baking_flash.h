#pragma once

#include "engine/scene/component.h"

class Renderer;

/// A flash that hides the moment when an appliance resets. It ignores the global pause.
class BakingFlash : public Component {
public:
    enum class eState { IDLE, FLASH_IN, FLASH_OUT };

    static constexpr float TIME_FLASH_IN = 0.5f;
    static constexpr float TIME_FLASH_OUT = 1.0f;

    virtual void Play(const Callback<>& onFlashInComplete = {}, const Callback<>& onFlashOutComplete = {});
    /// Without running the callbacks.
    virtual void Stop();
    virtual void SetAlpha(float alpha);

    void Describe(Fields& fields) override;

protected:
    void OnUpdate() override;
    virtual void OnFlashInCompleted();
    virtual void OnFlashOutCompleted();

private:
    Callback<> m_OnFlashInCompleted;
    Callback<> m_OnFlashOutCompleted;
    Ref<Renderer> m_FlashAsset;
    float m_TimeFlashIn = TIME_FLASH_IN;
    float m_TimeFlashOut = TIME_FLASH_OUT;
    float m_Timer = 0.0f;
    eState m_CurrentState = eState::IDLE;
};
