#include "worldmap/touch/pinch_zoom_state.h"

#include "engine/math/math.h"
#include "engine/scene/frame.h"
#include "input_ui/touch/touch_manager.h"
#include "worldmap/camera/camera_manager.h"

#include <algorithm>

void PinchZoomState::OnBegin() {
    TouchState::OnBegin();
    TakeOverCamera();
    const Vector3 midpoint = (ViewportPositionOf(m_FirstFinger) + ViewportPositionOf(m_SecondFinger)) * 0.5f;
    MapCameraContext().m_WorldLookAtPosition = MapCamera().ViewportToWorld(midpoint);
    MapCameraContext().m_ViewportLookFromPosition = midpoint;
    m_InitialDistance = FingerDistance();
}

void PinchZoomState::OnEnd() {
    TouchState::OnEnd();
    TouchManager::Instance().CancelAllTouches();
}

void PinchZoomState::OnTouchMove(const TouchEvent& touchEvent) {
    if (touchEvent.fingerId == m_FirstFinger.fingerId) {
        m_FirstFinger = touchEvent;
    } else if (touchEvent.fingerId == m_SecondFinger.fingerId) {
        m_SecondFinger = touchEvent;
    }
    const float distance = FingerDistance();
    const float spread = distance - std::exchange(m_InitialDistance, distance);
    // On a slow machine a whole pinch comes in a few moves, each a long frame: taken at its length, the frame would
    // multiply the zoom and throw the map fully in or out.
    const float frame = std::min(Time::Delta(), PINCH_REFERENCE_FRAME_SECONDS);
    CameraContext& camera = MapCameraContext();
    camera.SetCameraZoomRatio(Math::Clamp01(camera.ZoomRatio() - spread * frame * PINCH_ZOOM_SPEED), false);
}

void PinchZoomState::OnTouchEnded(const TouchEvent& touchEvent) {
    if (touchEvent.fingerId <= 1) {
        FinishWith(WorldMap::Touch::eStateId::SELECTION_STATE);
    }
}

float PinchZoomState::FingerDistance() const {
    return glm::distance(ViewportPositionOf(m_FirstFinger), ViewportPositionOf(m_SecondFinger));
}
