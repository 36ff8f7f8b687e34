/*
 * Holds the switches through which a clip takes over a sprite's index, alpha and renderer, with
 * float values for the index and visibility. The three switches start off and are set
 * independently of each other.
 */
#pragma once

#include "flow/presentation/sprites/orvik_sprite.h"

/// A sprite whose index, alpha and visibility follow numbers that a clip writes.
class OrvikAnimationCurveSprite : public OrvikSprite {
public:
    [[nodiscard]] bool IsAnimatingSpriteId() const { return m_IsAnimatingSpriteId; }
    void SetIsAnimatingSpriteId(bool isAnimating) { m_IsAnimatingSpriteId = isAnimating; }
    [[nodiscard]] float AnimationSpriteId() const { return m_AnimationSpriteId; }
    void SetAnimationSpriteId(float id);
    [[nodiscard]] bool IsAnimatingAlpha() const { return m_IsAnimatingAlpha; }
    void SetIsAnimatingAlpha(bool isAnimating) { m_IsAnimatingAlpha = isAnimating; }
    [[nodiscard]] bool IsAnimatingRenderer() const { return m_IsAnimatingRenderer; }
    void SetIsAnimatingRenderer(bool isAnimating) { m_IsAnimatingRenderer = isAnimating; }
    // Returns a float like the one SetIsRendererEnabled takes, so do not expect a bool despite the
    // name.
    float IsRendererEnabled();
    void SetIsRendererEnabled(float value);
    MeshRenderer& Renderer() { return GetMeshRenderer(); }

    void Describe(Fields& fields) override;

protected:
    void OnLateUpdate() override;

private:
    float m_EnabledThreshold = 0.5f;
    bool m_IsAnimatingSpriteId = false;
    bool m_IsAnimatingAlpha = false;
    bool m_IsAnimatingRenderer = false;
    float m_AnimationSpriteId = 0.0f;
    float m_IsRendererEnabled = 1.0f;
    // Empty until an alpha is stored, which keeps "none yet" apart from an alpha of 0.
    std::optional<float> m_PrevAlpha;
};
