/*
 * Animates one material property from a per-frame routine and offers the icon swap on every frame,
 * letting a narrow window of the animated value pick the moment. m_ShineLerp links the two sides:
 * the routine writes it and CanSwitchIcon reads it, so it must be updated before ChangeIcon is
 * called. A new start stops the earlier routine by name, but the shine ignores a start while its
 * flag is set.
 */
#include "network/hub/button/effects/orvik_network_hub_button_ui_shines.h"

#include <algorithm>

#include "engine/math/math.h"
#include "engine/render/material.h"
#include "engine/render/particles/particle_emitter.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"

namespace Orvik::OrvikNetwork::Hub::Button {

namespace {

constexpr float SHINE_END = 2.0f;
constexpr std::string_view EFFECT_ROUTINE = "Effect";

void SetMaterialFloat(Renderer& renderer, std::string_view property, float value) {
    // A renderer without a material is left alone, while the routine's timing and the icon swap go
    // on.
    if (renderer.SharedMaterial()) {
        renderer.OwnMaterial()->SetFloat(property, value);
    }
}

} // namespace

void OrvikNetworkHubButtonUIShine::Describe(Fields& fields) {
    OrvikNetworkHubButtonUIEffect::Describe(fields);
    fields.Add("m_Renderer", m_Renderer, Required);
    fields.Add("m_ShiningTime", m_ShiningTime);
}

void OrvikNetworkHubButtonUIShine::StartEffect() {
    if (m_IsShinning) {
        return;
    }
    m_IsShinning = true;
    StopRoutines(EFFECT_ROUTINE);
    StartRoutine(Shine(), std::string(EFFECT_ROUTINE));
}

bool OrvikNetworkHubButtonUIShine::CanSwitchIcon() {
    return m_ShineLerp >= SWITCH_FROM && m_ShineLerp <= SWITCH_TO;
}

Routine OrvikNetworkHubButtonUIShine::Shine() {
    float time = 0.0f;
    const float speed = 1.0f / m_ShiningTime;
    // The test comes before the step, so the pass that carries time beyond the duration still runs
    // and writes the end value.
    while (time <= m_ShiningTime) {
        time += DeltaTime();
        // With the default 0.5 seconds, a time of 0.29 gives 0.58 of the way and a value of 1.16,
        // inside the switch window of 1.1 to 1.2.
        m_ShineLerp = Math::Lerp(0.0f, SHINE_END, std::clamp(time * speed, 0.0f, 1.0f));
        SetMaterialFloat(*m_Renderer, SHINE_LOCATION, m_ShineLerp);
        ChangeIcon();
        co_await NextFrame();
    }
    m_IsShinning = false;
}

void OrvikNetworkHubButtonUISparkle::Describe(Fields& fields) {
    OrvikNetworkHubButtonUIEffect::Describe(fields);
    fields.Add("m_Renderer", m_Renderer, Required);
    fields.Add("m_ShiningTime", m_ShiningTime);
    fields.Add("m_SparkleParticleSystem", m_SparkleParticleSystem);
}

void OrvikNetworkHubButtonUISparkle::StartEffect() {
    StopRoutines(EFFECT_ROUTINE);
    StartRoutine(Flash(), std::string(EFFECT_ROUTINE));
}

bool OrvikNetworkHubButtonUISparkle::CanSwitchIcon() {
    return m_ShineLerp >= SWITCH_FROM && m_ShineLerp <= SWITCH_TO;
}

Routine OrvikNetworkHubButtonUISparkle::Flash() {
    float time = 0.0f;
    const float speed = 1.0f / m_ShiningTime;
    while (time <= m_ShiningTime) {
        time += DeltaTime();
        m_ShineLerp = Math::Lerp(0.0f, FLASH_PEAK, std::clamp(time * speed, 0.0f, 1.0f));
        SetMaterialFloat(*m_Renderer, FLASH_AMOUNT, m_ShineLerp);
        ChangeIcon();
        // Play is called only while the emitter is idle, so a burst is not restarted on each
        // frame.
        if (m_SparkleParticleSystem && !m_SparkleParticleSystem->IsPlaying()) {
            m_SparkleParticleSystem->Play();
        }
        co_await NextFrame();
    }
    // Time is past the duration here, so the clamp gives 1 and the value drops to 0 in one step,
    // which closes the switch window.
    m_ShineLerp = Math::Lerp(FLASH_PEAK, 0.0f, std::clamp(speed * time, 0.0f, 1.0f));
    SetMaterialFloat(*m_Renderer, FLASH_AMOUNT, 0.0f);
}

} // namespace Orvik::OrvikNetwork::Hub::Button
