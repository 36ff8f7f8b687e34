/*
 * Fades an overlay in and out by changing the alpha of its material. Begin sets the state, the
 * countdown and the starting alpha, and OnUpdate runs the countdown until a completion handler
 * returns the state to idle. Play links the two fades through m_IsFlashing, while FadeIn clears
 * that flag so that the overlay stays opaque.
 */
#include "activities_creative/utilities/flash.h"

#include "core/pause/pause_manager.h"
#include "engine/animation/ease.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"

#include <utility>

void Flash::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_FlashRenderer", m_FlashRenderer, Required);
    fields.Add("m_TimeFadeIn", m_TimeFadeIn);
    fields.Add("m_TimeFadeOut", m_TimeFadeOut);
}

void Flash::Play(OnStateCompleted onFadeInComplete, OnStateCompleted onFadeOutComplete) {
    // Times of 0 and 1 start with the fade-out; 0 and 0 still start with the fade-in, so both
    // completions are passed through.
    Begin(m_TimeFadeIn != 0.0f || m_TimeFadeOut == 0.0f ? eState::FADE_IN : eState::FADE_OUT);
    ShowRenderer(true);
    m_IsFlashing = true;
    m_OnFadeInComplete = std::move(onFadeInComplete);
    m_OnFadeOutComplete = std::move(onFadeOutComplete);
}

void Flash::FadeIn(float time, OnStateCompleted onFadeInComplete) {
    m_TimeFadeIn = time;
    m_IsFlashing = false;
    m_OnFadeInComplete = std::move(onFadeInComplete);
    Begin(eState::FADE_IN);
}

void Flash::FadeOut(float time, OnStateCompleted onFadeOutComplete) {
    m_TimeFadeOut = time;
    m_OnFadeOutComplete = std::move(onFadeOutComplete);
    Begin(eState::FADE_OUT);
}

void Flash::Stop() {
    m_Timer = 0.0f;
    m_State = eState::IDLE;
    ShowRenderer(false);
    m_OnFadeInComplete = {};
    m_OnFadeOutComplete = {};
}

void Flash::SetAlpha(float alpha) {
    Material* material = m_FlashRenderer ? m_FlashRenderer->OwnMaterial() : nullptr;
    if (material != nullptr && material->HasProperty(Material::MAIN_COLOR)) {
        material->SetMainColor(material->MainColor().WithAlpha(alpha));
    }
}

void Flash::OnUpdate() {
    if (m_State == eState::IDLE || PauseManager::IsPaused()) {
        return;
    }
    m_Timer -= Time::Delta();
    const bool isFadingIn = m_State == eState::FADE_IN;
    if (m_Timer > 0.0f) {
        // The cubic curve starts slowly: halfway through, the alpha is 0.125 when fading in and
        // 0.875 when fading out.
        const float eased = Ease(eEase::InCubic, 1.0f - m_Timer / (isFadingIn ? m_TimeFadeIn : m_TimeFadeOut));
        SetAlpha(isFadingIn ? eased : 1.0f - eased);
    } else if (isFadingIn) {
        OnFadeInCompleted();
    } else {
        OnFadeOutCompleted();
    }
}

void Flash::OnFadeInCompleted() {
    SetAlpha(1.0f);
    m_State = eState::IDLE;
    if (m_IsFlashing) {
        // Started before the callback runs, so a callback that calls Stop or Play has the last
        // word.
        Begin(eState::FADE_OUT);
    }
    // The field is emptied before the call, so the callback runs once and may store a new one by
    // starting another fade.
    std::exchange(m_OnFadeInComplete, {})();
}

void Flash::OnFadeOutCompleted() {
    SetAlpha(0.0f);
    m_State = eState::IDLE;
    std::exchange(m_OnFadeOutComplete, {})();
}

void Flash::Begin(eState fade) {
    m_State = fade;
    m_Timer = fade == eState::FADE_IN ? m_TimeFadeIn : m_TimeFadeOut;
    SetAlpha(fade == eState::FADE_IN ? 0.0f : 1.0f);
}

void Flash::ShowRenderer(bool isShown) {
    m_FlashRenderer->SetEnabled(isShown);
}
