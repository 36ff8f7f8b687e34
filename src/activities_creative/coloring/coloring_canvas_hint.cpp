/*
 * Pulses the alpha of its renderer's main colour with three timers that hand over to one another:
 * fade in, fade out, wait, then fade in again. StartHint enters the cycle at the fade-in, and
 * StopHint halts all three timers and hides the hint. OnUpdate drives the timers, so the pulse
 * moves only while the component is updated.
 */
#include "activities_creative/coloring/coloring_canvas_hint.h"

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/layers.h"

#include <glm/common.hpp>

void ColoringCanvasHint::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_MaskLayer", m_MaskLayer);
    fields.Add("m_FadeInTime", m_FadeInTime);
    fields.Add("m_FadeOutTime", m_FadeOutTime);
    fields.Add("m_WaitingTime", m_WaitingTime);
    fields.Add("m_StartAlpha", m_StartAlpha);
    fields.Add("m_EndAlpha", m_EndAlpha);
}

void ColoringCanvasHint::OnCreate() {
    Component::OnCreate();
    m_Renderer = GetComponent<Renderer>();
    InitMask();
    // The pulse goes on while the game is paused.
    m_FadeInTimer = std::make_unique<Timer>(m_FadeInTime);
    m_FadeInTimer->m_OnDone = {this, &ColoringCanvasHint::FadeInDone};
    m_FadeInTimer->m_OnUpdate = {this, &ColoringCanvasHint::FadeInHint};
    m_FadeOutTimer = std::make_unique<Timer>(m_FadeOutTime);
    m_FadeOutTimer->m_OnDone = {this, &ColoringCanvasHint::FadeOutDone};
    m_FadeOutTimer->m_OnUpdate = {this, &ColoringCanvasHint::FadeOutHint};
    m_WaitingTimer = std::make_unique<Timer>(m_WaitingTime);
    // The waiting timer has no update callback, so the alpha rests at m_StartAlpha until the wait
    // is over.
    m_WaitingTimer->m_OnDone = {this, &ColoringCanvasHint::WaitingDone};
    // Needs all three timers to exist, so it comes last. The hint stays invisible until StartHint.
    StopHint();
}

void ColoringCanvasHint::OnUpdate() {
    m_WaitingTimer->Update();
    m_FadeInTimer->Update();
    m_FadeOutTimer->Update();
}

void ColoringCanvasHint::InitMask() {
    // A negative result means there is no layer of that name, and the object keeps the one it has.
    if (const int layer = Layers::Named(m_MaskLayer); layer >= 0) {
        Owner().SetLayer(layer);
    }
}

void ColoringCanvasHint::StartHint() {
    // The other two timers are stopped so that only one phase runs, even if the hint is restarted
    // in mid-cycle.
    m_WaitingTimer->Stop();
    m_FadeOutTimer->Stop();
    m_FadeInTimer->Start();
}

void ColoringCanvasHint::StopHint() {
    m_FadeInTimer->Stop();
    m_FadeOutTimer->Stop();
    m_WaitingTimer->Stop();
    // Fully transparent, whatever m_StartAlpha is set to.
    SetAlpha(0.0f);
}

void ColoringCanvasHint::FadeInHint() {
    // With a fade of 2 seconds and 0.5 left, progress is 1 - 0.25 = 0.75. A zero duration counts
    // as finished, which avoids the division.
    const float progress = m_FadeInTime > 0.0f ? 1.0f - m_FadeInTimer->TimeLeft() / m_FadeInTime : 1.0f;
    SetAlpha(glm::mix(m_StartAlpha, m_EndAlpha, progress));
}

void ColoringCanvasHint::FadeOutHint() {
    const float progress = m_FadeOutTime > 0.0f ? 1.0f - m_FadeOutTimer->TimeLeft() / m_FadeOutTime : 1.0f;
    SetAlpha(glm::mix(m_EndAlpha, m_StartAlpha, progress));
}

void ColoringCanvasHint::FadeInDone() {
    // Sets the exact end value, since the last update may fall just short of it.
    SetAlpha(m_EndAlpha);
    m_FadeOutTimer->Start();
}

void ColoringCanvasHint::FadeOutDone() {
    SetAlpha(m_StartAlpha);
    m_WaitingTimer->Start();
}

void ColoringCanvasHint::WaitingDone() {
    m_WaitingTimer->Stop();
    m_FadeInTimer->Start();
}

void ColoringCanvasHint::SetAlpha(float alpha) {
    if (!m_Renderer || !m_Renderer->SharedMaterial()) {
        return;
    }
    Material& material = *m_Renderer->OwnMaterial();
    Color color = material.MainColor();
    color.a = alpha;
    material.SetMainColor(color);
}
