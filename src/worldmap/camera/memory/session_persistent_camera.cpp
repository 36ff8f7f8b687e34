/*
 * Stores camera framings by key in memory shared across the app, so that they outlive the map's
 * own objects. Framings and a current key are set first, and UpdateCamera() later consumes them.
 * The position and zoom recorded when this component is destroyed remain as a fallback for
 * whatever the key did not supply.
 */
#include "worldmap/camera/memory/session_persistent_camera.h"

#include "engine/base/per_app.h"
#include "worldmap/camera/states/snap_to_position_state.h"

using MapCameraManager = WorldMap::Camera::CameraManager;

bool SessionPersistentCamera::IsHandlingCamera() {
    return PerApp<Memory>::Get().whenLeft.position.has_value();
}

void SessionPersistentCamera::SetCurrentKey(std::string key) {
    PerApp<Memory>::Get().currentKey = std::move(key);
}

const std::string& SessionPersistentCamera::CurrentKey() {
    return PerApp<Memory>::Get().currentKey;
}

void SessionPersistentCamera::SetCustomPosition(const std::string& key, Vector3 position) {
    // Creates the entry if needed and leaves its zoom alone, whereas SetCustomValues() overwrites
    // both parts.
    PerApp<Memory>::Get().framings[key].position = position;
}

void SessionPersistentCamera::SetCustomZoom(const std::string& key, float zoomRatio) {
    PerApp<Memory>::Get().framings[key].zoomRatio = zoomRatio;
}

void SessionPersistentCamera::SetCustomValues(const std::string& key, Vector3 position, float zoomRatio) {
    PerApp<Memory>::Get().framings[key] = {position, zoomRatio};
}

Vector3 SessionPersistentCamera::GetCurrentPosition() {
    return MapCameraManager::Instance()->Camera().GetTransform().Position();
}

float SessionPersistentCamera::GetCurrentZoomLevel() {
    const MapCameraManager& manager = *MapCameraManager::Instance();
    // Measured from the camera's actual size, so in the middle of an easing this is the zoom
    // reached so far, not the aim.
    return manager.Context().OrthographicSizeToZoomRatio(manager.Camera().OrthographicSize());
}

void SessionPersistentCamera::UpdateCamera() {
    const Framing stored = TakeFraming();
    const Framing& whenLeft = PerApp<Memory>::Get().whenLeft;
    // Each part falls back separately: a framing with only a position takes its zoom from when the
    // map was left.
    Apply({stored.position ? stored.position : whenLeft.position,
           stored.zoomRatio ? stored.zoomRatio : whenLeft.zoomRatio});
}

void SessionPersistentCamera::OnDestroy() {
    // If the manager is already gone there is no camera to read, and the previous record stays.
    if (!MapCameraManager::IsInstanceNull()) {
        PerApp<Memory>::Get().whenLeft = {GetCurrentPosition(), GetCurrentZoomLevel()};
    }
}

SessionPersistentCamera::Framing SessionPersistentCamera::TakeFraming() {
    Memory& memory = PerApp<Memory>::Get();
    // This must be a copy, since the map that holds the framing is cleared next. A key with
    // nothing stored gives an empty framing.
    const Framing framing = memory.currentKey.empty() ? Framing() : memory.framings[memory.currentKey];
    memory.framings.clear();
    memory.currentKey.clear();
    return framing;
}

void SessionPersistentCamera::Apply(const Framing& framing) {
    if (framing.position) {
        MoveCameraToPosition(*framing.position);
    }
    if (framing.zoomRatio) {
        MapCameraManager::Instance()->Context().SetCameraZoomRatio(*framing.zoomRatio, true);
    }
}

void SessionPersistentCamera::MoveCameraToPosition(Vector3 worldPosition) {
    constexpr auto SNAP = WorldMap::Camera::eStateId::SNAPTOPOSITION_STATE;
    CameraContext& context = MapCameraManager::Instance()->Context();
    // The target is set first so that the snap state already has it when it becomes current.
    context.StateAs<SnapToPositionState>(SNAP).SetTargetPosition(worldPosition);
    context.SetCurrentState(SNAP);
}
