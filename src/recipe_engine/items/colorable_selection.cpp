/*
 * Puts a colour or a ramp texture on a set of renderers, and the colour on the particle emitters
 * too. Both SetColor methods use OwnMaterialWith to pass over renderers whose material lacks the
 * property, then keep the choice in a member.
 */
#include "recipe_engine/items/colorable_selection.h"

#include "core/colors/color_extensions.h"
#include "engine/render/material.h"
#include "engine/render/particles/particle_emitter.h"
#include "engine/scene/fields.h"

namespace {

constexpr float SHADING_AMOUNT = 0.3f;
constexpr std::string_view BASE_COLOR = "_BaseColor";
constexpr std::string_view RAMP_TEXTURE = "_RampTex";

// Checks the shared material first and asks for the renderer's own only when the property is
// there, so renderers that are passed over keep what they have.
Material* OwnMaterialWith(Renderer* renderer, std::string_view property) {
    const bool hasIt =
        renderer != nullptr && renderer->SharedMaterial() && renderer->SharedMaterial()->HasProperty(property);
    return hasIt ? renderer->OwnMaterial() : nullptr;
}

} // namespace

void ColorableSelection::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_ColorableObjects", m_ColorableObjects);
    fields.Add("m_ParticleSystems", m_ParticleSystems);
}

void ColorableSelection::SetColor(const Color& color, const Renderers* colorables) {
    // Only null falls back on m_ColorableObjects; an empty list colours no renderer.
    for (Renderer* renderer : colorables != nullptr ? *colorables : m_ColorableObjects) {
        // A material with both properties takes this branch only, so its main colour is not set
        // separately.
        if (Material* shaded = OwnMaterialWith(renderer, BASE_COLOR)) {
            shaded->SetColor(BASE_COLOR, color);
            shaded->SetColor("_HighlightColor", ColorExtensions::Lighten(color, SHADING_AMOUNT));
            shaded->SetColor("_OutlineColor", ColorExtensions::Darken(color, SHADING_AMOUNT));
        } else if (Material* plain = OwnMaterialWith(renderer, Material::MAIN_COLOR)) {
            plain->SetMainColor(color);
        }
    }
    // The emitters take the colour even when the caller passes its own renderers.
    for (ParticleEmitter* particles : m_ParticleSystems) {
        if (particles != nullptr) {
            particles->SetStartColor(color);
        }
    }
    m_SelectedColor = color;
}

void ColorableSelection::SetColor(const std::shared_ptr<Texture>& colorRampTexture, const Renderers* colorables) {
    for (Renderer* renderer : colorables != nullptr ? *colorables : m_ColorableObjects) {
        if (Material* material = OwnMaterialWith(renderer, RAMP_TEXTURE)) {
            material->SetTexture(RAMP_TEXTURE, colorRampTexture);
        }
    }
    m_TextureColorRamp = colorRampTexture;
}
