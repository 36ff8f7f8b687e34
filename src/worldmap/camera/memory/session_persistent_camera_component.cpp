/*
 * Turns a booth's configured list of framings into entries in the session's camera memory, using
 * each key's enum name as the string to store it under.
 */
#include "worldmap/camera/memory/session_persistent_camera_component.h"

#include "engine/scene/fields.h"

void SessionPersistentCameraComponent::sCameraInfo::Describe(Fields& fields) {
    fields.Add("m_Key", m_Key);
    fields.Add("m_CameraPosition", m_CameraPosition);
    fields.Add("m_UseDefaultPosition", m_UseDefaultPosition);
    fields.Add("m_ZoomRatio", m_ZoomRatio);
    fields.Add("m_UseDefaultZoom", m_UseDefaultZoom);
}

void SessionPersistentCameraComponent::Describe(Fields& fields) {
    EntityComponent::Describe(fields);
    fields.Add("m_CameraInfo", m_CameraInfo);
}

void SessionPersistentCameraComponent::Save() {
    for (const sCameraInfo& info : m_CameraInfo) {
        // An entry without a marker uses the camera's present position, even if the default flag
        // is off.
        const bool usesMarker = info.m_CameraPosition && !info.m_UseDefaultPosition;
        const Vector3 position =
            usesMarker ? info.m_CameraPosition->Position() : SessionPersistentCamera::GetCurrentPosition();
        const float zoomRatio =
            info.m_UseDefaultZoom ? SessionPersistentCamera::GetCurrentZoomLevel() : info.m_ZoomRatio;
        // Both parts are always filled in, so the framing saved when the map was left is not
        // needed for these keys. If a key is listed twice, the last entry wins.
        SessionPersistentCamera::SetCustomValues(EnumName(info.m_Key), position, zoomRatio);
    }
}
