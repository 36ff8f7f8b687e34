/*
 * Tells the engine's type registry about the video module's classes, family by family, in a single
 * function, and leaves it one hook for launch. The classes are named as template arguments, so a
 * new one needs both its header included above and a place in one of the lists.
 */
#include "video/video_types.h"

#include "engine/scene/type_registry.h"
#include "video/movie_player/movie_resource.h"
#include "video/movie_player/native_movie_player.h"
#include "video/movie_player/native_movie_player_components.h"
#include "video/movie_player/native_movie_player_skip_button.h"
#include "video/movie_player/native_movie_player_view.h"
#include "video/movie_player/video_view.h"
#include "video/output/audio_target.h"
#include "video/output/camera_video_target.h"
#include "video/output/render_texture_video_target.h"
#include "video/output/renderer_video_targets.h"
#include "video/player/orvik_video_player.h"
#include "video/player/video_player_view_flow.h"
#include "video/sign_language/lumagala_asl_video_player.h"
#include "video/sign_language/sign_language_section.h"
#include "video/sign_language/video_window_manager.h"
#include "video/ui/video_player_control.h"
#include "video/ui/video_player_controls.h"
#include "video/video_resources/asset_bundle_video_resource.h"
#include "video/views/video_player_view.h"
#include "video/views/video_player_view_telemetry.h"
#include "video/views/video_view.h"

void RegisterVideoTypes(TypeRegistry& types) {
    using namespace OrvikStudios::Videos;
    // The using directive above lets the names start below OrvikStudios::Videos; the inner
    // namespaces, such as UI and Output, still have to be written out.
    types.Add<UI::VideoPlayerButton, UI::VideoPlayerSlider, UI::VideoPlayerControls>();
    types.Add<OrvikVideoPlayer, VideoResources::VideoResource, VideoResources::AssetBundleVideoResource>();
    types.Add<Output::Video::CameraVideoTarget, Output::Video::RenderTextureVideoTarget,
              Output::Video::MeshRendererVideoTarget, Output::Video::SpriteRendererVideoTarget>();
    types.Add<Output::Audio::AudioDeviceTarget, Output::Audio::AudioSourceTarget, Output::Audio::AudioManagerTarget>();
    // The movie player's films are a family apart, under the same class name in another namespace.
    types.Add<OrvikStudios::VideoResources::AppDataVideoResource,
              OrvikStudios::VideoResources::StreamingAssetsVideoResource>();
    // This VideoView is not the Views::VideoView registered further down. Both must stay listed,
    // and dropping the Views:: prefix there would name this class twice.
    types.Add<NativeMoviePlayer, NativeMoviePlayerView, VideoView>();
    types.Add<NativeMoviePlayerComponent, NativeMoviePlayerSkipComponent, NativeMoviePlayerActionComponent,
              NativeMoviePlayerSkipButton>();
    types.Add<Views::VideoPlayerView, Views::VideoView>();
    types.Add<LumagalaASLVideoPlayer, VideoWindowManager, SignLanguageSection>();
    // Only the function's address is handed over here, so registering the types does not itself
    // publish a window.
    types.AddLaunchHook(&VideoWindowManager::PublishWindow);
}
