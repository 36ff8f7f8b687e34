#pragma once

#include "flow/presentation/sprites/orvik_sprite.h"

/// A sprite whose index, alpha and visibility follow numbers that a clip writes.
class OrvikAnimationCurveSprite : public OrvikSprite {
public:
    [[nodiscard]] float AnimationSpriteId() const { return m_AnimationSpriteId; }
    void SetAnimationSpriteId(float id);
    float IsRendererEnabled();
    void SetIsRendererEnabled(float value);

    void Describe(Fields& fields) override;

    bool m_IsAnimatingSpriteId = false;
    bool m_IsAnimatingAlpha = false;
    bool m_IsAnimatingRenderer = false;

protected:
    void OnLateUpdate() override;

private:
    float m_EnabledThreshold = 0.5f;
    float m_AnimationSpriteId = 0.0f;
    float m_IsRendererEnabled = 1.0f;
    std::optional<float> m_PrevAlpha;
};
