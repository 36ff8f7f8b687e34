#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

/// A sprite that grows between an empty and a full pose with its fill ratio: below half it grows, above it rises.
/// Once mixed it no longer follows the ratio.
class Volume : public Component {
public:
    static constexpr float HALF_RATIO = 0.5f;

    void Describe(Fields& fields) override;

    [[nodiscard]] float Ratio() const { return m_Ratio; }
    void SetRatio(float ratio);
    [[nodiscard]] bool IsTransfering() const { return m_IsTransfering; }
    void SetIsTransfering(bool isTransfering);
    [[nodiscard]] bool IsMixedVolume() const { return m_IsMixedVolume; }
    void SetIsMixedVolume(bool isMixed) { m_IsMixedVolume = isMixed; }
    [[nodiscard]] Transform* VolumeTransform() const { return m_Volume.Get(); }
    [[nodiscard]] Transform* Full() const { return m_Full.Get(); }
    [[nodiscard]] Transform* Empty() const { return m_Empty.Get(); }

    /// Not transferring, empty.
    void Reset();

protected:
    void OnCreate() override;

    virtual void UpdateRatio();
    [[nodiscard]] Transform* EmptyPose() const;

    Ref<Transform> m_Volume;
    Ref<Transform> m_Full;
    Ref<Transform> m_Empty;
    Ref<Transform> m_EmptyTransfer;
    bool m_IsMixedVolume = false;
    float m_Ratio = 0.0f;
    bool m_IsTransfering = false;
};

/// Grows and rises together over the whole ratio, for a bowl filled in one go.
class VolumeMixingBowl : public Volume {
protected:
    void UpdateRatio() override;
};

/// The batter of a mould: it rises in the oven, takes the raw batter's colours and changes colour over time.
class RisingPowderVolume : public Volume {
public:
    void Describe(Fields& fields) override;

    virtual void CopyFrom(Volume& volume);
    /// Unclamped: a mould may rise past its full pose.
    virtual void UpdateRising(float ratio);
    virtual void SetColor(const Color& color, float changeTime);
    void ResetColor();
    /// Bakes a picture drawn golden in the batter's colour, where its shader can.
    void SetBatterColor(const Color& color);

    [[nodiscard]] Color OriginalColor() const { return m_OriginalColor; }

protected:
    void OnCreate() override;
    void OnUpdate() override;

    void UpdateColor();
    [[nodiscard]] Color VisualColor() const;
    void SetVisualColor(const Color& color);

private:
    float m_ColorChangeTime = 1.0f;
    Color m_OriginalColor;
    Color m_CurrentColor;
    Color m_NewColor;
    bool m_UpdateColor = false;
    float m_CurrentLerpT = 0.0f;
};
