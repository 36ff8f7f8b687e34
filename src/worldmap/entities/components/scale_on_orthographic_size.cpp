/*
 * Sets its object's scale in each update from the camera's orthographic size, once both a camera
 * manager and a map exist.
 */
#include "worldmap/entities/components/scale_on_orthographic_size.h"

#include "engine/scene/fields.h"
#include "worldmap/camera/camera_manager.h"
#include "worldmap/screen/world_map_manager.h"

void ScaleOnOrthographicSize::Describe(Fields& fields) {
    EntityComponent::Describe(fields);
    fields.Add("m_MinOrthographicSize", m_MinOrthographicSize);
    fields.Add("m_MaxtOrthographicSize", m_MaxtOrthographicSize);
}

void ScaleOnOrthographicSize::OnUpdate() {
    const auto cameras = WorldMap::Camera::CameraManager::Instance();
    const WorldMapManager* map = WorldMapManager::Instance();
    if (!cameras || map == nullptr) {
        return;
    }
    // The marker is overwritten by the first update that finds a map, so the upper size is worked
    // out just once.
    if (m_MaxtOrthographicSize == HALF_MAP_HEIGHT) {
        m_MaxtOrthographicSize = map->WorldMapSize().height / 2;
    }
    const float size = cameras->Camera().OrthographicSize();
    // The result is not clamped: between 384 and 1024, a size of 704 gives 1.5, while 192 gives
    // 0.7.
    const float scale = (size - m_MinOrthographicSize) / (m_MaxtOrthographicSize - m_MinOrthographicSize) + 1.0f;
    GetTransform().SetLocalScale({scale, scale, 1.0f});
}
