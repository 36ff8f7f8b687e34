/*
 * Derives an overlay's local position and scale from the camera context's zoom ratio on every
 * update. Targets are computed from the values captured at the start, and are either applied at
 * once or approached at a constant speed.
 */
#include "worldmap/camera/scale_to_camera_zoom.h"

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
    // Kept as the fixed base for the targets; working from the current values would add the change
    // again every frame.
    m_InitialLocalScale = GetTransform().LocalScale();
    m_InitialLocalPosition = GetTransform().LocalPosition();
}

void ScaleToCameraZoom::OnUpdate() {
    // Looked up until it is found, because the camera manager may not exist yet on the first
    // updates.
    if (!m_CameraContext) {
        if (const auto mapCamera = WorldMap::Camera::CameraManager::Instance()) {
            m_CameraContext = mapCamera->Context();
        }
    }
    if (!m_CameraContext) {
        return;
    }
    if (m_ProgressiveChanges) {
        UpdatePositionProgressively();
        UpdateScaleProgressively();
    } else {
        UpdatePosition();
        UpdateScale();
    }
}

void ScaleToCameraZoom::UpdatePositionProgressively() {
    Transform& transform = GetTransform();
    // The speed is constant, so a shift of 3 units takes 3 seconds however fast the camera zooms.
    transform.SetLocalPosition(Math::MoveTowards(transform.LocalPosition(), TargetPosition(), SPEED * Time::Delta()));
}

void ScaleToCameraZoom::UpdateScaleProgressively() {
    Transform& transform = GetTransform();
    transform.SetLocalScale(Math::MoveTowards(transform.LocalScale(), TargetScale(), SPEED * Time::Delta()));
}

void ScaleToCameraZoom::UpdatePosition() {
    GetTransform().SetLocalPosition(TargetPosition());
}

void ScaleToCameraZoom::UpdateScale() {
    GetTransform().SetLocalScale(TargetScale());
}

float ScaleToCameraZoom::Zoom() const {
    // This is the ratio the camera is heading for, so without progressive changes the overlay
    // jumps as soon as a zoom starts.
    return m_CameraContext->ZoomRatio() * m_Multiplier;
}

Vector3 ScaleToCameraZoom::TargetPosition() const {
    return m_InitialLocalPosition + m_OffsetWhenFullZoomOut * Zoom();
}

Vector3 ScaleToCameraZoom::TargetScale() const {
    // At ratio 1 a multiplier of 0.5 makes x and y 1.5 times their initial size; z keeps its
    // initial value.
    return WithZ(m_InitialLocalScale * (1.0f + Zoom()), m_InitialLocalScale.z);
}
