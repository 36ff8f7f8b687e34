/*
 * Animates a shine by writing floats into the renderer's own material: the configured values at
 * creation, then a repeating pause and sweep of the location. StartShine launches the Shine
 * routine, which calls StartShine again when its sweep is over.
 */
#include "network/ui/ui_shine_effect.h"

#include "engine/math/math.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"

namespace {

constexpr std::string_view SHINE_LOCATION = "_ShineLocation";
constexpr std::string_view SHINE_WIDTH = "_ShineWidth";

} // namespace

void UIShineEffect::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_Renderer", m_Renderer, Required);
    fields.Add("m_ShiningTime", m_ShiningTime);
    fields.Add("m_ShineLocation", m_ShineLocation);
    fields.Add("m_ShineWidth", m_ShineWidth);
}

void UIShineEffect::OnCreate() {
    if (!m_Renderer->OwnMaterial()) {
        return;
    }
    m_Renderer->OwnMaterial()->SetFloat(SHINE_LOCATION, m_ShineLocation);
    m_Renderer->OwnMaterial()->SetFloat(SHINE_WIDTH, m_ShineWidth);
}

void UIShineEffect::OnStart() {
    StartShine();
}

void UIShineEffect::OnDestroy() {
    StopAllRoutines();
}

void UIShineEffect::StartShine() {
    if (m_IsShinning) {
        return;
    }
    // The flag covers the pause as well as the sweep, so a call during either is ignored.
    m_IsShinning = true;
    StopAllRoutines();
    StartRoutine(Shine());
}

Routine UIShineEffect::Shine() {
    co_await Seconds(PAUSE_SECONDS);
    float time = 0.0f;
    while (time <= m_ShiningTime) {
        time += Time::Delta();
        // With a shining time of 0.5, 0.25 seconds in gives 0.75, half of SWEEP_END. A time of
        // zero skips the division and goes straight to the end.
        m_ShineLerp = Math::Lerp(0.0f, SWEEP_END, m_ShiningTime > 0.0f ? time / m_ShiningTime : 1.0f);
        if (m_Renderer && m_Renderer->OwnMaterial()) {
            m_Renderer->OwnMaterial()->SetFloat(SHINE_LOCATION, m_ShineLerp);
        }
        co_await NextFrame();
    }
    // Has to be cleared first, or StartShine would return at once and the shine would not repeat.
    m_IsShinning = false;
    StartShine();
}
