#pragma once

#include "cooking/bowls/contents/bowl_content_controller.h"

class BlenderLayerController;
class ClipPlayer;

/// The inside of a blender jug: each solid ingredient is a layer stacked on the last, and blending fades the layers
/// and runs the mixture's start, cycle and end clips at the blender's speed.
class BlenderContentController : public BowlContentController {
public:
    static constexpr std::string_view LAYER_PATH = "SpecialIngredient/IngredientLayer/Blender";
    static constexpr float LAYER_FADE_OUT_DURATION = 0.5f;
    static constexpr float FADE_OUT_VALUE = 0.0f;

    [[nodiscard]] bool ForceExplosionColor() const { return m_ForceExplosionColor; }
    [[nodiscard]] Color ExplosionColor() const { return m_ExplosionColor; }
    [[nodiscard]] bool UseContentExplosionColor() const { return m_UseContentExplosionColor; }
    [[nodiscard]] BlenderLayerController* LayerController() const { return m_BlenderLayerController.Get(); }

    /// Back to the jug as it was before blending.
    virtual void ResetBlendingStep();
    virtual void UpdateBlendingAnimation(float speed, float timer, float duration);
    virtual void OnStepChanged();
    virtual void StopAnimatedLayers() {}
    /// The jug exploded.
    virtual void PlayEndBlenderAnimation();
    virtual void SetRatio(float ratio) {}
    virtual void StartBlenderAnimation();
    virtual void SetBlenderAnimationSpeed(float speed);
    virtual void ResetAnimation();
    virtual void HideLayers(float ratio);
    /// The pieces blended so far, that share of them, make up the mixture that rises in the jug.
    void ShowBlendedPieces(float ratio);
    /// Blended: the mixture finishes rising and stops swirling, facing forwards.
    void SettleBlend();

    [[nodiscard]] Vector3 GetBottomPosition() const override;
    void PositionSpecialIngredient(SpecialIngredient& piece) override {}
    SpecialIngredient* LoadSpecialIngredient(const std::string& ingredientType) override;
    void OnSpecialIngredientAdded(SpecialIngredient& piece) override;
    void OnSpecialIngredientRemoved(SpecialIngredient& piece) override;

    void Describe(Fields& fields) override;

protected:
    void OnStart() override;
    void OnDestroy() override;

    void FadeBlenderAnimation();
    void ResetFadedBlenderAnimation();

    Ref<BlenderLayerController> m_BlenderLayerController;
    Ref<ClipPlayer> m_BlenderAnimation;
    std::string m_BlenderStartAnimationName;
    std::string m_BlenderEndAnimationName;
    std::string m_BlenderCycleAnimationName;
    float m_LayerFadeOutDuration = LAYER_FADE_OUT_DURATION;
    bool m_ForceExplosionColor = false;
    Color m_ExplosionColor{1.0f, 1.0f, 1.0f, 1.0f};
    bool m_UseContentExplosionColor = false;
    bool m_BlenderAnimationStarted = false;
    /// Once settled the swirl stays facing forwards, though the motor's speed takes a moment to die away.
    bool m_IsSettled = false;
    bool m_FadeBlenderAnimationEnd = false;
    float m_FadeBlenderAnimationEndDuration = 1.0f;
};
