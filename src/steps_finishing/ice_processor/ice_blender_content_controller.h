#pragma once

#include "cooking/appliances/blender_content_controller.h"

class IceCubeLayerIngredient;

/// The inside of the ice processor's jug: as the blender runs, the ice cubes sink below a clip line and vanish with a
/// crushing effect, and once the step is left the jug holds ice water.
class IceBlenderContentController : public BlenderContentController {
public:
    static constexpr const char* ICE_WATER = "IceWater";
    static constexpr float ICE_WATER_QUANTITY = 500.0f;
    static constexpr float CLIP_LINE_RAISE = 20.0f;
    static constexpr float ALL_CUBES_DRAWN = -1500.0f;
    static constexpr float PROCESSING_MIN_SPEED = 0.1f;
    static constexpr float PROCESSING_MAX_RATIO = 0.75f;
    static constexpr float SHAKE_AMPLITUDE = 3.0f;
    static constexpr float SHAKE_PERIOD = 0.05f;

    void Describe(Fields& fields) override;

    void UpdateContentAverageTint(float liquidRatio, float solidRatio, const Color& averageTint) override;
    void ResetBlendingStep() override;
    void UpdateBlendingAnimation(float speed, float timer, float duration) override;
    void OnStepChanged() override;
    void SetRatio(float ratio) override;

    void Init();
    void UpdateIceCubePosition(float ratio);
    /// The sideways jolt of the cubes, repeating every twentieth of the progress.
    [[nodiscard]] static float GetShakeOffset(float ratio);
    void UpdateIceProcessingAnimation();
    void StopProcessingAnimation();

    /// Going back to an earlier step leaves the jug as it was: no ice water, and blending still to do.
    void SetIsLeavingBackwards(bool isLeavingBackwards) { m_IsLeavingBackwards = isLeavingBackwards; }

    [[nodiscard]] float CurrentRatio() const { return m_CurrentRatio; }
    [[nodiscard]] bool IsBlendingFinished() const { return m_IsBlendingFinished; }
    [[nodiscard]] IceCubeLayerIngredient* IceCube() const { return m_IceCube.Get(); }
    [[nodiscard]] const Vector3& BottomPosition() const { return m_BottomPosition; }
    [[nodiscard]] const Vector3& TargetPosition() const { return m_TargetPosition; }
    [[nodiscard]] const Vector3& IceCubeStartingPosition() const { return m_IceCubeStartingPosition; }

private:
    void SetMixtureRatio(float ratio);

    float m_CurrentRatio = 0.0f;
    Ref<IceCubeLayerIngredient> m_IceCube;
    Vector3 m_BottomPosition{};
    Vector3 m_TargetPosition{};
    Vector3 m_HighestCubePosition{};
    Vector3 m_IceCubeStartingPosition{};
    bool m_IsBlendingFinished = false;
    bool m_IsInitialized = false;
    bool m_IsLeavingBackwards = false;
    Ref<ClipPlayer> m_IceProcessingAnimation;
};
