/*
 * Holds the state that links stirring, which arrives through Mix, with the picture that OnUpdate
 * makes of it. The base class refers to its volumes, swirl and egg layer optionally and checks
 * them for null before use, so a bowl may lack some of them. Fill ratios live in the volumes,
 * while the mixing ratio, smoothed speed and mix colour live here. Scales read from the volumes
 * can therefore differ from their ratios once stirring has begun.
 */
#pragma once

#include "cooking/bowls/contents/bowl_content.h"

class MixtureLayer;
class RisingPowderVolume;
class Volume;

/// The content of a mixing bowl or a mould, shown as volumes: liquid, dry powder on top and the batter that stirring
/// makes of it. Stirring turns a swirl that fades in above a speed and shakes the batter.
class ScalableMixture : public BowlContent {
public:
    // Used as the time constant of the speed smoothing: after this many seconds about 63% of the
    // gap to the target is closed.
    static constexpr float LOW_PASS_KERNEL_WIDTH_IN_SECONDS = 2.0f;
    static constexpr float LOW_PASS_KERNEL_WIDTH_IN_SECONDS_ON_STOP = 0.5f;
    // Swirl opacity and shake rise in a straight line between these two speeds, in degrees per
    // second. They must differ, since their difference is a divisor.
    static constexpr float MIN_VORTEX_VELOCITY_THRESHOLD = 40.0f;
    static constexpr float MAX_VORTEX_VELOCITY_THRESHOLD = 200.0f;
    static constexpr std::string_view EGG_INGREDIENT_NAME = "Egg";
    /// Below this a layer is drawn faint.
    static constexpr float FULL_OPACITY_RATIO = 0.2f;

    void Describe(Fields& fields) override;

    void OnSpecialIngredientRemoved(SpecialIngredient& piece) override;
    void OnSpecialIngredientAdded(SpecialIngredient& piece) override;
    /// Stops the swirl; the volumes keep their ratios.
    void Reset() override;
    // Both ratios and the tint belong together: the ratios decide whether the liquid's or the
    // powder's level sets the alpha.
    void UpdateContentAverageTint(float liquidRatio, float solidRatio, const Color& tint) override;

    [[nodiscard]] virtual float VortexOpacity() const { return m_VortexOpacity; }
    // Clamped to 0 to 1. Calls from outside last only until the next unpaused update, which sets
    // the opacity anew.
    void SetVortexOpacity(float opacity);
    [[nodiscard]] virtual float ShakeIntensity() const { return m_ShakeIntensity; }
    void SetShakeIntensity(float intensity);
    virtual void EnableLiquidVortex();
    virtual void DisableLiquidVortex();
    virtual void EnableMixedPowder();
    virtual void EnableEggLayer(bool isEnabled);
    virtual void UpdatePowderVolumeScaling();
    virtual void UpdateMixedPowderVolumeScaling();
    virtual void ShakeMixedPowderVolume();
    [[nodiscard]] virtual Volume* GetHighestContentVolumeBetweenLiquidAndMixedPowder() const;
    // Returns a batter's drawn scale over its full scale, not its fill ratio, when the batter is
    // the higher one.
    [[nodiscard]] virtual float GetHighestRatioBetweenLiquidAndMixedPowder() const;
    // A raw x scale, not a ratio; 0 when there are no volumes.
    [[nodiscard]] virtual float GetHighestContentVolumeScale() const;
    /// Half the drawn width of the widest volume.
    [[nodiscard]] virtual float GetHighestVolumeSize() const;
    virtual void StopMixingSlowly();
    virtual void StopMixing();
    /// Velocity in degrees per second, signed; ratio 1 when mixing is complete.
    virtual void Mix(float velocity, float deltaAngle, float ratio);
    // Ignored unless above the level already reached by melting.
    virtual void SetLiquidVolumeRatio(float ratio);
    virtual void SetColors(const Color& color);
    virtual void UpdateMixingRatioForMeltingIngredient(float deltaAngle, float ratio);
    virtual void RotateBy(float angle);

    [[nodiscard]] Color MixColor() const { return m_MixColor; }
    void SetMixColor(const Color& color);
    [[nodiscard]] bool VortexEnabled() const { return m_VortexEnabled; }
    void SetEggLayerEnabled(bool isEnabled) { EnableEggLayer(isEnabled); }
    [[nodiscard]] bool ContainsMeltingIngredientUnmelt() const { return m_ContainsMeltingIngredientUnmelt; }
    // While set, Mix may raise the liquid level, and the liquid is reported as the highest content
    // even if the batter stands higher.
    void SetContainsMeltingIngredientUnmelt(bool contains) { m_ContainsMeltingIngredientUnmelt = contains; }
    [[nodiscard]] float PowderMixingRatio() const { return m_PowderMixingRatio; }
    [[nodiscard]] float LowPassValue() const { return m_LowPassValue; }
    [[nodiscard]] Volume* LiquidVolume() const { return m_LiquidVolume.Get(); }
    [[nodiscard]] Volume* PowderVolume() const { return m_PowderVolume.Get(); }
    [[nodiscard]] Volume* MixedPowderVolume() const { return m_MixedPowderVolume.Get(); }
    [[nodiscard]] MixtureLayer* LiquidVortex() const { return m_LiquidVortex.Get(); }
    [[nodiscard]] MixtureLayer* EggLayer() const { return m_EggLayer.Get(); }
    [[nodiscard]] const std::vector<Ref<MixtureLayer>>& Layers() const { return m_Layers; }

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    [[nodiscard]] std::vector<Volume*> AllVolumes() const;

    // Largest shake offset from the resting place, in local units, at full intensity.
    const float SHAKE_POSITION_FACTOR = 3.0f;
    // Local units per second at full intensity.
    const float SHAKE_MOVEMENT_FACTOR = 40.0f;
    Ref<MixtureLayer> m_LiquidVortex;
    Ref<MixtureLayer> m_EggLayer;
    Ref<Volume> m_LiquidVolume;
    Ref<Volume> m_PowderVolume;
    Ref<Volume> m_MixedPowderVolume;
    // Starts transparent, so the swirl stays invisible at any opacity until a tint has been set.
    Color m_MixColor{0.0f, 0.0f, 0.0f, 0.0f};
    // From 0 for unstirred to 1 for fully mixed; it sizes powder and batter in opposite
    // directions.
    float m_PowderMixingRatio = 0.0f;
    // The level reached by melting, kept as a floor so that a later content update cannot lower
    // the liquid beneath it.
    float m_LiquidRatioCausedBySpecialIngredient = 0.0f;
    bool m_ContainsMeltingIngredientUnmelt = false;
    // The layers that take the mix colour. An entry may be empty, so check before use.
    std::vector<Ref<MixtureLayer>> m_Layers;
    float m_VortexOpacity = 0.0f;
    float m_ShakeIntensity = 0.0f;
    // In the batter's local space; a zero vector stands for no target.
    Vector3 m_ShakePositionTarget{0.0f};
    // Switches between the two kernel widths above. It divides the frame time, so it must not
    // become 0.
    float m_LowPassFilterFactor = LOW_PASS_KERNEL_WIDTH_IN_SECONDS;
    float m_LowPassValue = 0.0f;
    float m_TargetVelocity = 0.0f;
    // Set by Mix and cleared by StopMixing or by an update that ends with zero opacity.
    bool m_VortexEnabled = false;
};

/// A mould's mixture, with the batter that rises in the oven.
class ScalableMixtureInOven : public ScalableMixture {
public:
    void Describe(Fields& fields) override;

    virtual void CopyPowderVolumeToRisingVolume();
    virtual void UpdateRising(float ratio);
    virtual void SetColor(const Color& color, float changeTime);
    virtual void ResetColor();

    [[nodiscard]] RisingPowderVolume* RisingVolume() const { return m_RisingPowderVolume.Get(); }

private:
    Ref<RisingPowderVolume> m_RisingPowderVolume;
};
