/*
 * Derives an object's local scale and position each frame from the map camera's zoom ratio.
 * Targets are computed from the values stored at start, not the current ones, so nothing
 * accumulates. Without a map camera the object stays as it is.
 */
#include "flow/presentation/cameras/scale_to_camera_zoom.h"

#include "engine/math/math.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"
#include "worldmap/camera/camera_manager.h"

void ScaleToCameraZoom::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_ProgressiveChanges", m_ProgressiveChanges);
    fields.Add("m_Multiplier", m_Multiplier);
    fields.Add("m_OffsetWhenFullZoomOut", m_OffsetWhenFullZoomOut);
}

void ScaleToCameraZoom::OnStart() {
    m_InitialLocalScale = GetTransform().LocalScale();
    m_InitialLocalPosition = GetTransform().LocalPosition();
}

void ScaleToCameraZoom::OnUpdate() {
    const auto mapCamera = WorldMap::Camera::CameraManager::Instance();
    if (!mapCamera) {
        return;
    }
    const float zoom = mapCamera->Context().ZoomRatio() * m_Multiplier;
    const Vector3 position = m_InitialLocalPosition + m_OffsetWhenFullZoomOut * zoom;
    // A zoom of 0.5 gives 1.5 times the initial width and height; depth keeps its initial scale.
    const Vector3 scale = WithZ(m_InitialLocalScale * (1.0f + zoom), m_InitialLocalScale.z);
    Transform& transform = GetTransform();
    transform.SetLocalPosition(Approach(transform.LocalPosition(), position));
    transform.SetLocalScale(Approach(transform.LocalScale(), scale));
}

Vector3 ScaleToCameraZoom::Approach(Vector3 current, Vector3 target) const {
    // Limits the step by frame time, for scale and position alike.
    return m_ProgressiveChanges ? Math::MoveTowards(current, target, SPEED * Time::Delta()) : target;
}
