/*
 * Registers the flow code's components with a type registry, and hands two interfaces the
 * functions that find their implementations. The finders are set first, then the types are added
 * in groups that largely follow the folders, from animation to views. The finders are passed as
 * addresses, so this code itself creates no manager. A new component needs both its include and an
 * entry in one of the groups.
 */
#include "flow/flow_types.h"

#include "core/display/i_camera_registry.h"
#include "engine/scene/type_registry.h"
#include "flow/animation/components/animation_controller.h"
#include "flow/animation/components/animation_event_adder.h"
#include "flow/animation/components/animation_group.h"
#include "flow/animation/components/base_animation.h"
#include "flow/animation/components/cycle_animation.h"
#include "flow/animation/components/orvik_animation_curve_sprite.h"
#include "flow/animation/components/property_drivers.h"
#include "flow/animation/components/simple_animations.h"
#include "flow/animation/components/tween_path.h"
#include "flow/animation/hints/curve_hint.h"
#include "flow/animation/hints/fading_hint.h"
#include "flow/animation/hints/gesture_hints.h"
#include "flow/animation/hints/hint_animation.h"
#include "flow/animation/hints/pulse_alpha_hint.h"
#include "flow/animation/hints/pulse_hint.h"
#include "flow/animation/hints/pulse_next_button_animation.h"
#include "flow/animation/hints/pulsing_hint_animation.h"
#include "flow/animation/hints/tilt_hint.h"
#include "flow/animation/sprite_sheet/orvik_animated_sprite.h"
#include "flow/animation/sprite_sheet/orvik_animated_sprite_pause_handler.h"
#include "flow/animation/sprite_sheet/orvik_sprite_animation_data.h"
#include "flow/feedback/apply_tag.h"
#include "flow/feedback/baking_flash.h"
#include "flow/feedback/checkmark.h"
#include "flow/feedback/end_step_button.h"
#include "flow/feedback/fade_controller.h"
#include "flow/feedback/faders.h"
#include "flow/feedback/step_inactivity_object.h"
#include "flow/loading/animated_loading_screen.h"
#include "flow/loading/custom_loading_screen.h"
#include "flow/loading/loading_screen.h"
#include "flow/loading/screen_buffer_loading_screen.h"
#include "flow/menus/main_menu_view.h"
#include "flow/menus/pause_panel.h"
#include "flow/menus/pause_view.h"
#include "flow/minigames/luma_gala_game_initializer.h"
#include "flow/minigames/minigame_manager.h"
#include "flow/navigation/flow_manager.h"
#include "flow/navigation/flow_manager_initializer.h"
#include "flow/presentation/atlas_builder/orvik_sprite_atlas_builder.h"
#include "flow/presentation/cameras/camera_manager.h"
#include "flow/presentation/cameras/camera_manager_initializer.h"
#include "flow/presentation/cameras/camera_setup.h"
#include "flow/presentation/cameras/camera_size_calculator.h"
#include "flow/presentation/cameras/managed_camera.h"
#include "flow/presentation/cameras/orvik_ui_canvas_setup.h"
#include "flow/presentation/cameras/reposition_to_resize_cam.h"
#include "flow/presentation/cameras/scale_to_aspect_ratio.h"
#include "flow/presentation/cameras/scale_to_device.h"
#include "flow/presentation/cameras/scene_camera_setup.h"
#include "flow/presentation/effects/blur_effect_cone_tap.h"
#include "flow/presentation/effects/confetti_maker.h"
#include "flow/presentation/effects/grayscale_contrast.h"
#include "flow/presentation/effects/shadow.h"
#include "flow/presentation/sprites/hd_dynamic_font.h"
#include "flow/presentation/sprites/orvik_sprite.h"
#include "flow/presentation/sprites/orvik_sprite_atlas_data.h"
#include "flow/views/dialog_view.h"
#include "flow/views/message_box_view.h"
#include "flow/views/splash_view.h"
#include "flow/views/view.h"
#include "flow/views/view_component.h"

namespace {

// Returning the manager as its interface needs CameraManager's full definition, hence the include.
// A reference can't say that there is no manager, so IsInstanceNull is handed over along with this
// function.
ICameraRegistry& CameraRegistry() {
    return CameraManager::Instance();
}

// A pointer can be null, so this one function can also report that there is no flow manager, and
// no second one goes with it.
IFlowActions* FlowActions() {
    return FlowManager::Find();
}

} // namespace

// The types go into the registry passed in, while the finders are static: a call for another
// registry sets the same two functions again.
void RegisterFlowTypes(TypeRegistry& types) {
    // Here rather than at launch: a scene drawn without launching the app finds the same cameras.
    ICameraRegistry::SetFinder(&CameraRegistry, &CameraManager::IsInstanceNull);
    // IFlowActions has no include of its own here; its declaration comes in through one of the
    // other headers.
    IFlowActions::SetFinder(&FlowActions);
    // Some of these, such as SinBounce and ClipAnimation, come from headers named after something
    // else, so look beyond the include list before adding a header for them.
    types.Add<AnimationController, AnimationEventAdder, AnimationGroup, BaseAnimation, CycleAnimation,
              OrvikCycleAnimation, ClipCycleAnimation, OrvikAnimationCurveSprite, ColorAnimation, SinBounce,
              OrvikAnimation, ClipAnimation, TweenPath>();
    types.Add<CurveHint, StepCurveHint, FadingHint, CircularHintAnimation, LineHintAnimation, MultiHintAnimation,
              HintAnimation, BaseHintAnimation, PulseAlphaHint, DressButtonHint, PulseHint, BakingPulseHint,
              PulseNextButtonAnimation, BakingPulseNextButtonAnimation, PulsingHintAnimation, StepPulsingHintAnimation,
              MainMenuPlayHintAnimation, TiltHint>();
    // Frames and clips have no entry: they aren't components, and live as values inside
    // OrvikSpriteAnimationData.
    types.Add<OrvikAnimatedSprite, Orvik::Sprites::Animations::OrvikAnimatedSpritePauseHandler,
              OrvikSpriteAnimationData>();
    // Fader is left out because it is abstract, with pure virtual alpha methods; its two concrete
    // subclasses stand in the list instead.
    types.Add<BakingFlash, Checkmark, FestivitiesCommonFunctions, SpriteFader, RendererFader, StepInactivityObject>();
    // FadeController::Instance() makes its object from a template rather than adding a bare
    // component, since the animation and the touch blocker are required fields.
    types.Add<ApplyTag, EndStepButton, FadeController>();
    // AnimatedLoadingScreen is named as well as its base LoadingScreen, since C++ gives a template
    // no way to find the classes derived from one it is given.
    types.Add<AnimatedLoadingScreen, CustomLoadingScreen, LoadingScreen,
              Orvik::FlowManagerModule::LoadingScreens::ScreenBufferLoadingScreen>();
    types.Add<CrossPromoView, MainMenuView, PausePanel, CustomPausePanel, PauseView, WorldMapPauseView,
              MiniGamePauseView>();
    // EndStepButton asks MinigameManager for the last step as soon as it is enabled.
    types.Add<LumaGalaGameInitializer, MinigameManager>();
    // Includes the class that the FlowActions finder looks for.
    types.Add<FlowManager, FlowManagerSettings, FlowManagerInitializer, FlowManagerPostInitializationAction>();
    // CameraManager is both a registered type and the implementation behind ICameraRegistry, so
    // removing it affects the finder above too.
    types.Add<CameraManager, CameraManagerSettings, CameraManagerInitializer, CameraAspect, CameraSetup, ManagedCamera,
              RepositionToResizeCam, ScaleToAspectRatio, ScaleToDevice, SceneCameraSetup,
              OrvikWorld::OrvikUICanvasSetup>();
    // The long qualified name is needed because no using-declaration here shortens it.
    types.Add<BlurEffectConeTap, Confetti, ConfettiMaker,
              OrvikStudios::Cameras::DebugTools::GrayscaleContrast::GrayscaleContrastEffect, Shadow>();
    // Checkmark and SpriteFader each hold a reference to an OrvikSprite, so their fades depend on
    // this group.
    types.Add<OrvikSprite, OrvikSpriteAtlasData, OrvikSpriteAtlasBuilder, HDDynamicFont>();
    types.Add<DialogView, MessageBoxView, SplashView, View, ViewComponent>();
}
