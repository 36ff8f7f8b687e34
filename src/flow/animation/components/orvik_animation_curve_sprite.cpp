/*
 * Lets float fields, registered through Describe, drive a sprite's id and whether its renderer is
 * enabled. OnLateUpdate applies them in each frame, each behind its own switch, so a field whose
 * switch is off has no effect there.
 */
#include "flow/animation/components/orvik_animation_curve_sprite.h"

#include "engine/math/math.h"
#include "engine/render/mesh_renderer.h"

void OrvikAnimationCurveSprite::Describe(Fields& fields) {
    OrvikSprite::Describe(fields);
    fields.Add("m_EnabledThreshold", m_EnabledThreshold);
    fields.Add("m_IsAnimatingSpriteId", m_IsAnimatingSpriteId);
    fields.Add("m_AnimationSpriteId", m_AnimationSpriteId);
    fields.Add("m_IsAnimatingAlpha", m_IsAnimatingAlpha);
    fields.Add("m_IsAnimatingRenderer", m_IsAnimatingRenderer);
    fields.Add("m_IsRendererEnabled", m_IsRendererEnabled);
}

void OrvikAnimationCurveSprite::SetAnimationSpriteId(float id) {
    m_AnimationSpriteId = id;
    SetSpriteId(Math::TruncateToInt(id));
}

float OrvikAnimationCurveSprite::IsRendererEnabled() {
    return GetMeshRenderer().IsEnabled() ? 1.0f : 0.0f;
}

void OrvikAnimationCurveSprite::SetIsRendererEnabled(float value) {
    m_IsRendererEnabled = value;
    // The on-off state is a float so that it can pass through values in between: with a threshold
    // of 0.5, 0.49 disables the renderer and 0.5 enables it.
    GetMeshRenderer().SetEnabled(value >= m_EnabledThreshold);
}

void OrvikAnimationCurveSprite::OnLateUpdate() {
    if (m_IsAnimatingSpriteId) {
        // Rounds to the nearest id: 2.6 shows sprite 3.
        SetSpriteId(Math::RoundToInt(m_AnimationSpriteId));
    }
    if (m_IsAnimatingAlpha && m_PrevAlpha != Alpha()) {
        m_PrevAlpha = Alpha();
        SetAlpha(Alpha());
    }
    if (m_IsAnimatingRenderer) {
        SetIsRendererEnabled(m_IsRendererEnabled);
    }
}
