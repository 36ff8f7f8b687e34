/*
 * Lets the child turn a dial to the asked time, and shows a dial running back. Touches only set a
 * target angle; OnUpdate turns the handle towards it at a limited speed, and a release reports
 * TIMER_SET only when the handle stands exactly on the angle computed by Init. The handle's angles
 * are kept as whole degrees from 0 down to -359, which is what lets them be compared for equality.
 * The separate visual takes no touches and follows a ratio given from outside.
 */
#include "steps_preparation/appliances/baking_conventionnal_timer.h"

#include "audio/audio_manager.h"
#include "cooking/gestures/gesture_geometry.h"
#include "core/pause/pause_manager.h"
#include "engine/physics/collider.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"
#include "flow/animation/hints/hint_animation.h"
#include "flow/presentation/sprites/orvik_sprite.h"

namespace {

constexpr float FULL_TURN = 360.0f;

// One full turn stands for the maximum duration: a quarter of it gives -90 degrees, and exactly
// the maximum wraps round to zero.
float DialAngle(float bakeDuration) {
    const float minutes = std::fmod(bakeDuration, BakingConventionnalTimerHandle::BAKE_OVEN_TIMER_MAX_DURATION);
    return -FULL_TURN * minutes / BakingConventionnalTimerHandle::BAKE_OVEN_TIMER_MAX_DURATION;
}

} // namespace

void BakingConventionnalTimerHandle::Describe(Fields& fields) {
    Subject::Describe(fields);
    fields.Add("m_TimerHandleAsset", m_TimerHandleAsset, Required);
    fields.Add("m_HintAnimation", m_HintAnimation);
    fields.Add("m_SFXCrank", m_SFXCrank);
}

// Maps any angle to a whole number of degrees above -360 and at most 0: 90 becomes -270, -450
// becomes -90 and 360 becomes 0.
float BakingConventionnalTimerHandle::GetStandardAngle(float angle) {
    const float remainder = std::fmod(std::nearbyint(angle), FULL_TURN);
    const float turned = remainder > 0.0f ? remainder - FULL_TURN : remainder;
    // Adding zero turns -0 into 0.
    return std::nearbyint(turned) + 0.0f;
}

float BakingConventionnalTimerHandle::GetDeltaAngle(float leftAngle, float rightAngle) {
    return GetStandardAngle(leftAngle) - GetStandardAngle(rightAngle);
}

// Tells whether the left angle is nearer to either end of the turn than to the right angle. With
// the right at -90, a left of -200 is 110 away from it and 160 from the full turn, so false; a
// left of -300 is 210 away and 60 from the full turn, so true.
bool BakingConventionnalTimerHandle::IsAngleCloserToLeft(float leftAngle, float rightAngle) {
    const float left = std::abs(leftAngle);
    const float distance = std::abs(std::abs(rightAngle) - left);
    return std::abs(FULL_TURN - left) < distance || std::abs(0.0f - left) < distance;
}

Vector3 BakingConventionnalTimerHandle::GetDirection(Vector3 worldPosition) const {
    const Vector3 center = m_TimerHandleAsset->Owner().GetTransform().Position();
    const Vector3 offset = worldPosition - center;
    const float length = glm::length(offset);
    // A point exactly on the centre has no direction; the zero vector avoids a division by zero.
    return length > 0.0f ? offset / length : Vector3{};
}

float BakingConventionnalTimerHandle::GetAngle(Vector3 worldPosition) const {
    const Vector3 direction = GetDirection(worldPosition);
    return glm::degrees(std::atan2(direction.y, direction.x));
}

float BakingConventionnalTimerHandle::HandleAngle() const {
    return GetStandardAngle(m_TimerHandleAsset->Owner().GetTransform().LocalAngle());
}

void BakingConventionnalTimerHandle::OnCreate() {
    Subject::OnCreate();
    m_TouchableComponent = std::make_unique<TouchableComponent>(*this, true);
    m_TouchableComponent->RegisterTouchComponent(TouchHandler::Priority::Medium);
    // The hint stays still until Init, when there is an angle to ask for.
    StopHint();
}

void BakingConventionnalTimerHandle::OnDestroy() {
    Subject::OnDestroy();
    m_TouchableComponent = nullptr;
    if (m_SFXCrank && !AudioManager::IsInstanceNull()) {
        AudioManager::Instance().RemoveLoopingSFX(std::string(CRANKING_SFX_TAG));
    }
}

void BakingConventionnalTimerHandle::Init(float bakeDuration) {
    m_BakeAngle = GetStandardAngle(DialAngle(bakeDuration));
    StartHint();
}

void BakingConventionnalTimerHandle::End() {
    // Sends the handle to the asked angle without a touch; OnUpdate does the turning, and no event
    // is sent from here.
    m_NewAngle = m_BakeAngle;
}

// The crank sounds only while the target changes: a call with the same whole degree as before
// stops it.
void BakingConventionnalTimerHandle::SetTarget(float angle) {
    if (angle != m_NewAngle) {
        StartCrankSound();
        m_NewAngle = angle;
    } else {
        StopCrankSound();
    }
}

bool BakingConventionnalTimerHandle::OnTouchBegan(const TouchEvent& event) {
    NotifyObservers(events::TIMER_TOUCHED);
    m_TouchBeginHandleAngle = HandleAngle();
    Vector3 point = GestureGeometry::WorldPoint(event);
    // Brought to the handle's depth, so that the offset from the centre lies in the plane of the
    // dial.
    point.z = m_TimerHandleAsset->Owner().GetTransform().Position().z;
    const Collider* collider = m_TimerHandleAsset->Owner().GetComponent<Collider>();
    if (collider && !collider->WorldRect().Contains(Vector2(point))) {
        return false;
    }
    m_IsTouching = true;
    StopHint();
    m_TouchBeginFingerAngle = GetStandardAngle(GetAngle(point) + HANDLE_ANGLE_ADJUSTMENT);
    SetTarget(m_TouchBeginFingerAngle);
    // The handle turns to point at the finger, so the turning that follows starts from there: from where it pointed
    // before, a finger that took hold away from it would send it back, and lead it by that much to the end.
    m_TouchBeginHandleAngle = m_TouchBeginFingerAngle;
    return true;
}

void BakingConventionnalTimerHandle::OnTouchMoved(const TouchEvent& event) {
    if (event.deltaTime <= 0.0f) {
        return;
    }
    const float fingerAngle = GetAngle(GestureGeometry::WorldPoint(event));
    // OnTouchBegan leaves both start angles equal, so they cancel out and the target is the
    // finger's angle plus the adjustment, just as at the first touch.
    SetTarget(
        GetStandardAngle(m_TouchBeginHandleAngle + (fingerAngle - m_TouchBeginFingerAngle) + HANDLE_ANGLE_ADJUSTMENT));
}

void BakingConventionnalTimerHandle::OnTouchEnded(const TouchEvent& event) {
    m_IsTouching = false;
    StartHint();
    // The target becomes the angle reached so far, so the handle stops on release instead of
    // catching up with the finger. This has to come before the comparison, which must judge where
    // the handle is and not where it was heading.
    m_NewAngle = HandleAngle();
    StopCrankSound();
    NotifyObservers(m_NewAngle == m_BakeAngle ? events::TIMER_SET : events::TIMER_RELEASED);
}

void BakingConventionnalTimerHandle::OnUpdate() {
    if (PauseManager::IsPaused()) {
        return;
    }
    float angle = HandleAngle();
    const float step = ROTATION_SPEED * Time::Delta();
    if (angle > m_NewAngle) {
        // The limit keeps a step from passing the target: from -80 towards -90 with a step of 15,
        // the handle lands on -90 and not on -95.
        angle = GetStandardAngle(std::max(angle - step, m_NewAngle));
    } else if (angle < m_NewAngle) {
        angle = GetStandardAngle(std::min(angle + step, m_NewAngle));
    }
    // Turned past the asked time, it stops there; pulled more than halfway on to a full turn, it goes back to zero.
    if (angle > -FULL_TURN && angle < m_BakeAngle) {
        // With the asked time at -90, a handle at -200 is put on -90, while one at -300 goes back
        // to 0.
        angle = IsAngleCloserToLeft(angle, m_BakeAngle) ? 0.0f : m_BakeAngle;
    }
    Transform& transform = m_TimerHandleAsset->Owner().GetTransform();
    // The current angle is compared in its rounded form, so the transform is written only when the
    // whole degree changes.
    if (GetStandardAngle(transform.LocalAngle()) != angle) {
        transform.SetLocalEulerAngles({0.0f, 0.0f, angle});
    }
}

void BakingConventionnalTimerHandle::StartCrankSound() {
    // The flag keeps further target changes from starting the loop again while it plays.
    if (m_SFXCrank && !m_IsPlayingCrankSFX) {
        m_IsPlayingCrankSFX = true;
        AudioManager::Instance().PlayLoopingSFX(std::string(CRANKING_SFX_TAG), m_SFXCrank, 1.0f, false);
    }
}

void BakingConventionnalTimerHandle::StopCrankSound() {
    if (m_IsPlayingCrankSFX && !AudioManager::IsInstanceNull()) {
        m_IsPlayingCrankSFX = false;
        AudioManager::Instance().StopLoopingSFX(std::string(CRANKING_SFX_TAG), false);
    }
}

void BakingConventionnalTimerHandle::StartHint() {
    if (m_HintAnimation) {
        m_HintAnimation->StartAnimation();
    }
}

void BakingConventionnalTimerHandle::StopHint() {
    if (m_HintAnimation) {
        m_HintAnimation->StopAnimation();
    }
}

void BakingConventionnalTimerVisual::Describe(Fields& fields) {
    Observer::Describe(fields);
    fields.Add("m_TimerHandle", m_TimerHandle, Required);
}

void BakingConventionnalTimerVisual::Init(float bakeDuration) {
    m_InitialAngle = DialAngle(bakeDuration);
    UpdateTimer(0.0f);
}

void BakingConventionnalTimerVisual::UpdateTimer(float ratio) {
    // Runs straight from the initial angle to zero: from -90, a ratio of 0.5 gives -45 and a ratio
    // of 1 gives 0.
    m_TimerHandle->Owner().GetTransform().SetLocalEulerAngles(
        {0.0f, 0.0f, m_InitialAngle + (0.0f - m_InitialAngle) * ratio});
}
