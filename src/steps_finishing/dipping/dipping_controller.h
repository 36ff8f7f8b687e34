/*
 * Declares the state machine that carries one object through a dip, together with the events it
 * reports to observers. A move takes a member function to call on arrival, and the handlers with a
 * SceneObject parameter have the signature for that. Init supplies the bowl, and DippingStepView
 * calls it before it registers as an observer. The stages are virtual, so a subclass can replace a
 * single one and keep the rest.
 */
#pragma once

#include "core/observer/subject_observer.h"
#include "engine/audio/audio_clip.h"

class BakingTouchableObject;
class Bowl;
class HintAnimation;
class InterpolationAnimation;

/// Sits on the object that is dipped and takes it through one dip: picked up, dragged over the bowl, down to the
/// bottom of the content, up again and back to where it was picked up. A release outside the bowl sends it back.
/// Observers hear each stage as an eDippingEvent.
class DippingController : public SubjectObserver {
public:
    enum class eDippingState {
        NONE,
        IDLE,
        DRAGGED,
        MOVE_TO_DROP_ANCHOR,
        MOVE_TO_CONTAINER_ANCHOR,
        DIP_IN,
        DIP_OUT,
        EXIT
    };
    // DippingStepView itself acts on four of these: DRAG_BEGAN and
    // DRAG_RELEASE_OUTSIDE_TARGET_ZONE stop and start the inactivity objects, DIP_COMPLETED shows
    // the coating, and DIP_SEQUENCE_COMPLETED finishes the step.
    enum class eDippingEvent {
        DRAG_BEGAN,
        DRAG_RELEASE_OUTSIDE_TARGET_ZONE,
        DRAG_SUCCESSFUL,
        BACK_TO_IDLE,
        SEQUENCE_FINISHED,
        DIP_COMPLETED,
        DIP_SEQUENCE_COMPLETED,
        READY_TO_FINISH
    };

    static constexpr float INGREDIENT_POSITIONER_DEPTH_OFFSET = -20.0f;
    static constexpr float TARGET_RADIUS = 200.0f;
    // Paired with ANIMATION_SPEED in MoveDuration: the defaults cover 300 units in 0.3 seconds, so
    // 600 units take 0.6.
    static constexpr float ANIMATION_TIME = 0.3f;
    static constexpr float ANIMATION_SPEED = 300.0f;

    void Describe(Fields& fields) override;
    void OnNotify(ISubject& sender, const Boxed& args) override;

    virtual void Init(Bowl& bowl);
    virtual void OnStepChange();
    [[nodiscard]] virtual bool IsReadyToExit() const;
    virtual void Reset() {}

    [[nodiscard]] bool IsActive() const;
    void SetIsActive(bool isActive);
    [[nodiscard]] BakingTouchableObject* TouchableObject() const { return m_TouchableObject; }
    // Can be empty as well as NONE. The two compare as different, so a check for one misses the
    // other.
    [[nodiscard]] std::optional<eDippingState> CurrentState() const { return m_CurrentState; }
    void SetInitialPosition(Vector3 position);
    /// Seconds for a move over that many units.
    [[nodiscard]] float MoveDuration(float distance) const { return distance * m_AnimationTime / m_AnimationSpeed; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

    virtual void OnMoved();
    virtual void OnTouchEnd();
    virtual void StopInterpolationAnimation();
    // Called without an argument it receives an empty optional, which is not the same as asking
    // for NONE.
    virtual void UpdateToNextState(std::optional<eDippingState> nextState = std::nullopt);
    virtual void OnStateChanged(std::optional<eDippingState> previousState);
    virtual void OnDraggedInsideZone();
    virtual void OnDraggedOutsideZone();
    virtual void MoveToContainerAnchor();
    virtual void OnMovedToContainerAnchor(SceneObject& object);
    virtual void MoveToDropAnchor();
    virtual void OnMovedToDropAnchor(SceneObject& object);
    virtual void OnDippingSequenceCompleted();
    virtual void DipIn();
    virtual void OnDipInCompleted(SceneObject& object);
    virtual void DipOut();
    virtual void OnDipOutCompleted(SceneObject& object);
    virtual void OnAnimationSequenceFinished();
    virtual void OnTransitionEnded(SceneObject& object);
    virtual void OnAnimationSequenceCompleted();
    virtual void OnValidTouchBegan();
    [[nodiscard]] virtual bool IsInDraggingZone() const;

    /// Without the entry action of the state.
    void SetStateDirectly(std::optional<eDippingState> state) { m_CurrentState = state; }

private:
    using OnArrived = void (DippingController::*)(SceneObject&);

    // A virtual method given as onArrived still dispatches to the subclass's override when it is
    // called through the pointer.
    void MoveTo(Vector3 target, Vector3 angles, float duration, OnArrived onArrived);
    void SetObjectZ(float z);
    [[nodiscard]] bool IsItemHiding() const;
    [[nodiscard]] bool IsItemDipped() const;
    [[nodiscard]] Transform& ObjectTransform() const;

    Ref<BakingTouchableObject> m_TouchableObject;
    bool m_CenterAssetInBowl = false;
    bool m_IsMultiComponent = false;
    Vector3 m_DippingAngle{0.0f};
    AudioClipPtr m_DippedSFX;
    AudioClipPtr m_SequenceEndedSFX;
    Ref<HintAnimation> m_Hint;
    float m_AnimationTime = ANIMATION_TIME;
    // MoveDuration divides by this, so it must not be zero; doubling it halves the duration of a
    // move.
    float m_AnimationSpeed = ANIMATION_SPEED;
    std::optional<eDippingState> m_CurrentState = eDippingState::NONE;
    Ref<Transform> m_BowlAnchor;
    Vector3 m_InitialPosition{0.0f};
    Vector3 m_InitialAngles{0.0f};
    Vector3 m_TargetPosition{0.0f};
    Ref<Bowl> m_Bowl;
    Ref<InterpolationAnimation> m_CurrentAnimation;
    Ref<Transform> m_ObjectTransform;
};
