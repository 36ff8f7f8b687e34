/*
 * Makes a picture pulse by changing the alpha of its material. Three timers form a ring: the fade
 * in starts the fade out, that starts the wait, and the wait starts the fade in again. OnUpdate
 * advances them except during a pause, and StopHint breaks the ring by stopping them all.
 */
#include "steps_finishing/revealing/reveal_canvas_hint.h"

#include "core/pause/pause_manager.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"

#include <glm/common.hpp>

void RevealCanvasHint::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_FadeInDuration", m_FadeInDuration);
    fields.Add("m_FadeOutDuration", m_FadeOutDuration);
    fields.Add("m_HintWaitingTime", m_HintWaitingTime);
    fields.Add("m_StartAlpha", m_StartAlpha);
    fields.Add("m_EndAlpha", m_EndAlpha);
    fields.Add("m_DynamicTextureName", m_DynamicTextureName);
    fields.Add("m_IsMainTextureDynamic", m_IsMainTextureDynamic);
}

void RevealCanvasHint::OnCreate() {
    Component::OnCreate();
    InitializeTimers();
    StopHint();
}

void RevealCanvasHint::InitializeTimers() {
    // Both OnCreate and StartHint come through here. Building the timers a second time would
    // replace ones that may be running.
    if (m_AreTimersInitialized) {
        return;
    }
    m_HintFadeInTimer = Timer(m_FadeInDuration);
    m_HintFadeInTimer.m_OnUpdate = {this, &RevealCanvasHint::FadeInHint};
    m_HintFadeInTimer.m_OnDone = {this, &RevealCanvasHint::FadeInDone};
    m_HintFadeOutTimer = Timer(m_FadeOutDuration);
    m_HintFadeOutTimer.m_OnUpdate = {this, &RevealCanvasHint::FadeOutHint};
    m_HintFadeOutTimer.m_OnDone = {this, &RevealCanvasHint::FadeOutDone};
    m_MaskHintWait = Timer(m_HintWaitingTime);
    m_MaskHintWait.m_OnDone = {this, &RevealCanvasHint::WaitingDone};
    m_AreTimersInitialized = true;
}

void RevealCanvasHint::OnUpdate() {
    if (PauseManager::IsPaused() || !m_AreTimersInitialized) {
        return;
    }
    m_MaskHintWait.Update();
    m_HintFadeInTimer.Update();
    m_HintFadeOutTimer.Update();
}

void RevealCanvasHint::SetIsActive(bool isActive) {
    if (isActive && !m_IsActive) {
        StartHint();
    } else if (!isActive) {
        StopHint();
    }
    m_IsActive = isActive;
}

void RevealCanvasHint::StartHint() {
    m_IsActive = true;
    InitializeTimers();
    if (Renderer* renderer = HintRenderer()) {
        renderer->SetEnabled(true);
    }
    m_HintFadeInTimer.Start();
}

void RevealCanvasHint::StopHint() {
    m_HintFadeInTimer.Stop();
    m_HintFadeOutTimer.Stop();
    m_MaskHintWait.Stop();
    m_IsActive = false;
    // The alpha goes to zero before the renderer is switched off, so the next start does not flash
    // the picture at its old strength.
    UpdateMaskAlpha(0.0f);
    if (Renderer* renderer = HintRenderer()) {
        renderer->SetEnabled(false);
    }
}

void RevealCanvasHint::WaitingDone() {
    m_MaskHintWait.Stop();
    m_HintFadeInTimer.Start();
}

void RevealCanvasHint::FadeInHint() {
    // TimeLeft counts down, so it is turned around: with 0.25 of a 1 second fade left, progress is
    // 0.75, and alphas from 0 to 1 give 0.75. A duration of zero counts as finished and avoids the
    // division.
    const float progress = m_FadeInDuration > 0.0f ? 1.0f - m_HintFadeInTimer.TimeLeft() / m_FadeInDuration : 1.0f;
    UpdateMaskAlpha(glm::mix(m_StartAlpha, m_EndAlpha, progress));
}

void RevealCanvasHint::FadeOutHint() {
    const float progress = m_FadeOutDuration > 0.0f ? 1.0f - m_HintFadeOutTimer.TimeLeft() / m_FadeOutDuration : 1.0f;
    // The two ends are swapped here, so the same 0.25 seconds left gives an alpha of 0.25.
    UpdateMaskAlpha(glm::mix(m_EndAlpha, m_StartAlpha, progress));
}

void RevealCanvasHint::UpdateMaskAlpha(float alphaValue) {
    Renderer* renderer = HintRenderer();
    Material* material = renderer != nullptr ? renderer->OwnMaterial() : nullptr;
    if (material == nullptr) {
        return;
    }
    // The color is read back first so that only its alpha changes and the tint stays.
    Color color = material->GetColor("_Color");
    color.a = alphaValue;
    material->SetColor("_Color", color);
}

void RevealCanvasHint::SetTexture(std::shared_ptr<Texture> mainTexture, Vector2 tiling) {
    Renderer* renderer = HintRenderer();
    Material* material = m_IsMainTextureDynamic && renderer != nullptr ? renderer->OwnMaterial() : nullptr;
    // Nothing happens unless the hint is marked as dynamic, has a renderer with a material, and
    // that material has the named property.
    if (material == nullptr || !material->HasProperty(m_DynamicTextureName)) {
        return;
    }
    material->SetTexture(m_DynamicTextureName, std::move(mainTexture));
    material->SetTextureScale(m_DynamicTextureName, tiling);
}

Renderer* RevealCanvasHint::HintRenderer() const {
    return GetComponent<Renderer>();
}
