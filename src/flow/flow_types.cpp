#include "flow/flow_types.h"

#include "engine/scene/type_registry.h"
#include "flow/animation/sprite_sheet/orvik_animated_sprite.h"
#include "flow/animation/sprite_sheet/orvik_animated_sprite_pause_handler.h"
#include "flow/animation/sprite_sheet/orvik_sprite_animation_data.h"
#include "flow/loading/animated_loading_screen.h"
#include "flow/loading/loading_screen.h"
#include "flow/navigation/flow_manager.h"
#include "flow/navigation/flow_manager_initializer.h"
#include "flow/presentation/cameras/camera_manager.h"
#include "flow/presentation/cameras/camera_manager_initializer.h"
#include "flow/presentation/cameras/camera_size_calculator.h"
#include "flow/presentation/cameras/managed_camera.h"
#include "flow/presentation/cameras/reposition_to_resize_cam.h"
#include "flow/presentation/cameras/scene_camera_setup.h"
#include "flow/presentation/sprites/orvik_sprite.h"
#include "flow/presentation/sprites/orvik_sprite_atlas_data.h"
#include "flow/views/dialog_view.h"
#include "flow/views/splash_view.h"
#include "flow/views/view.h"
#include "flow/views/view_component.h"

void RegisterFlowTypes(TypeRegistry& types) {
    types.Add<OrvikAnimatedSprite, Orvik::Sprites::Animations::OrvikAnimatedSpritePauseHandler, OrvikSpriteAnimationData>();
    types.Add<AnimatedLoadingScreen, LoadingScreen>();
    types.Add<FlowManager, FlowManagerSettings, FlowManagerInitializer, FlowManagerPostInitializationAction>();
    types.Add<CameraManager, CameraManagerSettings, CameraManagerInitializer, CameraAspect, ManagedCamera, RepositionToResizeCam, SceneCameraSetup>();
    types.Add<OrvikSprite, OrvikSpriteAtlasData>();
    types.Add<DialogView, SplashView, View, ViewComponent>();
}
