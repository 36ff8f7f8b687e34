/*
 * Opens the map from its managers' prefab and gives the tests short ways to its camera. OpenMap()
 * can be called again once m_Map is destroyed, which is how a test leaves the map and comes back.
 */
#pragma once

#include "input_ui/touch/touch_manager.h"
#include "persistence/save/save_manager.h"
#include "support/engine_test.h"
#include "worldmap/camera/camera_manager.h"
#include "worldmap/gameflow/game_flow_manager.h"
#include "worldmap/screen/world_map_manager.h"

/// The map's own managers with nothing on the lawn, zoomed out and at rest, after the first-time tutorial.
class MapViewTest : public EngineTest {
protected:
    static constexpr float ZOOMED_IN = CameraContext::TARGET_ORTHOGRAPHIC_SIZE;
    static constexpr float ZOOMED_OUT = CameraContext::TARGET_ORTHOGRAPHIC_SIZE_ZOOMED_OUT;

    void SetUp() override {
        TouchManager::PrewarmInstance();
        OpenMap();
    }

    void OpenMap() {
        // Set before the managers are spawned, so that they find the tutorial over from the start.
        SaveManager::Instance().SetIsFTUX(false);
        m_Map = Spawn(R"(<object template="Prefabs/WorldMap/Managers"/>)");
        WorldMapManager::Instance()->Initialize();
        // Goes straight to free play, where the map takes fingers, without passing through the
        // main menu.
        GameFlowManager::Instance()->Context().SetCurrentState(WorldMap::GameFlow::eStateId::RUNNING_STATE);
        RunFrames(3);
    }

    static WorldMap::Camera::CameraManager& MapCamera() { return *WorldMap::Camera::CameraManager::Instance(); }
    static Vector2 ViewCenter() { return MapCamera().Camera().GetTransform().Position(); }
    static float ViewSize() { return MapCamera().Camera().OrthographicSize(); }

    Ref<SceneObject> m_Map;
};
