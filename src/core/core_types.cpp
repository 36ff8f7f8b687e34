/*
 * Enters the core types in a registry and sets up what runs at launch. Registration hands over a
 * launch hook, which prepares the shared services and subscribes to scene loading. The first scene
 * to load then finishes the start-up and ends that subscription.
 */
#include "core/core_types.h"

#include "core/clock/validated_time.h"
#include "core/clock/validated_time_debug_gui.h"
#include "core/colors/dynamic_color_ramp.h"
#include "core/debug/editor_only.h"
#include "core/debug/gizmo_manager.h"
#include "core/debug/show_fps.h"
#include "core/display/orientation_setup.h"
#include "core/display/renderer_ratio_to_uv.h"
#include "core/display/scale_by_device_screen_size.h"
#include "core/display/scale_to_ratio.h"
#include "core/display/scale_to_resolution.h"
#include "core/display/shader_switcher.h"
#include "core/geometry/bezier_path.h"
#include "core/geometry/polygon.h"
#include "core/interpolation/interpolation_animation.h"
#include "core/interpolation/interpolation_animation_pause_handler.h"
#include "core/interpolation/named_tween_path.h"
#include "core/loader/auto_loader.h"
#include "core/loader/loader.h"
#include "core/logging/display_debug_buttons.h"
#include "core/metadata/project_metadata.h"
#include "core/metadata/unique_project_identifier.h"
#include "core/observer/observer.h"
#include "core/pause/engine_pause_handlers.h"
#include "core/pools/scene_object_pool_test.h"
#include "core/startup/app_initializer.h"
#include "core/startup/first_scene.h"
#include "core/startup/initialization_initializer.h"
#include "core/startup/initialization_scene_loader.h"
#include "core/startup/initialization_screen.h"
#include "core/state/context.h"
#include "core/state/game_events.h"
#include "core/state/type_safe_enum.h"
#include "core/timing/update_runner.h"
#include "core/web/orvik_unzipper.h"
#include "engine/scene/application.h"
#include "engine/scene/scene.h"
#include "engine/scene/type_registry.h"

namespace {

void OnFirstSceneLoaded(Scene&, eSceneLoadMode) {
    // Unsubscribing comes first, so that a scene loaded by the steps below does not start this
    // again.
    Scenes::SceneLoaded().Remove(&OnFirstSceneLoaded);
    // Tests and tools open scenes on their own, without the game around them.
    if (!Application::Current().Options().isHeadless) {
        InitializationSceneLoader::EnsureLoaded(FIRST_SCENE);
    }
    // Stands outside the check, so it runs in headless mode too.
    ValidatedTime::InitializeOnLoad();
}

void OnLaunch() {
    TypeSafeEnum::Register<GameEvent>();
    // The returned runner is not used here; the call is made for its effect alone.
    UpdateRunner::Instance();
    AnimationPauseHandler::Subscribe();
    TweenPauseHandler::Subscribe();
    // Added last, so that the enum, the runner and both pause handlers are set up before a loaded
    // scene can call the handler. A later subscription than this hook could miss the first scene.
    Scenes::SceneLoaded().Add(&OnFirstSceneLoaded);
}

} // namespace

// A new core type needs its header included above and its name in one of these calls, which are
// grouped by subject.
void RegisterCoreTypes(TypeRegistry& types) {
    types.Add<AppInitializer, FrameworkSettings, ModuleSettings>();
    types.Add<InitializationInitializer, InitializationScreen, InitializationSettings>();
    types.Add<Observer, Subject, SubjectObserver, Context, State, UpdateRunner, DisplayDebugButtons>();
    types.Add<InterpolationAnimation, InterpolationAnimationPauseHandler, NamedTweenPath>();
    types.Add<ProjectMetadata, UniqueProjectIdentifier>();
    types.Add<SceneObjectPool, SceneObjectPoolTag, SceneObjectPoolTest>();
    types.Add<BezierPath, Polygon, ColorRampResource, DynamicColorRamp>();
    types.Add<ResourceAssetLoader::Loader, ResourceAssetLoader::AutoLoader, OrvikUnzipper>();
    types.Add<OrientationSetup, RendererRatioToUV, ShaderSwitcher>();
    types.Add<ScaleByDeviceScreenSize, ScaleToRatio, ScaleToResolution>();
    types.Add<ValidatedTime, ValidatedTimeDebugGUI>();
    // Gizmo itself is not listed, only the three shapes that draw; its own Draw does nothing.
    types.Add<EditorOnly, FPSDisplay, ShowFPS, GizmoManager, GizmoDot, GizmoLine, GizmoPolygon>();
    types.AddLaunchHook(&OnLaunch);
}
