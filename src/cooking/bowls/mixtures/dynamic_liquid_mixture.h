#pragma once

#include "cooking/bowls/mixtures/dynamic_mixture.h"

class OrvikSprite;
class Renderer;

/// A liquid body, cut off at the level, with a flat surface sprite riding on the outline, each copied behind the bowl's
/// front.
class DynamicLiquidMixture : public DynamicMixture {
public:
    static constexpr float LIQUID_TOP_Y_SCALE_MIN = 0.04f;
    static constexpr float EXCEEDING_DEGRES_TO_COMPLETE = 4.0f;

    void Describe(Fields& fields) override;

    void UpdateContentAverageTint(float liquidRatio, float solidRatio, const Color& tint) override;
    void SetMixtureRatio(float ratio) override;

    [[nodiscard]] float MixtureStartRatio() const { return m_MixtureStartRatio; }
    void SetMixtureStartRatio(float ratio) { m_MixtureStartRatio = ratio; }
    /// Off, the mixture starts at its start ratio rather than empty.
    void SetResetMixtureOnStart(bool resets) { m_ResetMixtureOnStart = resets; }
    /// The surface marker's world height.
    [[nodiscard]] float GetTopAssetHeight() const;
    [[nodiscard]] float DistanceBetweenEdges() const { return m_DistanceBetweenEdges; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    virtual void UpdateLiquid();
    virtual void UpdateLiquidTop(float ratio);
    virtual void UpdateLiquidTopAsset(float ratio);
    virtual void UpdateLiquidColors(const Color& color);
    virtual void UpdateParticleColors(const Color& color);
    virtual void SetColor(Renderer* renderer, const Color& color);

    /// Where a surface at this level and tilt meets the reference outline.
    [[nodiscard]] float SurfaceShare(float level, float threshold, float fullRatio) const;
    /// Shared by the liquid and the solid surfaces.
    struct SurfaceParts {
        SceneObject* marker;
        Transform* moved;
        OrvikSprite* measured;
        OrvikSprite* back;
        float threshold;
        /// Measured again, and kept, when it was zero.
        float* initialExtentsX;
        bool hasLowerBound;
    };
    void PlaceSurface(const SurfaceParts& parts, float ratio);
    void ShowSurface(const SurfaceParts& parts, bool isShown);
    void ShowBody(OrvikSprite* body, OrvikSprite* back, SceneObject* marker, bool isShown);

    Ref<SceneObject> m_LiquidTopObject;
    Ref<OrvikSprite> m_LiquidTopAsset;
    Ref<OrvikSprite> m_LiquidAsset;
    Ref<OrvikSprite> m_BackLiquidTopAsset;
    Ref<OrvikSprite> m_BackLiquidAsset;
    bool m_ResetMixtureOnStart = true;
    float m_ExceedingDegreesToComplete = EXCEEDING_DEGRES_TO_COMPLETE;
    float m_DistanceBetweenEdges = 0.0f;
    float m_InitialLiquidTopExtentsX = 1.0f;
    float m_MixtureStartRatio = 0.0f;
    bool m_UpdateLiquidColors = true;
    bool m_ColourLiquidAsset = true;
    bool m_ColourLiquidTopAsset = true;
    bool m_ColourLiquidBackTopAsset = true;
    bool m_ColourLiquidBackAsset = true;
};

/// A solid layer under the liquid, which only rises and keeps its own colour.
class DynamicLiquidSolidMixture : public DynamicLiquidMixture {
public:
    static constexpr float SOLID_FILL_TRESHOLD = 0.05f;
    static constexpr float SOLID_FULL_BOWL_RATIO = 0.45f;

    void Describe(Fields& fields) override;

    void UpdateContentAverageTint(float liquidRatio, float solidRatio, const Color& tint) override;
    /// Does not keep the ratio.
    void SetSolidRatio(float ratio);
    [[nodiscard]] float SolidRatio() const { return m_SolidRatio; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

    virtual void UpdateSolid(float ratio);
    virtual void UpdateSolidTop(float ratio);
    virtual void UpdateSolidTopAsset(float ratio);

private:
    float m_SolidRatio = 0.0f;
    Ref<SceneObject> m_SolidTopObject;
    Ref<OrvikSprite> m_SolidAsset;
    Ref<SceneObject> m_SolidTopAssetContainer;
    Ref<OrvikSprite> m_SolidTopAsset;
    Ref<OrvikSprite> m_BackSolidAsset;
    Ref<OrvikSprite> m_BackSolidTopAsset;
    float m_FillSolidTreshold = SOLID_FILL_TRESHOLD;
    float m_SolidFullRatio = SOLID_FULL_BOWL_RATIO;
    float m_InitialSolidTopExtentsX = 1.0f;
};
