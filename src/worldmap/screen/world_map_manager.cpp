/*
 * Starts the map's managers in a fixed order and publishes itself through a per-app slot, filled
 * in OnCreate, that Instance reads. The extent in m_WorldMapSize feeds both the walk grid and the
 * bounds test, so the two agree on where the map ends.
 */
#include "worldmap/screen/world_map_manager.h"

#include "engine/base/per_app.h"
#include "engine/scene/fields.h"
#include "worldmap/camera/camera_manager.h"
#include "worldmap/entities/entity_manager.h"
#include "worldmap/gameflow/game_flow_manager.h"
#include "worldmap/grid/grid_manager.h"
#include "worldmap/path/factory_manager.h"
#include "worldmap/touch/touch_manager.h"

WorldMapManager* WorldMapManager::Instance() {
    return PerApp<Ref<WorldMapManager>>::Get();
}

void WorldMapManager::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_WorldMapSize", m_WorldMapSize);
    fields.Add("m_CameraZoomSpeed", m_CameraZoomSpeed);
    fields.Add("m_CameraMoveSpeed", m_CameraMoveSpeed);
}

void WorldMapManager::Initialize() {
    EntityManager::Instance()->Initialize();
    // The touches start before the game flow, whose loading state blocks them: the map under the main menu, or under
    // a payoff on its way, must not take a finger.
    WorldMap::Touch::TouchManager::Instance()->Initialize();
    if (const Ref<GameFlowManager> flow = GameFlowManager::Instance()) {
        flow->Initialize();
    }
    WorldMap::Camera::CameraManager::Instance()->Initialize();

    GridManager& grid = GridManager::Instance();
    if (!grid.IsBaked()) {
        // The last argument is minus half the size: a map 40 wide and 20 high is baked from (-20,
        // -10), which keeps it centred on the origin.
        grid.InitializeFromEditor(m_WorldMapSize.width, m_WorldMapSize.height, -m_WorldMapSize.Size() / 2.0f);
    }
    grid.Initialize(m_WorldMapSize);
}

void WorldMapManager::CleanAllFactoryObjects() {
    FactoryManager::Instance().CleanAll();
}

bool WorldMapManager::IsPositionInMap(Vector3 position) const {
    // Depth is ignored. With a width of 40, an x of 19.9 is inside and an x of 20 or -20 is
    // outside.
    return std::abs(position.x) < m_WorldMapSize.width / 2 && std::abs(position.y) < m_WorldMapSize.height / 2;
}

void WorldMapManager::OnCreate() {
    PerApp<Ref<WorldMapManager>>::Get() = this;
}
