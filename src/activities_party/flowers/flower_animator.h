#pragma once

#include "engine/scene/component.h"

class OrvikSprite;
class Renderer;

/// Grows a flower out of the ground: its sprite stretches upwards from its foot.
class FlowerAnimator : public Component {
public:
    static constexpr float INITIAL_SCALE = 0.0f;
    static constexpr float FINAL_SCALE = 1.0f;
    static constexpr float SCALE_TIME = 1.0f;

    /// The tween belongs to `onCompleteTarget`, or to this object when none is given.
    void PlayGrowAnimation(const Callback<>& onComplete, Referable* onCompleteTarget = nullptr);
    void Hide() { SetScaleY(0.0f); }
    /// Its foot stays where it is.
    void SetScaleY(float scaleY);

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    void OnGrown();

    Ref<OrvikSprite> m_Sprite;
    Vector3 m_InitialPosition;
    Ref<Renderer> m_SpriteRenderer;
    Callback<> m_OnGrown;
};
