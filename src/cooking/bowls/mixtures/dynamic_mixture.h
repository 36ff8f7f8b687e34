#pragma once

#include "cooking/bowls/contents/bowl_content.h"
#include "cooking/gestures/pouring_tilt.h"
#include "core/geometry/line.h"

class ClipPlayer;
class EdgeCollider;
class ParticleEmitter;

/// A liquid whose level stays flat and follows the bowl's inner outline as the bowl tilts. At the rim it flows out as a
/// stream, until the bowl is empty or the share to pour has gone.
class DynamicMixture : public BowlContent, public IPouring {
public:
    enum class ePouringState { IDLE, POURING_IN, POURING_OUT };
    enum class ePouringEvent {
        POURING_IN_STARTED,
        POURING_OUT_STARTED,
        MIXTURE_RATIO_CHANGED,
        POURING_MIXTURE_RATIO_CHANGED
    };

    static constexpr float UNIQUE_SLOPE_DIFFERENCE_PERMITTED = 0.01f;
    static constexpr float ROTATION_SPEED_WHEN_NOT_POURING = 4.0f;
    static constexpr float ROTATION_SPEED_WHEN_POURING = 1.0f;
    static constexpr float LIQUID_FILL_TRESHOLD = 0.05f;
    static constexpr float FULL_BOWL_RATIO = 0.8f;
    static constexpr float DEFAULT_STOP_POURING_TIME = 0.1f;

    void Describe(Fields& fields) override;

    [[nodiscard]] Vector3 GetBottomPosition() const override;
    [[nodiscard]] float GetBowlMinWidth() const override;

    /// Sets the level, then stops pouring. The content's plain Reset() stays a no-op.
    virtual void Reset(float ratio);
    using BowlContent::Reset;
    virtual void EnablePouring(bool isEnabled);
    virtual void SetMixtureRatio(float ratio);
    void BeginPouring() override;
    void PausePouring() override;
    [[nodiscard]] bool IsPouring() const override;

    [[nodiscard]] float CurrentMixtureRatio() const { return m_CurrentMixRatio; }
    [[nodiscard]] float MinimumMixtureRatio() const { return m_MinimumMixtureRatio; }
    /// How far up the bowl a full level reaches.
    [[nodiscard]] float LiquidFullRatio() const { return m_LiquidFullRatio; }
    void SetLiquidFullRatio(float ratio) { m_LiquidFullRatio = ratio; }
    void SetMinimumMixtureRatio(float ratio) { m_MinimumMixtureRatio = ratio; }
    [[nodiscard]] ePouringState PouringState() const { return m_PouringState; }
    [[nodiscard]] bool IsContentPouringOut() const { return m_IsContentPouringOut; }
    [[nodiscard]] float BowlSideAngle() const { return m_BowlSideAngle; }
    [[nodiscard]] PouringTilt* GetPouringTilt() const { return m_PouringTilt.Get(); }
    [[nodiscard]] ParticleEmitter* TransferParticleSystem() const { return m_TransferParticleSystem.Get(); }
    [[nodiscard]] const std::vector<Line>& UniqueSegmentsOnRef() const { return m_UniqueSegmentsOnRef; }
    [[nodiscard]] const std::vector<Line>& UniqueSegmentsOnFacingPath() const { return m_UniqueSegmentsOnFacingPath; }
    /// The last reference segment's bottom, in world space; (0, 0) with no segments.
    [[nodiscard]] Vector2 GetLowestPoint() const;

protected:
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

    [[nodiscard]] virtual std::vector<Line> RetrieveUniqueSegments(const EdgeCollider* path) const;
    /// The first segment whose height range holds y; null for none.
    [[nodiscard]] virtual const Line* FindSegment(const std::vector<Line>& segments, float y) const;
    [[nodiscard]] virtual bool IsWithinSegmentY(const Line& segment, float y) const;
    virtual void CalculateSideAngle();
    virtual void UpdatePouring();
    virtual void DisableParticleEmission();
    virtual void OnContentPouringOut();
    virtual void UpdateLinePositions(const std::vector<Line>& local, std::vector<Line>& world,
                                     const EdgeCollider* path);
    virtual void UpdateLines();
    [[nodiscard]] virtual float GetPathDistance(const std::vector<Line>& segments) const;
    /// Measured from the bottom; at 1 it also lets the content flow out.
    virtual Vector2 GetPositionAtRatio(float ratio);

    [[nodiscard]] float TiltAngle() const;
    [[nodiscard]] float ForwardClipLength() const;
    void SwitchEmission(bool isEmitting);
    [[nodiscard]] bool IsClipPlaying(const std::string& clipName) const;

    Ref<ClipPlayer> m_PouringAnimation;
    std::string m_PouringInAnimation;
    std::string m_PouringOutAnimation;
    Ref<Transform> m_RotationComponent;
    Ref<ParticleEmitter> m_TransferParticleSystem;
    bool m_Pausable = true;
    float m_RotationSpeedWhileNotPouring = ROTATION_SPEED_WHEN_NOT_POURING;
    float m_RotationSpeedWhilePouring = ROTATION_SPEED_WHEN_POURING;
    Ref<PouringTilt> m_PouringTilt;
    Ref<EdgeCollider> m_RefPath;
    Ref<EdgeCollider> m_FacingPath;
    float m_FillLiquidTreshold = LIQUID_FILL_TRESHOLD;
    float m_LiquidFullRatio = FULL_BOWL_RATIO;
    float m_CurrentMixRatio = 0.0f;
    float m_BowlSideAngle = 0.0f;
    float m_RefPathDistance = 0.0f;
    bool m_IsContentPouringOut = false;
    float m_MinimumMixtureRatio = 0.0f;
    ePouringState m_PouringState = ePouringState::IDLE;
    float m_ParticlePouringTimer = 0.0f;
    std::vector<Ref<ParticleEmitter>> m_ParticleSystemChildren;
    std::vector<Line> m_UniqueSegmentsOnRef;
    std::vector<Line> m_UniqueSegmentsOnFacingPath;
    std::vector<Line> m_UpdatedSegmentsRef;
    std::vector<Line> m_UpdatedSegmentsFacingPath;
};

/// Only the outline's behaviour, with nothing drawn of its own.
class DynamicSolidMixture : public DynamicMixture {};
