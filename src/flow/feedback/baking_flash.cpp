/*
 * Drives a renderer's alpha up to 1 and back to 0 with one countdown, and tells the caller at the
 * peak and at the end. Play arms the state and both callbacks, OnUpdate counts down, and the
 * completion methods move the state on.
 */
#include "flow/feedback/baking_flash.h"

#include "engine/scene/fields.h"
#include "engine/scene/frame.h"
#include "flow/presentation/effects/renderer_color.h"

void BakingFlash::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_FlashAsset", m_FlashAsset, Required);
    fields.Add("m_TimeFlashIn", m_TimeFlashIn);
    fields.Add("m_TimeFlashOut", m_TimeFlashOut);
}

void BakingFlash::Play(const Callback<>& onFlashInComplete, const Callback<>& onFlashOutComplete) {
    m_Timer = m_TimeFlashIn;
    m_CurrentState = eState::FLASH_IN;
    m_OnFlashInCompleted = onFlashInComplete;
    m_OnFlashOutCompleted = onFlashOutComplete;
    SetAlpha(0.0f);
    m_FlashAsset->SetEnabled(true);
}

void BakingFlash::Stop() {
    m_CurrentState = eState::IDLE;
    m_OnFlashInCompleted = {};
    m_OnFlashOutCompleted = {};
    m_FlashAsset->SetEnabled(false);
}

void BakingFlash::SetAlpha(float alpha) {
    RendererColor::SetAlpha(m_FlashAsset, alpha);
}

void BakingFlash::OnUpdate() {
    if (m_CurrentState == eState::IDLE) {
        return;
    }
    m_Timer -= Time::Delta();
    const bool isFlashingIn = m_CurrentState == eState::FLASH_IN;
    if (m_Timer > 0.0f) {
        // With 0.1 s left of a 0.5 s flash-in the alpha is 1 - 0.2 = 0.8; with 0.25 s left of a 1
        // s flash-out it is 0.25.
        SetAlpha(isFlashingIn ? 1.0f - m_Timer / m_TimeFlashIn : m_Timer / m_TimeFlashOut);
    } else if (isFlashingIn) {
        OnFlashInCompleted();
    } else {
        OnFlashOutCompleted();
    }
}

void BakingFlash::OnFlashInCompleted() {
    SetAlpha(1.0f);
    m_Timer = m_TimeFlashOut;
    m_CurrentState = eState::FLASH_OUT;
    // Comes last and empties the member before the call, so a callback that calls Play or Stop
    // keeps the state it sets.
    std::exchange(m_OnFlashInCompleted, {})();
}

void BakingFlash::OnFlashOutCompleted() {
    SetAlpha(0.0f);
    m_CurrentState = eState::IDLE;
    std::exchange(m_OnFlashOutCompleted, {})();
}
