#pragma once

#include "cooking/ingredients/animations/ingredient_animation.h"
#include "core/interpolation/interpolation_animation.h"
#include "engine/audio/audio_clip.h"

class EggSlideAnimation;
class OrvikSprite;

/// A generic drop whose spoonful falls into the bowl and fades; the bowl starts receiving once the piece has covered
/// `m_PreStartTime` of its fall.
class SpoonAnimation : public GenericDropIngredientAnimation {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] Vector3 TargetPosition() const { return m_TargetPosition; }
    /// Zero means the bowl's bottom, found when the next fall starts.
    void SetTargetPosition(Vector3 target) { m_TargetPosition = target; }

    virtual void SetTargetPosition();
    virtual void SetDroppingTime();
    virtual void UpdateDrop();
    virtual void OnTargetReached();

protected:
    void OnUpdate() override;
    void OnAddAnimationStarted() override;
    void OnAddAnimationEnded() override;

    void FadeDrop(float ratio);
    void PlayDropSounds();

    std::vector<AudioClipPtr> m_RandomDropSFX;
    std::vector<AudioClipPtr> m_OrderedDropSFX;
    float m_DropSpeed = 0.0f;
    float m_FadeDropPourcentage = 0.0f;
    float m_DropOffset = 0.0f;
    Ref<SceneObject> m_Asset;
    float m_PreStartTime = 1.0f;
    InterpolationAnimation::EaseInOutType m_FadeType = InterpolationAnimation::Expo;
    Vector3 m_TargetPosition;
    float m_CurrentTime = 0.0f;
    Vector3 m_StartDropPosition;
    std::vector<Ref<OrvikSprite>> m_Sprites;
    bool m_IsDropping = false;
    float m_DropTime = 0.0f;
    int16_t m_CurrentDropOrder = 0;
    bool m_HasReachedTarget = false;
};

/// The cracked egg's content falls, growing tall and then wide, and slides and spreads in the bowl.
class EggAnimation : public SpoonAnimation {
public:
    using SpoonAnimation::SetTargetPosition;

    void Describe(Fields& fields) override;

    void SetTargetPosition() override;
    void SetDroppingTime() override;
    void UpdateDrop() override;
    void OnTargetReached() override;

protected:
    void OnStart() override;
    void OnAddAnimationEnded() override;

private:
    Ref<EggSlideAnimation> m_EggSlideAnimation;
    Vector3 m_EggContentMaxScaling{1.0f};
    Vector3 m_InitialLocalScale{1.0f};
};
