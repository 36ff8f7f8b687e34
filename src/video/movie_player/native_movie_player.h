#pragma once

#include "core/observer/subject_observer.h"
#include "engine/base/callback.h"

#include <memory>
#include <string>

namespace OrvikStudios::VideoResources {
class VideoResource;
}

/// Plays full-screen films through the device's movie player: `Play` opens the movie view, which starts the film
/// and takes its reports. Used through its statics.
class NativeMoviePlayer : public SubjectObserver {
public:
    using MovieResourcePtr = std::shared_ptr<OrvikStudios::VideoResources::VideoResource>;
    using MovieEventCallback = Callback<std::string>;

    /// Also the folder of the streaming assets that holds the films, and the name of the object `Instance` makes.
    static constexpr std::string_view MODULE_KEY = "NativeMoviePlayer";
    static constexpr std::string_view PLAY_MOVIE_ACTION = "PLAY_MOVIE";

    enum class eScaleType { NONE = 0, FIT_BEST = 1, FIT_HEIGHT = 2, FIT_WIDTH = 3, FULLSCREEN = 4 };

    /// Opens the movie view; the callback hears "ON_MOVIE_PLAYER_CLOSED" when it closes.
    static void Play(MovieResourcePtr resource, MovieEventCallback callback = {});
    /// Closes the film and, when asked, triggers its follow-up action.
    static void Stop(bool triggerFlow);
    static void Pause();
    static void Resume();
    static void Resize();
    static void SetScaleType(int scaleType);
    static void SetVolume(float volume);
    /// Whether the current view is a movie view.
    [[nodiscard]] static bool IsPlaying();
    [[nodiscard]] static bool LastMovieSkipped();
    static void SetLastMovieSkipped(bool isSkipped);
    /// Nothing in the game asks for it: its object would take the movie view's reports.
    static NativeMoviePlayer& Instance();
    [[nodiscard]] static bool IsInstanceNull();
    [[nodiscard]] static MovieResourcePtr Resource();
};

/// The films' telemetry: the splash film and the intro, known by their file names.
class NativeMoviePlayerTelemetry {
public:
    static constexpr std::string_view SPLASH_FILM = "OrvikSplashScreen";
    static constexpr std::string_view INTRO_FILM = "Intro";

    static void OnPlaybackStarted(std::string_view videoFileName);
    static void OnPlaybackCompleted(std::string_view videoFileName);
    static void OnPlaybackSkipped(std::string_view videoFileName);

private:
    static void LogTelemetryEvent(std::string_view eventName, std::string_view result = {});
};
