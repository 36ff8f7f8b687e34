#pragma once

#include "engine/scene/component.h"

class Renderer;

/// Slides an egg's content a little way across the bottom of the bowl once it has fallen, turning it and letting the
/// white thin out, while it settles back from its stretch.
class EggSlideAnimation : public Component {
public:
    static constexpr float RANDOM_RADIUS = 100.0f;
    static constexpr float MAX_ROTATION = 10.0f;
    static constexpr float MIN_ASSET_ALPHA = 0.15f;

    void Describe(Fields& fields) override;

    [[nodiscard]] bool IsSliding() const { return m_IsSliding; }
    void SetIsSliding(bool isSliding) { m_IsSliding = isSliding; }

    virtual void SetTargetPosition(Vector3 start, float dropOffset);
    virtual void SetSlidingTime(Vector3 start);
    virtual void SetInitialLocalScale(Vector3 scale);

protected:
    void OnStart() override;
    void OnUpdate() override;

    virtual void UpdateSliding();
    virtual void UpdateScaling();
    virtual void OnSlideTargetReached();

private:
    float m_SlideSpeed = 0.0f;
    Ref<Renderer> m_White;
    Vector3 m_TargetLocalScale{1.0f};
    float m_Ratio = 0.0f;
    Vector3 m_StartPosition;
    float m_DropOffset = 0.0f;
    Vector3 m_SlideTarget;
    Vector3 m_InitialRotation;
    Vector3 m_RotationTarget;
    float m_CurrentSlidingTime = 0.0f;
    bool m_IsSliding = false;
    float m_SlideTime = 0.0f;
    Vector3 m_InitialLocalScale{1.0f};
    bool m_InitialLocalScaleSet = false;
};
