/*
 * Enters the map's classes in the engine's type registry, one group after another: the view and
 * its managers, entities, camera, touch, game flow, scenery and sound. A single function does the
 * work and keeps no state, so everything it achieves ends up in the registry passed in. Entities
 * are handed on to RegisterEntityTypes with that same registry. The classes are given as template
 * arguments rather than objects, which is why their headers are gathered here.
 */
#include "worldmap/worldmap_types.h"

#include "engine/scene/type_registry.h"
#include "worldmap/camera/custom_camera_context.h"
#include "worldmap/camera/memory/custom_session_persistent_camera.h"
#include "worldmap/camera/memory/session_persistent_camera_component.h"
#include "worldmap/camera/scale_to_camera_zoom.h"
#include "worldmap/camera/states/animation_state.h"
#include "worldmap/camera/states/camera_sequence_state.h"
#include "worldmap/camera/states/follow_object_state.h"
#include "worldmap/camera/states/follow_path_state.h"
#include "worldmap/camera/states/loading_state.h"
#include "worldmap/camera/states/move_to_position_state.h"
#include "worldmap/camera/states/snap_to_position_state.h"
#include "worldmap/entities/entity_types.h"
#include "worldmap/gameflow/game_flow_manager.h"
#include "worldmap/gameflow/states/block_state.h"
#include "worldmap/gameflow/states/intro_state.h"
#include "worldmap/gameflow/states/loading_state.h"
#include "worldmap/gameflow/states/main_menu_state.h"
#include "worldmap/gameflow/states/new_wish_state.h"
#include "worldmap/gameflow/states/payoff_state.h"
#include "worldmap/gameflow/states/running_state.h"
#include "worldmap/scenery/edge_planes_mover.h"
#include "worldmap/scenery/hot_spot.h"
#include "worldmap/scenery/hot_spot_icon.h"
#include "worldmap/scenery/parallax_fx.h"
#include "worldmap/screen/back_to_world_map.h"
#include "worldmap/screen/luma_gala_world_map_manager.h"
#include "worldmap/screen/world_map_view.h"
#include "worldmap/sound/ambiant_world_map_audio_player.h"
#include "worldmap/sound/looping_world_map_audio_player.h"
#include "worldmap/touch/camera_drag_state.h"
#include "worldmap/touch/custom_path_state.h"
#include "worldmap/touch/custom_selection_state.h"
#include "worldmap/touch/path_state.h"
#include "worldmap/touch/pinch_zoom_state.h"
#include "worldmap/touch/selection_state.h"
#include "worldmap/touch/touch_manager.h"
#include "worldmap/touch/waiting_states.h"
#include "worldmap/tutorial/ftux_skip_component.h"

void RegisterWorldMapTypes(TypeRegistry& types) {
    types.Add<WorldMapView, WorldMapManager, LumaGalaWorldMapManager, BackToWorldMap>();
    RegisterEntityTypes(types);

    types.Add<WorldMap::Camera::CameraManager, CameraContext, CustomCameraContext, ScaleToCameraZoom>();
    // LoadingState and CustomLoadingState exist for the camera, for touch and for the game flow,
    // and BlockState for the last two. They are separate types under the same names, so each is
    // written with its namespace; a wrong qualifier would register one type twice and leave
    // another out.
    types.Add<WorldMap::Camera::LoadingState, WorldMap::Camera::CustomLoadingState, WorldMap::Camera::AnimationState>();
    types.Add<SnapToPositionState, MoveToPositionState, CameraSequenceState, FollowObjectState, FollowPathState>();
    types.Add<SessionPersistentCamera, CustomSessionPersistentCamera, SessionPersistentCameraComponent>();

    types.Add<WorldMap::Touch::TouchManager, TouchContext, TouchableCollider>();
    types.Add<WorldMap::Touch::LoadingState, WorldMap::Touch::CustomLoadingState, WorldMap::Touch::BlockState>();
    types.Add<SelectionState, CustomSelectionState, PathState, CustomPathState, CameraDragState, PinchZoomState>();

    // The tutorial's skip component travels with this group although it is no game flow state: it
    // is a plain component that looks at the touches in its own update.
    types
        .Add<GameFlowManager, GameFlowContext, WorldMap::GameFlow::LoadingState, WorldMap::GameFlow::CustomLoadingState,
             MainMenuState, IntroState, CustomIntroState, RunningState, CustomRunningState, PayoffState,
             CustomPayoffState, NewWishState, WorldMap::GameFlow::BlockState, FTUXSkipComponent>();

    types.Add<ParallaxFX, EdgePlanesMover, HotSpot, HotSpotIcon>();
    types.Add<WorldMapAudioPlayer, LoopingWorldMapAudioPlayer, AmbiantWorldMapAudioPlayer>();
}
