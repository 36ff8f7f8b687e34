#pragma once

#include "core/observer/subject.h"
#include "engine/audio/audio_clip.h"
#include "input_ui/touch/touchable_component.h"

class Camera;
class FingerComponent;

/// One finger drags its object; a second, anywhere on the screen, scales and turns it. Only one such object is held at
/// a time. Observers are told each phase as a TouchStates.
class TransformableController : public Subject, public ITouchable {
public:
    enum class TransformType { Draggable, Rotatable, Scalable, All, None };
    enum class TouchStates { TouchStart, TouchMove, TouchEnd, TouchFail };

    void Describe(Fields& fields) override;

    [[nodiscard]] virtual bool IsRotatable() const { return Allows(TransformType::Rotatable); }
    [[nodiscard]] virtual bool IsScalable() const { return Allows(TransformType::Scalable); }
    [[nodiscard]] virtual bool IsDraggable() const { return Allows(TransformType::Draggable); }
    [[nodiscard]] virtual bool IsTransformable() const { return m_Type != TransformType::None; }

    bool OnTouchBegan(const TouchEvent& event) override;
    void OnTouchMoved(const TouchEvent& event) override;
    void OnTouchEnded(const TouchEvent& event) override;

    /// Null before its first frame.
    [[nodiscard]] TouchableComponent* TouchComponent() const { return m_TouchComponent.get(); }
    /// Applies changes to the priority, swallowing and multi-touch fields; a finger that it holds is kept.
    void UpdateTouchHandlerProperties();
    /// As Reset, and the touch in progress no longer reaches it.
    void ClearTouches();
    /// Lets go of its fingers, so that another object can be held.
    void Reset();
    [[nodiscard]] bool IsUsingTwoFingers() const { return static_cast<bool>(m_SecondFinger); }
    [[nodiscard]] bool IsTryingToScale() const { return m_FirstFinger && m_SecondFinger; }
    [[nodiscard]] Vector3 CurrentTouchedPosition() const { return m_CurrentTouchedPosition; }

    [[nodiscard]] float UnclampedScaleRatio() const { return m_UnclampedScaleRatio; }
    [[nodiscard]] float CurrentScaleRatio() const { return m_CurrentScaleRatio; }
    /// Neither clamps nor applies it.
    void SetCurrentScaleRatio(float ratio) { m_CurrentScaleRatio = ratio; }
    void SetClampedScaleRatio(float unclampedRatio);
    void SetTransformableScale();
    void SetTransformableScale(float unclampedRatio);

    float m_MinScaleRatio = 0.5f;
    float m_MaxScaleRatio = 2.0f;
    TouchHandler::Priority m_TouchPriority = TouchHandler::Priority::Medium;
    bool m_SwallowsTouches = true;
    bool m_HandleMultipleTouch = true;
    TransformType m_Type = TransformType::All;
    bool m_IsEnabled = true;
    /// Hears every phase, and may refuse the beginning.
    Ref<ITouchable> m_DraggableObject;
    AudioClipPtr m_SFXTouchBegin;
    AudioClipPtr m_SFXTouchEnd;
    bool m_UseLocalScaleAtStart = true;
    bool m_UseLossyScale = false;
    Vector3 m_StartingLocalScale{1.0f};

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    Vector3 m_Offset;
    Ref<Camera> m_Camera;

private:
    [[nodiscard]] bool Allows(TransformType type) const { return m_Type == type || m_Type == TransformType::All; }
    [[nodiscard]] Vector2 FingerSpan() const;
    void CreatePoolIfMissing() const;
    void Drag(const TouchEvent& event);
    void CheckForSecondFinger();
    void BeginPinch();
    void Pinch();
    void ReleaseSecondFinger();

    Vector3 m_CurrentTouchedPosition;
    float m_UnclampedScaleRatio = 1.0f;
    float m_CurrentScaleRatio = 1.0f;
    std::unique_ptr<TouchableComponent> m_TouchComponent;
    Ref<FingerComponent> m_FirstFinger;
    Ref<FingerComponent> m_SecondFinger;
    float m_InitialDistance = 0.0f;
    float m_InitialScaleRatio = 1.0f;
    float m_InitialTheta = 0.0f;
    float m_OnSecondFingerRotation = 0.0f;
};
