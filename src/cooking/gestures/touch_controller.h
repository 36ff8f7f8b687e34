#pragma once

#include "cooking/gestures/behaviours/touch_behaviour.h"
#include "core/observer/subject.h"
#include "input_ui/touch/touchable_component.h"

/// Hands a finger to the chosen gesture behaviour. Observers hear each phase before the behaviour acts on it, and then
/// whatever the behaviour has to tell.
class TouchController : public Subject, public ITouchable {
public:
    enum class eTouchBehaviour { Standard, Drag, Swipe, Flick, Crank, CrankFlick, DragLimited, CircleAnywhere };
    enum class eTouchBehaviourSuccessEvent { SUCCESS, FAIL };

    void Describe(Fields& fields) override;

    [[nodiscard]] eTouchBehaviour TouchBehaviourType() const { return m_TouchBehaviourType; }
    /// Swipe and Crank have no behaviour of their own: they keep the present one, or else only track the finger.
    void SetTouchBehaviourType(eTouchBehaviour type);
    /// From the controller's creation on.
    [[nodiscard]] TouchBehaviour& GetTouchBehaviour() const;
    [[nodiscard]] bool IsActive() const { return m_IsActive; }
    void SetIsActive(bool isActive);
    [[nodiscard]] bool IsDraggable() const { return m_IsDraggable; }
    [[nodiscard]] TouchHandler::Priority TouchPriority() const { return m_TouchPriority; }

    [[nodiscard]] float DeltaTime() const { return GetTouchBehaviour().DeltaTime(); }
    [[nodiscard]] Vector2 DeltaPosition() const { return GetTouchBehaviour().DeltaPosition(); }
    [[nodiscard]] Vector3 StartPosition() const { return GetTouchBehaviour().StartPosition(); }
    [[nodiscard]] Vector3 StartPositionWithOffset() const { return StartPosition() + DraggingOffset(); }
    [[nodiscard]] Vector3 EndPosition() const { return GetTouchBehaviour().EndPosition(); }
    [[nodiscard]] Vector3 LastTouchWorldPosition() const { return GetTouchBehaviour().LastTouchWorldPosition(); }
    [[nodiscard]] Vector3 DraggingOffset() const { return GetTouchBehaviour().DraggingOffset(); }
    [[nodiscard]] TouchBehaviour::eAxis LockAxis() const { return GetTouchBehaviour().LockAxis(); }
    void SetLockAxis(TouchBehaviour::eAxis axis) { GetTouchBehaviour().SetLockAxis(axis); }

    void InitBehaviour();
    virtual void Notify(eTouchBehaviourSuccessEvent event);
    void UnregisterTouchableComponent() { m_TouchableComponent = nullptr; }

    bool OnTouchBegan(const TouchEvent& event) override;
    void OnTouchMoved(const TouchEvent& event) override;
    void OnTouchEnded(const TouchEvent& event) override;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    virtual void InitValues();

private:
    [[nodiscard]] std::shared_ptr<TouchBehaviour> ChooseBehaviour();

    std::unique_ptr<TouchableComponent> m_TouchableComponent;
    eTouchBehaviour m_TouchBehaviourType = eTouchBehaviour::Standard;
    bool m_IsActive = true;
    TouchHandler::Priority m_TouchPriority = TouchHandler::Priority::Medium;
    bool m_SwallowTouches = true;
    bool m_IsDraggable = false;
    TouchBehaviour::eAxis m_LockAxis = TouchBehaviour::eAxis::X_AND_Y;
    /// Shared with the call in progress, because an observer may replace it on hearing from it.
    std::shared_ptr<TouchBehaviour> m_TouchBehaviour;
};
