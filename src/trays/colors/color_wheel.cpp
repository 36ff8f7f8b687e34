/*
 * Turns a ring by the angle a finger sweeps around its centre, lets it run down after release, and
 * then eases it to the chosen swatch. The touch handlers record just an angle, a momentum and a
 * touch status; OnUpdate does the turning, so a paused game or an empty wheel stands still under
 * the finger. In each active frame the swatch nearest the mark is chosen first, then the released
 * ring is slowed or snapped, then the angle is applied. OnStart must run before a snap, because it
 * works out the step between swatches and the angle of the mark.
 */
#include "trays/colors/color_wheel.h"

#include "audio/audio_manager.h"
#include "core/interpolation/interpolation_animation.h"
#include "core/pause/pause_manager.h"
#include "engine/animation/tween.h"
#include "engine/platform/random.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"
#include "flow/presentation/cameras/camera_manager.h"
#include "trays/colors/color_scroll_data_item.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

Vector2 Flat(Vector3 vector) {
    return {vector.x, vector.y};
}

/// In degrees, from 0 to 180; 0 when either has no length.
template <class V>
float UnsignedAngle(V from, V to) {
    const float lengths = glm::length(from) * glm::length(to);
    // Rounding can push the cosine slightly past 1 or -1, where acos gives NaN; the clamp prevents
    // that.
    return lengths > 0.0f ? glm::degrees(std::acos(std::clamp(glm::dot(from, to) / lengths, -1.0f, 1.0f))) : 0.0f;
}

} // namespace

void ColorWheel::Describe(Fields& fields) {
    TouchableObject::Describe(fields);
    fields.Add("m_Colors", m_Colors);
    fields.Add("m_ColorRotationAnchor", m_ColorRotationAnchor, Required);
    fields.Add("m_SelectionAnchor", m_SelectionAnchor, Required);
    fields.Add("m_ColorChangedSFX", m_ColorChangedSFX);
}

void ColorWheel::OnStart() {
    TouchableObject::OnStart();
    // Degrees between neighbours: 8 swatches give 45. An empty wheel gets 0 instead of a division
    // by zero.
    m_ColorRotationValue = m_Colors.empty() ? 0.0f : FULL_CIRCLE_DEGREES / static_cast<float>(m_Colors.size());
    const Vector3 towardsMark = m_SelectionAnchor->Position() - m_ColorRotationAnchor->Position();
    // Measured from straight up and cut to whole degrees: a mark directly above the centre gives
    // 0, and 45.7 becomes 45.
    m_SelectionAngle = static_cast<int>(UnsignedAngle(towardsMark, Vector3(0, 1, 0)));
    SetSelectedIndex(0);
}

void ColorWheel::SetSelectedIndex(int index) {
    m_SelectedIndex = index;
    // The index is stored even if it is out of range or its swatch is gone; observers are then not
    // told.
    if (ColorScrollDataItem* swatch = CurrentSelectedItem()) {
        NotifyObservers(swatch);
    }
}

ColorScrollDataItem* ColorWheel::CurrentSelectedItem() const {
    return m_SelectedIndex >= 0 && m_SelectedIndex < std::ssize(m_Colors) ? m_Colors[m_SelectedIndex].Get() : nullptr;
}

Vector3 ColorWheel::FingerWorldPoint(const TouchEvent& touch) const {
    const Camera* camera = CameraManager::Instance().MainCamera();
    return camera != nullptr ? camera->ScreenToWorld(touch.position) : Vector3(touch.position, 0.0f);
}

void ColorWheel::StopSnap() {
    if (m_SnapAnimation) {
        m_SnapAnimation->StopAnimation();
    }
    m_SnapAnimation = nullptr;
}

bool ColorWheel::OnTouchBegan(const TouchEvent& touch) {
    m_LastPoint = FingerWorldPoint(touch);
    m_Momentum = 0.0f;
    m_TouchStatus = eTouchStatus::TouchBegan;
    m_RotationAngle = 0.0f;
    // A snap still running would pull the ring against the finger.
    StopSnap();
    return TouchableObject::OnTouchBegan(touch);
}

void ColorWheel::OnTouchMoved(const TouchEvent& touch) {
    TouchableObject::OnTouchMoved(touch);
    const Vector3 finger = LastTouchWorldPosition();
    // Both vectors run from the finger to the centre. Reversing both changes neither the angle
    // between them nor the sign of the cross product.
    const Vector2 from = Flat(m_ColorRotationAnchor->Position() - m_LastPoint);
    const Vector2 to = Flat(m_ColorRotationAnchor->Position() - finger);
    // From (1, 0) to (0, 1) the cross product is 1, so the turn is counterclockwise and the angle
    // is +90; a clockwise sweep is stored as negative.
    const float cross = from.x * to.y - from.y * to.x;
    m_RotationDirection = cross > 0.0f ? eDirection::CounterClockwise : eDirection::Clockwise;
    const float swept = UnsignedAngle(from, to);
    m_RotationAngle = m_RotationDirection == eDirection::Clockwise ? -swept : swept;
    // A last move of 10 world units leaves a momentum of 3. One of 3 units leaves 0.9, which is
    // below the activation threshold, so the ring snaps at once on release.
    m_Momentum =
        std::clamp(MOMENTUM_DAMPENING_RATIO * glm::length(Flat(finger - m_LastPoint)), 0.0f, MAX_MOMENTUM_SPEED);
    m_LastPoint = finger;
    m_TouchStatus = eTouchStatus::TouchMoved;
    m_HasSweptSinceLastFrame = true;
}

void ColorWheel::OnTouchEnded(const TouchEvent& touch) {
    m_TouchStatus = eTouchStatus::TouchEnded;
    TouchableObject::OnTouchEnded(touch);
}

void ColorWheel::OnUpdate() {
    if (PauseManager::IsPaused() || m_Colors.empty()) {
        return;
    }
    // Acting on a change alone keeps observers and the sound from being triggered again in each
    // frame.
    if (const int nearest = NearestToSelection(); nearest != m_SelectedIndex) {
        SetSelectedIndex(nearest);
        if (!m_ColorChangedSFX.empty()) {
            AudioManager::Instance().PlaySFX(Random::Pick(m_ColorChangedSFX));
        }
    }
    if (m_TouchStatus == eTouchStatus::TouchEnded) {
        Decay();
    } else if (m_TouchStatus == eTouchStatus::TouchMoved && !m_HasSweptSinceLastFrame) {
        // A resting finger sends no move: the ring waits under it instead of running on.
        m_RotationAngle = 0.0f;
    }
    m_HasSweptSinceLastFrame = false;
    if (m_RotationAngle != 0.0f) {
        m_ColorRotationAnchor->Rotate(ROTATION_AXIS * m_RotationAngle);
    }
}

void ColorWheel::Decay() {
    if (m_Momentum > MOMENTUM_ACTIVATION_THRESHOLD) {
        // The floor equals the threshold, so the next call fails the test above and snaps. A
        // momentum of 3 losing 5 a second gets there after 0.4 seconds.
        m_Momentum = std::max(m_Momentum - MOMENTUM_DRAG_SPEED * Time::Delta(), MOMENTUM_ACTIVATION_THRESHOLD);
        m_RotationAngle = m_RotationDirection == eDirection::Clockwise ? -m_Momentum : m_Momentum;
        return;
    }
    SnapToPosition();
}

int ColorWheel::NearestToSelection() const {
    // Starting from the current index keeps the choice when no swatch is left to measure. On equal
    // distances the lower index wins.
    int nearest = m_SelectedIndex;
    float nearestDistance = std::numeric_limits<float>::max();
    for (int index = 0; index < std::ssize(m_Colors); ++index) {
        if (!m_Colors[index]) {
            continue;
        }
        const float distance = glm::distance(m_Colors[index]->GetTransform().Position(), m_SelectionAnchor->Position());
        if (distance < nearestDistance) {
            nearest = index;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void ColorWheel::SnapToPosition() {
    // Leaving TouchEnded stops OnUpdate from calling Decay again, which would restart the snap in
    // each frame.
    m_TouchStatus = eTouchStatus::TouchCancel;
    // OnUpdate applies the angle right after Decay returns, so a leftover value would turn the
    // ring during the snap.
    m_RotationAngle = 0.0f;
    StopSnap();
    const Transform& ring = *m_ColorRotationAnchor;
    Vector3 target = ring.LocalEulerAngles();
    // An absolute angle that relies on the swatches being evenly spaced in list order: with 8
    // swatches, index 3 and a mark at 0 degrees it is 135.
    target.z = m_ColorRotationValue * static_cast<float>(m_SelectedIndex) + static_cast<float>(m_SelectionAngle);
    InterpolationAnimation& snap = InterpolationAnimation::InterpolateObject(
        m_ColorRotationAnchor->Owner(), ring.LocalPosition(), target, ring.LocalScale(), SNAPPING_SPEED,
        InterpolationAnimation::Quad, {}, true);
    snap.StartAnimation();
    // Kept so that the next touch or snap can stop it.
    m_SnapAnimation = &snap;
}

void ColorWheel::AutoScrollWheel() {
    // An empty wheel returns before the flag is set, so it does not use up its one spin.
    if (m_HasAutoScrolled || m_Colors.empty()) {
        return;
    }
    const int offset = Random::Range(0, static_cast<int>(m_Colors.size()));
    // Two full turns plus a whole number of steps: with 8 swatches and an offset of 3, -720 - 135
    // = -855 degrees.
    const float turn = AUTO_SCROLL_DEGREES - m_ColorRotationValue * static_cast<float>(offset);
    Tween::RotateBy(*m_ColorRotationAnchor, {0.0f, 0.0f, turn}, AUTO_SCROLL_TIME);
    m_HasAutoScrolled = true;
}

void ColorWheel::RotateWheel(float angle, bool clockwise) {
    m_ColorRotationAnchor->Rotate(ROTATION_AXIS * (clockwise ? angle : -angle));
}
