/*
 * Fits the camera's far distance to the map and finishes at once, naming the snap state as next.
 */
#include "worldmap/camera/states/loading_state.h"

#include "worldmap/screen/world_map_manager.h"

void WorldMap::Camera::LoadingState::OnBegin() {
    CameraState::OnBegin();
    const float mapHeight = Ref(WorldMapManager::Instance())->WorldMapSize().height;
    // A camera at z -10 and a map 2000 high give 2010.
    MapCamera().SetFarDistance(std::abs(MapCamera().GetTransform().Position().z) + mapHeight);
    m_IsDone = true;
    m_NextStateID = eStateId::SNAPTOPOSITION_STATE;
}
