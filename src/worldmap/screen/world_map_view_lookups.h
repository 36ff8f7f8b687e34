#pragma once

#include "worldmap/camera/camera_manager.h"
#include "worldmap/gameflow/game_flow_manager.h"

/// How the map's screen reaches the map's camera and its game flow's states, in each of its files.
namespace WorldMapViewLookups {

using FlowId = WorldMap::GameFlow::eStateId;

/// How fast the map's camera zooms, and goes to the child who comes back.
inline constexpr float CAMERA_SPEED = 2.5f;

inline WorldMap::Camera::CameraManager& MapCameraManager() {
    return *WorldMap::Camera::CameraManager::Instance();
}

inline GameFlowContext* FlowContext() {
    const Ref<GameFlowManager> flow = GameFlowManager::Instance();
    return flow ? &flow->Context() : nullptr;
}

/// Null while the map's flow is not loaded.
template <class T>
T* FlowState(FlowId id) {
    GameFlowContext* context = FlowContext();
    return context != nullptr ? dynamic_cast<T*>(context->GetState(id)) : nullptr;
}

} // namespace WorldMapViewLookups
