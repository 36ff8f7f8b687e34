#pragma once

#include "cooking/appliances/appliance_tool.h"
#include "engine/audio/audio_clip.h"

class BakingTouchableObject;
class IObserver;

/// A knife that the child drags along a cut. It follows only the part of the finger's motion that points towards
/// the end of the cut, never goes back, and finishes by itself when lifted far enough along.
class CuttingTool : public ApplianceTool {
public:
    enum class eCuttingEvents { ToolTouchBegan, ToolMoved, ToolTouchEnded, TargetReached, CuttingStopped };

    static constexpr float SFX_RATIO_THRESHOLD = 0.2f;
    static constexpr float AUTO_COMPLETE_SLICING_VELOCITY = 150.0f;
    static constexpr const char* SLICING_SFX_TAG = "Slicing";

    void Describe(Fields& fields) override;
    void OnNotify(ISubject& sender, const Boxed& args) override;
    void Reset() override;
    void EnableAppliance(bool enable) override;

    /// A fresh cut from where the knife stands to the target.
    virtual void StartSlicing(Vector3 target);
    virtual void StopSlicing() { m_IsSlicing = false; }
    [[nodiscard]] virtual float AutoCompleteSlicingVelocity() const { return m_AutoCompleteSlicingVelocity; }

    [[nodiscard]] float CuttingRatio() const { return m_CurrentRatio; }
    [[nodiscard]] float BladeWidth() const { return m_BladeWidth; }
    [[nodiscard]] BakingTouchableObject* TouchableObject() const { return m_TouchableObject; }
    /// Whether a position lies within a quarter turn of the cut's direction, seen from the finger's start.
    [[nodiscard]] bool IsMovingTowardsTarget(Vector3 position) const;

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    virtual void OnToolReachedTargetRatio();
    virtual void MoveTowardsTarget(float ratio);
    virtual void AutoCompleteCut();
    virtual void OnToolMoved() {}
    virtual void OnToolTouchBegan();
    virtual void OnToolTouchMoved();
    virtual void OnToolTouchEnded();
    virtual void SetTargetRatio(Vector3 touch);
    virtual void PlaySlicingSFX();
    virtual void StopSlicingSFX();

    void Notify(eCuttingEvents cuttingEvent) { NotifyObservers(Boxed(cuttingEvent)); }
    /// The finger's position on the plane of the cut.
    [[nodiscard]] Vector3 TouchPosition() const;
    /// Moves the ratio towards the target at that speed, for this frame.
    [[nodiscard]] float StepTowardsTarget(float velocity) const;

    Ref<BakingTouchableObject> m_TouchableObject;
    float m_CurrentRatio = 0.0f;
    bool m_IsSlicing = false;
    Vector3 m_StartPosition{0.0f};
    Vector3 m_TargetPosition{0.0f};
    Vector3 m_ProjectedTargetPosition{0.0f};
    float m_DistanceToTarget = 0.0f;
    float m_CurrentTargetRatio = 0.0f;
    Vector3 m_StartTouch{0.0f};
    bool m_IsAutoCompleting = false;

private:
    void PlayCutSFX();

    std::vector<AudioClipPtr> m_RandomSFX;
    AudioClipPtr m_SlicingLoopSFX;
    std::vector<AudioClipPtr> m_OrderedEndOfCutSFX;
    bool m_UseSFXPerCut = false;
    int m_SFXPerCut = 1;
    bool m_IsPlayingSLicingSFX = false;
    float m_AutoCompleteRatio = 1.0f;
    float m_AutoCompleteSlicingVelocity = AUTO_COMPLETE_SLICING_VELOCITY;
    float m_BladeWidth = 0.0f;
    int m_SFXPlayCount = 0;
    float m_SFXIterator = SFX_RATIO_THRESHOLD;
};

/// A knife whose blade stays under the finger.
class FineKnife : public CuttingTool {
protected:
    void OnToolTouchMoved() override;
    void OnToolTouchEnded() override;
};

/// A knife that catches up with the finger at a steady speed, sawing from side to side as it goes.
class RegularKnife : public CuttingTool {
public:
    static constexpr float SLICING_REGULAR_KNIFE_VELOCITY = 150.0f;
    static constexpr float SIDE_SLICING_VELOCITY = 200.0f;

    void Describe(Fields& fields) override;
    [[nodiscard]] float AutoCompleteSlicingVelocity() const override { return m_SideSlicingVelocity; }

protected:
    void OnUpdate() override;
    void OnToolMoved() override;
    void OnToolTouchMoved() override;

private:
    float m_SlicingVelocity = SLICING_REGULAR_KNIFE_VELOCITY;
    Ref<Transform> m_ToolObject;
    Vector3 m_Displacement{0.0f};
    float m_SideSlicingVelocity = SIDE_SLICING_VELOCITY;
    float m_SideSlicingTime = 0.0f;
};

/// Swaps a step's knife for the appliance the child chose. A new knife takes the old one's parent, place and touch
/// state, or stands at the origin of `parent` when there was none; the old knife stops telling `observer` and is
/// destroyed. Returns the new knife, or null when the appliance is no knife.
CuttingTool* ReplaceCuttingTool(Ref<CuttingTool>& knife, ApplianceTool* replacement, SceneObject& parent,
                                IObserver& observer);
