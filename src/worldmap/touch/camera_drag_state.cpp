#include "worldmap/touch/camera_drag_state.h"

#include "engine/math/math.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"
#include "worldmap/camera/camera_manager.h"

#include <algorithm>
#include <utility>

using WorldMap::Touch::eStateId;

void CameraDragState::Describe(Fields& fields) {
    TouchState::Describe(fields);
    fields.Add("m_MomentumEnabled", m_MomentumEnabled);
    fields.Add("m_CameraDeceleration", m_CameraDeceleration);
    fields.Add("m_MaxMomentumVelocity", m_MaxMomentumVelocity);
}

void CameraDragState::OnBegin() {
    TouchState::OnBegin();
    TakeOverCamera();
    Reset();
    if (const auto finger = std::exchange(m_TakenOverFinger, std::nullopt)) {
        m_LastViewportPosition = finger->first;
        PanTo(finger->second);
    }
}

void CameraDragState::TakeOverFinger(Vector3 pressedAt, Vector3 fingerAt) {
    const Camera& camera = MapCamera();
    m_TakenOverFinger.emplace(camera.WorldToViewport(pressedAt), camera.WorldToViewport(fingerAt));
}

void CameraDragState::UpdateState() {
    if (!m_MomentumActive) {
        return;
    }
    if (m_CurrentVelocity <= 0.0f) {
        m_MomentumActive = false;
        FinishWith(eStateId::SELECTION_STATE);
        return;
    }
    MapCameraContext().m_WorldLookAtPosition += WithZ(m_CurrentDirection * m_CurrentVelocity, 0.0f);
    const float slowed = m_CurrentVelocity - m_CameraDeceleration * Time::Delta();
    m_CurrentVelocity = Math::Clamp(slowed, 0.0f, m_MaxMomentumVelocity);
}

void CameraDragState::OnTouchMove(const TouchEvent& touchEvent) {
    PanTo(ViewportPositionOf(touchEvent));
}

void CameraDragState::PanTo(Vector3 finger) {
    m_MomentumActive = false;
    CameraContext& camera = MapCameraContext();
    if (m_LastViewportPosition) {
        const Vector3 newCenter = CameraContext::VIEWPORT_CENTER + *m_LastViewportPosition - finger;
        camera.m_WorldLookAtPosition = MapCamera().ViewportToWorld(newCenter);
        camera.m_ViewportLookFromPosition = CameraContext::VIEWPORT_CENTER;
    }
    m_LastViewportPosition = finger;

    m_LastCameraPosition = std::exchange(m_CurrentCameraPosition, Vector2(camera.m_WorldLookAtPosition));
    const Vector2 step = m_CurrentCameraPosition - m_LastCameraPosition;
    // The glide's first frame goes on at the step's speed; only later frames are held to the ceiling. A step that a
    // long frame gathered counts for what a usual frame of it would have moved, or a one-frame drag on a slow machine
    // would fling the map as far again.
    const float frameShare = std::min(1.0f, GLIDE_REFERENCE_FRAME_SECONDS / std::max(Time::Delta(), 1e-6f));
    m_CurrentVelocity = glm::length(step) / (camera.ZoomRatio() + 1.0f) * frameShare;
    m_CurrentDirection = Math::Normalized(step);
}

void CameraDragState::OnTouchEnded(const TouchEvent& /*touchEvent*/) {
    if (m_MomentumEnabled && glm::distance(m_LastCameraPosition, m_CurrentCameraPosition) > SWIPE_THRESHOLD) {
        m_MomentumActive = true;
    } else {
        FinishWith(eStateId::SELECTION_STATE);
    }
}

void CameraDragState::OnStart() {
    TouchState::OnStart();
    MapCameraContext().m_OnZoomStart.Add(this, &CameraDragState::OnCameraZoom);
}

void CameraDragState::OnCameraZoom(float /*zoomRatio*/, float /*zoomSpeed*/) {
    // A glide outlives the finger that flung the map: stopped by a zoom, it would leave no touch to end the drag, and
    // the next one, even on a child, would only move the map.
    if (std::exchange(m_MomentumActive, false)) {
        FinishWith(eStateId::SELECTION_STATE);
    }
}

void CameraDragState::Reset() {
    m_LastViewportPosition.reset();
    m_CurrentCameraPosition = MapCameraContext().m_WorldLookAtPosition;
    m_MomentumActive = false;
    m_CurrentVelocity = 0.0f;
    m_CurrentDirection = {};
}
