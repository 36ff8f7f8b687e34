/*
 * Starts and stops films by way of the flow manager, and passes playback controls straight on to
 * the native worker. Play() remembers the resource in a per-app state and triggers the flow action
 * that carries it to the movie view; Stop() later reads the same resource to find the action that
 * follows. The state also holds the skipped flag and the player component, which is created on
 * first use. The telemetry functions at the end report only the splash and intro films.
 */
#include "video/movie_player/native_movie_player.h"

#include "engine/base/per_app.h"
#include "engine/scene/scene_object.h"
#include "flow/navigation/flow_manager.h"
#include "telemetry/orvik_telemetry.h"
#include "video/movie_player/movie_resource.h"
#include "video/movie_player/native_movie_player_view.h"
#include "video/movie_player/native_movie_player_worker.h"

namespace {

struct PlayerState {
    // Set by Play() and not cleared by Stop(), so Resource() still returns the last film
    // afterwards.
    NativeMoviePlayer::MovieResourcePtr m_Resource;
    bool m_LastMovieSkipped = false;
    Ref<NativeMoviePlayer> m_Instance;
};

PlayerState& State() {
    return PerApp<PlayerState>::Get();
}

} // namespace

// The view gets the film and the callback through the parameter table, under its own keys. A null
// resource is passed on as well and reported with an empty file name.
void NativeMoviePlayer::Play(MovieResourcePtr resource, MovieEventCallback callback) {
    State().m_Resource = resource;
    auto parameters = MakeTable();
    parameters->Set(NativeMoviePlayerView::VIDEO_RESOURCE_PARAMETER_KEY, Boxed(resource));
    parameters->Set(NativeMoviePlayerView::OBSERVER_KEY, Boxed(callback));
    static_cast<void>(FlowManager::Instance().TriggerAction(std::string(PLAY_MOVIE_ACTION), parameters, {},
                                                            eSceneLoadMode::Additive));
    NativeMoviePlayerTelemetry::OnPlaybackStarted(resource ? resource->VideoFileName() : std::string());
}

// The native player is closed whatever `triggerFlow` says. The follow-up action runs only if it is
// asked for and the film names one, and it uses the film's own loading mode, whereas Play() always
// loads additively.
void NativeMoviePlayer::Stop(bool triggerFlow) {
    NativeMoviePlayerWorker_Android::Close();
    const MovieResourcePtr& resource = State().m_Resource;
    if (triggerFlow && resource && !resource->OnSkipOrCompleteAction().empty()) {
        static_cast<void>(FlowManager::Instance().TriggerAction(resource->OnSkipOrCompleteAction(), nullptr, {},
                                                                resource->LoadingMode()));
    }
}

void NativeMoviePlayer::Pause() {
    NativeMoviePlayerWorker_Android::Pause();
}

void NativeMoviePlayer::Resume() {
    NativeMoviePlayerWorker_Android::Resume();
}

void NativeMoviePlayer::Resize() {
    NativeMoviePlayerWorker_Android::Resize();
}

// The number is cast without a range check, so callers must pass a value the enum defines.
void NativeMoviePlayer::SetScaleType(int scaleType) {
    NativeMoviePlayerWorker_Android::SetScaleType(static_cast<eScaleType>(scaleType));
}

void NativeMoviePlayer::SetVolume(float volume) {
    NativeMoviePlayerWorker_Android::SetVolume(volume);
}

// Looks at the current view and not at the worker, so a paused film still counts while its view is
// current.
bool NativeMoviePlayer::IsPlaying() {
    if (FlowManager::IsInstanceNull()) {
        return false;
    }
    return dynamic_cast<NativeMoviePlayerView*>(FlowManager::Instance().CurrentView()) != nullptr;
}

bool NativeMoviePlayer::LastMovieSkipped() {
    return State().m_LastMovieSkipped;
}

// Play() does not reset this flag, so it keeps the previous film's answer until it is set again.
void NativeMoviePlayer::SetLastMovieSkipped(bool isSkipped) {
    State().m_LastMovieSkipped = isSkipped;
}

NativeMoviePlayer& NativeMoviePlayer::Instance() {
    // Held by reference so that the assignment below lands in the shared state; with a copy, each
    // call would create another object.
    Ref<NativeMoviePlayer>& instance = State().m_Instance;
    if (!instance) {
        instance = &SceneObject::Create(std::string(MODULE_KEY)).AddComponent<NativeMoviePlayer>();
    }
    return *instance;
}

// Lets callers test for the player without creating it, as Instance() would.
bool NativeMoviePlayer::IsInstanceNull() {
    return !State().m_Instance;
}

NativeMoviePlayer::MovieResourcePtr NativeMoviePlayer::Resource() {
    return State().m_Resource;
}

// The name must match exactly; other films log nothing.
void NativeMoviePlayerTelemetry::OnPlaybackStarted(std::string_view videoFileName) {
    if (videoFileName == SPLASH_FILM) {
        LogTelemetryEvent("Intro.Orvik_Started");
    } else if (videoFileName == INTRO_FILM) {
        LogTelemetryEvent("Intro.Game_Started");
    }
}

void NativeMoviePlayerTelemetry::OnPlaybackCompleted(std::string_view videoFileName) {
    if (videoFileName == SPLASH_FILM) {
        LogTelemetryEvent("Intro.Orvik_Completed", "not skipped");
    } else if (videoFileName == INTRO_FILM) {
        LogTelemetryEvent("Intro.Game_Completed", "not skipped");
    }
}

// Logs the same event names as OnPlaybackCompleted, so only the result text tells a skipped film
// from one watched to the end.
void NativeMoviePlayerTelemetry::OnPlaybackSkipped(std::string_view videoFileName) {
    if (videoFileName == SPLASH_FILM) {
        LogTelemetryEvent("Intro.Orvik_Completed", "skipped");
    } else if (videoFileName == INTRO_FILM) {
        LogTelemetryEvent("Intro.Game_Completed", "skipped");
    }
}

// With an empty result the event is sent without parameters; otherwise the text goes along under
// the key "result".
void NativeMoviePlayerTelemetry::LogTelemetryEvent(std::string_view eventName, std::string_view result) {
    if (result.empty()) {
        OrvikTelemetry::LogEvent(eventName);
        return;
    }
    OrvikTelemetry::LogEvent(eventName, {{"result", std::string(result)}});
}
