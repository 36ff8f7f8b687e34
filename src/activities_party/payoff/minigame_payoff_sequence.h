#pragma once

#include "engine/animation/ease.h"
#include "engine/scene/component.h"

class AnimationGroup;

/// The celebration at the end of an activity: what the child made moves to its showing place while the jingle plays,
/// then the celebration animations play, and then the activity goes on.
class MinigamePayoffSequence : public Component {
public:
    static constexpr float DEFAULT_MOVEMENT_DURATION = 1.0f;

    void SetAnchor(Transform& anchor) { m_MoveToAnchor = &anchor; }
    void SetCenterpiece(Transform& centerpiece) { m_Centerpiece = &centerpiece; }

    /// Replaces the callback of a sequence that still runs.
    void Play(Callback<> onComplete);
    void EndPayoffSequence();

    void Describe(Fields& fields) override;

protected:
    void OnDestroy() override;

private:
    void OnCenterpieceArrived();

    const char* const m_ActivityPayoffSFXName = "TDWLUMAGALA_Jingle_ActivityPayoff";

    Ref<AnimationGroup> m_AnimationGroup;
    Ref<Transform> m_MoveToAnchor;
    eEase m_MovementEaseType = eEase::InSine;
    float m_MovementDuration = DEFAULT_MOVEMENT_DURATION;
    Callback<> m_OnComplete;
    Ref<Transform> m_Centerpiece;
};
