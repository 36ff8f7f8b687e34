/*
 * Fires a few different emitters per bite and tints each just before it emits. Explode picks
 * emitters without repetition but colours with it, so two bursts can share a colour; Tint then
 * chooses between material colours and the emitter's start colour.
 */
#include "steps_finishing/eating/crumbs.h"

#include "core/colors/color_extensions.h"
#include "engine/platform/random.h"
#include "engine/render/material.h"
#include "engine/render/particles/particle_emitter.h"
#include "engine/scene/fields.h"

namespace {

constexpr float SHADE_AMOUNT = 0.2f;

} // namespace

void Crumbs::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_Particles", m_Particles);
    fields.Add("m_Colors", m_Colors);
}

void Crumbs::Explode() {
    Explode(m_Colors);
}

void Crumbs::Explode(const std::vector<Color>& colors) {
    m_AvailableIndexes.clear();
    for (int index = 0; index < static_cast<int>(m_Particles.size()); ++index) {
        m_AvailableIndexes.push_back(index);
    }
    // Removing each pick keeps the emitters distinct: from 0 to 4, position 2 takes emitter 2, and
    // position 2 again takes emitter 3. Fewer than three emitters end the loop early, and a null
    // one still uses up its burst.
    for (int burst = 0; burst < INDIVIDUAL_CRUMBS_COUNT && !m_AvailableIndexes.empty(); ++burst) {
        const size_t pick = Random::Index(m_AvailableIndexes.size());
        const int index = m_AvailableIndexes[pick];
        m_AvailableIndexes.erase(m_AvailableIndexes.begin() + static_cast<std::ptrdiff_t>(pick));
        const Color color = colors.empty() ? Color::WHITE : colors[Random::Index(colors.size())];
        if (ParticleEmitter* emitter = m_Particles[index].Get()) {
            Tint(*emitter, color);
            emitter->Emit(PARTICLES_COUNT);
        }
    }
}

void Crumbs::Tint(ParticleEmitter& emitter, const Color& color) {
    const std::shared_ptr<Material>& shared = emitter.SharedMaterial();
    // Materials with _BaseColor get the colour plus a lighter and a darker shade of it, while
    // _Color stays white and carries just the alpha.
    if (shared && shared->HasProperty("_BaseColor")) {
        Material* material = emitter.OwnMaterial();
        material->SetColor("_Color", Color{1.0f, 1.0f, 1.0f, color.a});
        material->SetColor("_BaseColor", color);
        material->SetColor("_HighlightColor", ColorExtensions::Lighten(color, SHADE_AMOUNT));
        material->SetColor("_OutlineColor", ColorExtensions::Darken(color, SHADE_AMOUNT));
        return;
    }
    emitter.SetStartColor(color);
}
