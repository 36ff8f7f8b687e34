/*
 * Copies the world height of m_MixtureTop into one float property of each listed renderer's own
 * material, passing over empty references and renderers without a material.
 */
#include "recipe_engine/scene_helpers/adjust_content_clipping.h"

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"

void AdjustContentClipping::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_UpdatableRenderers", m_UpdatableRenderers);
    fields.Add("m_MixtureTop", m_MixtureTop, Required);
}

void AdjustContentClipping::OnUpdate() {
    const float top = m_MixtureTop->GetTransform().Position().y;
    for (const Ref<Renderer>& renderer : m_UpdatableRenderers) {
        Material* material = renderer ? renderer->OwnMaterial() : nullptr;
        if (material == nullptr) {
            continue;
        }
        // A material gets one property at most: POSITION_MAX wins when it has both, and one with
        // neither is left alone.
        if (material->HasProperty(POSITION_MAX)) {
            material->SetFloat(POSITION_MAX, top);
        } else if (material->HasProperty(POSITION_TOP)) {
            material->SetFloat(POSITION_TOP, top);
        }
    }
}
