/*
 * Drags an object with one finger and scales or turns it with a second. The first finger arrives
 * through the TouchableComponent callbacks, while the second is taken from a FingerController
 * shared by all controllers of the app. The pool's holder admits one controller at a time, from an
 * accepted press until Reset. A pinch is measured against values saved by BeginPinch, so each
 * frame's result is computed afresh and does not build up errors.
 */
#include "input_ui/touch/transformable_controller.h"

#include "audio/audio_manager.h"
#include "core/display/i_camera_registry.h"
#include "core/extensions/transform_extensions.h"
#include "engine/base/per_app.h"
#include "engine/math/math.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "input_ui/touch/finger_controller.h"

namespace {

/// Fingers nearer to each other than this give no distance to scale from.
constexpr float SHORTEST_SPAN = 0.001f;

// While holder is set, every other controller refuses new touches.
struct SharedPool {
    Ref<FingerController> m_FingerController;
    Ref<TransformableController> holder;
};

SharedPool& Pool() {
    return PerApp<SharedPool>::Get();
}

// The result jumps between 180 and -180 degrees across the negative x axis, so two angles must be
// compared with DeltaAngle and not by plain subtraction.
float AngleOf(Vector2 span) {
    return std::atan2(span.y, span.x) * Math::RAD_TO_DEG;
}

void PlaySound(const AudioClipPtr& clip) {
    if (clip) {
        AudioManager::Instance().PlaySFX(clip);
    }
}

} // namespace

void TransformableController::Describe(Fields& fields) {
    Subject::Describe(fields);
    fields.Add("m_MinScaleRatio", m_MinScaleRatio);
    fields.Add("m_MaxScaleRatio", m_MaxScaleRatio);
    fields.Add("m_TouchPriority", m_TouchPriority);
    fields.Add("m_SwallowsTouches", m_SwallowsTouches);
    fields.Add("m_HandleMultipleTouch", m_HandleMultipleTouch);
    fields.Add("m_Type", m_Type);
    fields.Add("m_IsEnabled", m_IsEnabled);
    fields.Add("m_DraggableObject", m_DraggableObject);
    fields.Add("m_SFXTouchBegin", m_SFXTouchBegin);
    fields.Add("m_SFXTouchEnd", m_SFXTouchEnd);
    fields.Add("m_UseLocalScaleAtStart", m_UseLocalScaleAtStart);
    fields.Add("m_UseLossyScale", m_UseLossyScale);
    fields.Add("m_StartingLocalScale", m_StartingLocalScale);
}

void TransformableController::OnCreate() {
    // This scale is what a ratio of 1 stands for. With the flag off, the value already in the
    // field is kept.
    if (m_UseLocalScaleAtStart) {
        m_StartingLocalScale = m_UseLossyScale ? GetTransform().WorldScale() : GetTransform().LocalScale();
    }
}

void TransformableController::OnStart() {
    // The swallow flag passed here is provisional; UpdateTouchHandlerProperties puts
    // m_SwallowsTouches on the handler straight afterwards.
    m_TouchComponent = std::make_unique<TouchableComponent>(*this, true);
    UpdateTouchHandlerProperties();
    m_Camera = ICameraRegistry::Instance().MainCamera();
    CreatePoolIfMissing();
}

void TransformableController::OnDestroy() {
    Subject::OnDestroy();
    if (Pool().holder == this) {
        Reset();
    }
    m_TouchComponent = nullptr;
}

void TransformableController::CreatePoolIfMissing() const {
    if (!Pool().m_FingerController) {
        Pool() = {SceneObject::Create("FingerController", Owner().Parent()).AddComponent<FingerController>(), nullptr};
    }
}

// Before OnStart there is no component and nothing happens, as OnStart applies the fields itself.
// Afterwards the handler is registered again so that a new priority counts.
void TransformableController::UpdateTouchHandlerProperties() {
    if (!m_TouchComponent) {
        return;
    }
    m_TouchComponent->UnregisterTouchComponent();
    m_TouchComponent->RegisterTouchComponent(m_TouchPriority);
    m_TouchComponent->getTouchHandler().m_swallowsTouches = m_SwallowsTouches;
    m_TouchComponent->getTouchHandler().m_HandleMultipleTouch = m_HandleMultipleTouch;
}

void TransformableController::ClearTouches() {
    if (m_TouchComponent) {
        m_TouchComponent->getTouchHandler().ForgetTouches();
    }
    Reset();
}

void TransformableController::Reset() {
    ReleaseSecondFinger();
    m_FirstFinger = nullptr;
    // Only the holder may free the pool, or resetting an idle controller would let a third one in
    // during another's touch.
    if (Pool().holder == this) {
        Pool().holder = nullptr;
    }
}

bool TransformableController::OnTouchBegan(const TouchEvent& event) {
    // Further presses are refused while a first finger is held; the second finger is fetched from
    // the pool by CheckForSecondFinger instead.
    if (m_FirstFinger || !m_IsEnabled || (Pool().holder && Pool().holder != this)) {
        return false;
    }
    // The shared controller sits under the parent of whichever object created it and may have gone
    // since OnStart. Creating the pool clears holder, so the claim has to come after it.
    CreatePoolIfMissing();
    Pool().holder = this;
    m_CurrentTouchedPosition = m_Camera->ScreenToWorld(event.position);
    m_Offset = WithZ(GetTransform().Position() - m_CurrentTouchedPosition, 0.0f);

    Pool().m_FingerController->UpdateFingers();
    m_FirstFinger = Pool().m_FingerController->GetFinger(event.fingerId);
    if (m_FirstFinger) {
        m_FirstFinger->InitPosition();
        CheckForSecondFinger();
    }

    const bool isAccepted = !m_DraggableObject || m_DraggableObject->OnTouchBegan(event);
    // The draggable object can veto the touch, and Reset then gives back the pool and any second
    // finger.
    if (!isAccepted) {
        Reset();
    }
    PlaySound(m_SFXTouchBegin);
    NotifyObservers(TouchStates::TouchStart);
    return isAccepted;
}

void TransformableController::OnTouchMoved(const TouchEvent& event) {
    if (!m_IsEnabled) {
        return;
    }
    if (IsDraggable()) {
        Drag(event);
    }
    if (m_DraggableObject) {
        m_DraggableObject->OnTouchMoved(event);
    }
    NotifyObservers(TouchStates::TouchMove);
}

void TransformableController::Drag(const TouchEvent& event) {
    const float depth = GetTransform().Position().z;
    // Without a pooled finger the event's own position is used. Either way the object keeps its
    // depth, since m_Offset has a z of 0.
    if (m_FirstFinger) {
        m_FirstFinger->CatchUp();
        m_CurrentTouchedPosition = WithZ(m_FirstFinger->Position(), depth);
    } else {
        m_CurrentTouchedPosition = m_Camera->ScreenToWorld(event.position);
    }
    GetTransform().SetPosition(WithZ(m_CurrentTouchedPosition, depth) + m_Offset);
}

void TransformableController::OnTouchEnded(const TouchEvent& event) {
    m_CurrentTouchedPosition = m_Camera->ScreenToWorld(event.position);
    PlaySound(m_SFXTouchEnd);
    // Done before the callbacks, so the draggable object and the observers find the pool already
    // free.
    Reset();
    if (m_DraggableObject) {
        m_DraggableObject->OnTouchEnded(event);
    }
    NotifyObservers(TouchStates::TouchEnd);
}

void TransformableController::OnUpdate() {
    if (!m_FirstFinger || !m_IsEnabled) {
        return;
    }
    // Both fingers are brought up to date every frame, because no move event reaches this object
    // when only the second finger moves.
    m_FirstFinger->CatchUp();
    CheckForSecondFinger();
    if (IsTransformable() && m_SecondFinger) {
        m_SecondFinger->CatchUp();
        Pinch();
    }
}

void TransformableController::CheckForSecondFinger() {
    if (!Pool().m_FingerController || !Pool().m_FingerController->FingerIsAvailable()) {
        return;
    }
    if (m_SecondFinger) {
        // The finger that is replaced must not end its successor's pinch.
        m_SecondFinger->SetOnFingerEnded({});
    }
    m_SecondFinger = Pool().m_FingerController->GetAvailableFinger();
    // When the second finger lifts, only the pinch ends; dragging with the first goes on.
    m_SecondFinger->SetOnFingerEnded({this, &TransformableController::ReleaseSecondFinger});
    m_SecondFinger->InitPosition();
    BeginPinch();
}

void TransformableController::ReleaseSecondFinger() {
    if (m_SecondFinger && Pool().m_FingerController) {
        Pool().m_FingerController->SetFingerAvailable(m_SecondFinger);
    }
    m_SecondFinger = nullptr;
}

// Both fingers must be set.
Vector2 TransformableController::FingerSpan() const {
    return m_SecondFinger->Position() - m_FirstFinger->Position();
}

void TransformableController::BeginPinch() {
    m_InitialDistance = glm::length(FingerSpan());
    // Starting from the current ratio lets a new pinch carry on from the last one without a jump
    // in size.
    m_InitialScaleRatio = m_CurrentScaleRatio;
    m_InitialTheta = AngleOf(FingerSpan());
    m_OnSecondFingerRotation = GetTransform().LocalAngle();
}

void TransformableController::Pinch() {
    // Also keeps the division below away from zero: the start values are taken again each frame
    // until the fingers are far enough apart.
    if (m_InitialDistance < SHORTEST_SPAN) {
        // The pinch starts once the fingers have parted.
        BeginPinch();
        return;
    }
    // Fingers that start 2 units apart at ratio 1.5 and part to 3 give 3 / 2 * 1.5 = 2.25, before
    // clamping.
    SetClampedScaleRatio(glm::length(FingerSpan()) / m_InitialDistance * m_InitialScaleRatio);
    if (IsScalable()) {
        SetTransformableScale();
    }
    if (IsRotatable() && (m_FirstFinger->IsMoving(false) || m_SecondFinger->IsMoving(false))) {
        Vector3 angles = GetTransform().LocalEulerAngles();
        // An object that began at 30 degrees, with the span turned from 10 to 55, ends at 75. The
        // x and y angles are left alone.
        angles.z = m_OnSecondFingerRotation + Math::DeltaAngle(m_InitialTheta, AngleOf(FingerSpan()));
        GetTransform().SetLocalEulerAngles(angles);
    }
}

// The next pinch starts from the clamped value, so stretching past a limit is not carried over.
// With a maximum of 3, a ratio of 4.5 continues as 3.
void TransformableController::SetClampedScaleRatio(float unclampedRatio) {
    m_UnclampedScaleRatio = unclampedRatio;
    m_CurrentScaleRatio = Math::Clamp(unclampedRatio, m_MinScaleRatio, m_MaxScaleRatio);
}

void TransformableController::SetTransformableScale() {
    // Multiplies the starting scale, not the present one, so repeated calls do not compound.
    const Vector3 scale = m_StartingLocalScale * m_CurrentScaleRatio;
    if (m_UseLossyScale) {
        TransformExtensions::SetLossyScale(GetTransform(), scale);
    } else {
        GetTransform().SetLocalScale(scale);
    }
}

// Does not restart a pinch in progress, whose next step works from its own starting ratio again.
void TransformableController::SetTransformableScale(float unclampedRatio) {
    SetClampedScaleRatio(unclampedRatio);
    SetTransformableScale();
}
