/*
 * Carries one chosen colour to the things that display it: the colourable renderers, the paint
 * particles and the glow on the tip. SetColor pushes the colour out and records it, while starting
 * and stopping the tool both go through ShowResting, which switches the shadow and the resting tip
 * together.
 */
#include "activities_party/hair/custom_coloring_tool.h"

#include "engine/render/material.h"
#include "engine/render/particles/particle_emitter.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"
#include "flow/presentation/sprites/orvik_sprite.h"

namespace {

constexpr std::string_view BASE_COLOR = "_BaseColor";

} // namespace

void CustomColoringTool::Describe(Fields& fields) {
    ColoringTool::Describe(fields);
    fields.Add("m_InitialColor", m_InitialColor);
    fields.Add("m_Shadow", m_Shadow);
    fields.Add("m_RestingTip", m_RestingTip, Required);
    fields.Add("m_TipGlow", m_TipGlow, Required);
}

void CustomColoringTool::OnCreate() {
    ColoringTool::OnCreate();
    // Only records the colour, so that SelectedColor has an answer before the first SetColor; this
    // line repaints nothing.
    m_SelectedColor = m_InitialColor;
    if (m_Shadow) {
        // The starting alpha is kept because ShowResting overwrites it: a shadow at 0.4 drops to 0
        // in use and returns to 0.4 at rest.
        m_ShadowAlpha = m_Shadow->Alpha();
    }
}

void CustomColoringTool::StartUsingTool() {
    ColoringTool::StartUsingTool();
    ShowResting(false);
}

void CustomColoringTool::StopUsingTool() {
    ColoringTool::StopUsingTool();
    ShowResting(true);
}

void CustomColoringTool::ShowResting(bool resting) {
    // In the finger the brush is held up over the hair, where a shadow on the floor would float; its sparkles then
    // show where the paint lands, in place of the glow.
    if (m_Shadow) {
        m_Shadow->SetAlpha(resting ? m_ShadowAlpha : 0.0f);
    }
    m_RestingTip->SetActive(resting);
}

void CustomColoringTool::SetColor(const Color& color, const Renderers* colorables) {
    // A null list means the tool's own colourable objects; a list that is given replaces them for
    // this call.
    for (Renderer* renderer : colorables != nullptr ? *colorables : m_ColorableObjects) {
        if (renderer == nullptr || !renderer->SharedMaterial()) {
            continue;
        }
        // The shared material is only read here; writing goes through OwnMaterial, so the colour
        // is set for this renderer alone.
        if (renderer->SharedMaterial()->HasProperty(BASE_COLOR)) {
            Material& material = *renderer->OwnMaterial();
            material.SetColor(BASE_COLOR, color);
            material.SetColor("_HighlightColor", Color::WHITE);
            material.SetColor("_OutlineColor", Color::BLACK);
        } else if (renderer->SharedMaterial()->HasProperty(Material::MAIN_COLOR)) {
            renderer->OwnMaterial()->SetMainColor(color);
        }
    }
    for (ParticleEmitter* particles : m_ParticleSystems) {
        if (particles != nullptr) {
            particles->SetStartColor(color);
        }
    }
    m_TipGlow->SetColor(color);
    m_SelectedColor = color;
}
