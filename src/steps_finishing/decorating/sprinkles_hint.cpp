/*
 * Makes its own picture transparent and lets particles fall over it instead. OnStart creates the
 * emitter under this object, fits it to the picture's world size and leaves it stopped.
 * StartAnimation and StopAnimation then switch it on and off, and both need m_ParticleHint to be
 * set.
 */
#include "steps_finishing/decorating/sprinkles_hint.h"

#include "core/extensions/transform_extensions.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/render/material.h"
#include "engine/render/particles/particle_emitter.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"

#include <algorithm>

void SprinklesHint::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_ParticleHint", m_ParticleHint, Required);
}

float SprinklesHint::EmissionRate(Vector2 boundsSize) {
    // The rate grows with the area: 200 by 300 gives about 5.5, while 100 by 100 would give 0.92
    // and is raised to 3.
    return std::max(MIN_EMISSION, boundsSize.x * boundsSize.y * EMISSION_RATIO);
}

void SprinklesHint::OnStart() {
    Component::OnStart();
    auto* renderer = GetComponent<Renderer>();
    if (renderer == nullptr) {
        Log::Warning("{}: there is no renderer to hint on", Owner().Path());
        return;
    }
    SetAlpha(0.0f);
    const SceneObject* original = Assets::LoadTemplate(PARTICLES_PATH);
    if (original == nullptr) {
        Log::Warning("{}: there is no template {}", Owner().Path(), PARTICLES_PATH);
        return;
    }
    SceneObject* particles = &Instantiate(*original, &Owner());
    m_ParticleHint = particles->GetComponentInChildren<ParticleEmitter>();
    particles->GetTransform().SetLocalPosition(LOCAL_POSITION);
    const Vector3 size = renderer->WorldBounds().size;
    // Set after parenting, and as a world scale, so that the parent's own scale does not enlarge
    // the particles' area a second time.
    TransformExtensions::SetLossyScale(particles->GetTransform(), {size.x, size.y, 1.0f});
    m_ParticleHint->Settings().rate = EmissionRate({size.x, size.y});
    m_ParticleHint->Stop();
}

void SprinklesHint::StartAnimation() {
    m_ParticleHint->Owner().SetActive(true);
    // Clearing before playing keeps particles of an earlier run from showing up again.
    m_ParticleHint->Clear();
    m_ParticleHint->Play();
}

void SprinklesHint::StopAnimation() {
    m_ParticleHint->Stop();
    m_ParticleHint->Owner().SetActive(false);
}

void SprinklesHint::SetAlpha(float alpha) {
    auto* renderer = GetComponent<Renderer>();
    Material* material = renderer != nullptr ? renderer->OwnMaterial() : nullptr;
    if (material != nullptr) {
        material->SetMainColor(material->MainColor().WithAlpha(alpha));
    }
}
