/*
 * Sets the texture scale of one named material property from the object's proportions, once on
 * creation and again whenever ApplyTiling is called. An empty property name or a missing material
 * ends it silently, a missing renderer with an error in the log.
 */
#include "core/display/renderer_ratio_to_uv.h"

#include "engine/base/log.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"

void RendererRatioToUV::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_TexturePropertyName", m_TexturePropertyName);
    fields.Add("m_UseScaleInsteadOfBounds", m_UseScaleInsteadOfBounds);
}

void RendererRatioToUV::ApplyTiling() {
    if (m_TexturePropertyName.empty()) {
        return;
    }
    Renderer* renderer = GetComponent<Renderer>();
    if (!renderer) {
        Log::Error("{}: there is no renderer whose texture to tile", Owner().Path());
        return;
    }
    if (!renderer->SharedMaterial()) {
        return;
    }
    const Vector2 size = m_UseScaleInsteadOfBounds ? GetTransform().WorldScale() : renderer->WorldBounds().size;
    const float longSide = std::max(size.x, size.y);
    // The long side gets 1 and the short side its share: 4 by 2 gives (1, 0.5). A size of zero
    // gets (1, 1), which avoids dividing by zero.
    renderer->OwnMaterial()->SetTextureScale(m_TexturePropertyName, longSide == 0.0f ? Vector2(1.0f) : size / longSide);
}

void RendererRatioToUV::OnCreate() {
    ApplyTiling();
}
