/*
 * Loads a named particle emitter once at start, hangs it on the owner and fires bursts from it on
 * request. InitParticleSystem must have run before Play has an effect, and OnDestroy drops the
 * reference, so Play does nothing before, after or when the asset failed to load.
 */
#include "recipe_engine/scene_helpers/sparkle_manager.h"

#include "engine/render/particles/particle_emitter.h"
#include "engine/scene/fields.h"
#include "recipe_engine/recipes/recipe_assets_loader.h"

namespace {

constexpr const char* PARTICLE_FOLDER = "ParticleSystem";

} // namespace

void SparkleManager::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_ParticleSystemAssetName", m_ParticleSystemAssetName);
    fields.Add("m_NbParticles", m_NbParticles);
    fields.Add("m_ParticleColor", m_ParticleColor);
    fields.Add("m_ParticleSize", m_ParticleSize);
    fields.Add("m_ParticleAngle", m_ParticleAngle);
}

void SparkleManager::InitParticleSystem() {
    m_ParticleSystem = RecipeAssetsLoader::LoadAssetItem<ParticleEmitter>(m_ParticleSystemAssetName, PARTICLE_FOLDER);
    if (!m_ParticleSystem) {
        return;
    }
    Transform& transform = m_ParticleSystem->GetTransform();
    // Parented before the position and angles are set, since those are local and count from the
    // owner.
    m_ParticleSystem->Owner().SetParent(&Owner(), false);
    transform.SetLocalPosition(Vector3(0.0f));
    transform.SetLocalEulerAngles(m_ParticleAngle);
    m_ParticleSystem->SetStartSize(m_ParticleSize);
    m_ParticleSystem->SetStartColor(m_ParticleColor);
}

void SparkleManager::Play() {
    if (!m_ParticleSystem) {
        return;
    }
    m_ParticleSystem->SetEmitting(true);
    // Adds m_NbParticles at once, on top of switching emission on.
    m_ParticleSystem->Emit(m_NbParticles);
}

void SparkleManager::OnDestroy() {
    if (m_ParticleSystem) {
        m_ParticleSystem->Stop();
    }
    m_ParticleSystem = nullptr;
}
