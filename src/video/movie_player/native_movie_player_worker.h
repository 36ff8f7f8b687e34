/*
 * Lets game code steer the film plug-in of the device through static calls alone: a setting goes
 * out through a setter and is read back through the getter of the matching name, and further calls
 * start, pause, resize and close a film. As nothing here belongs to an object, the settings hold
 * for the whole process and not for one film. The yes-or-no settings are told apart by the numbers
 * of one enumeration. Reports from a running film do not return through this class but go to the
 * object named when the film is started.
 */
#pragma once

#include "engine/math/vectors.h"
#include "video/movie_player/native_movie_player.h"

#include <optional>
#include <string>

/// Turns each setting of the movie player into a call on the device's plug-in, caching the value sent.
class NativeMoviePlayerWorker_Android {
public:
    // Held as text, so the compiler cannot check it: a class renamed or moved to another package
    // in the plug-in must be changed here as well.
    static constexpr std::string_view PLUGIN_CLASS = "com.NativeMoviePlayer.MoviePlayerController";

    /// The numbers of the plug-in's switches.
    enum class MoviePlayerVariables {
        // Each number is written out, so that lines can be moved or added without shifting the
        // others. Were ActionEnabled given 6 instead of 5, it would drive the switch of
        // ActionToggleEnabled.
        SkipEnabled = 0,
        SkipToggleEnabled = 1,
        SkipVisible = 2,
        SkipOnException = 3,
        UseFullscreenTransparentSkipButton = 4,
        ActionEnabled = 5,
        ActionToggleEnabled = 6,
        ActionVisible = 7,
        NativeControlsEnabled = 8,
        NativeControlsToggleEnabled = 9,
        NativeControlsVisible = 10,
        LoadFromDocuments = 11,
        UseSeparateAudioFile = 12,
        UseSkipButton = 13,
    };

    static void SetUseActionButton(bool value);
    static void SetShowActionButtonAtStart(bool value);
    static void SetIsActionButtonAlwaysVisible(bool value);
    static void SetUseNativeControls(bool value);
    static void SetShowNativeControlsAtStart(bool value);
    static void SetAreNativeControlsAlwaysVisible(bool value);
    static void SetCanSkip(bool value);
    static void SetUseSkipButton(bool value);
    static void SetShowSkipButtonAtStart(bool value);
    static void SetIsSkipButtonAlwaysVisible(bool value);
    static void SetUseFullScreenTransparentSkipButton(bool value);
    static void SetLoadFromDocumentsDirectory(bool value);
    static void SetUseSeparateAudioFile(bool value);
    /// Not on this device's player.
    static void SetShowWatermark(bool value);
    /// Sent in whole milliseconds.
    static void SetSkipDelay(float seconds);
    static void SetVolume(float volume);
    /// Sent with the next film.
    static void SetScaleType(NativeMoviePlayer::eScaleType scaleType);

    [[nodiscard]] static bool UseActionButton();
    [[nodiscard]] static bool ShowActionButtonAtStart();
    [[nodiscard]] static bool IsActionButtonAlwaysVisible();
    [[nodiscard]] static bool UseNativeControls();
    [[nodiscard]] static bool ShowNativeControlsAtStart();
    [[nodiscard]] static bool AreNativeControlsAlwaysVisible();
    [[nodiscard]] static bool CanSkip();
    [[nodiscard]] static bool UseSkipButton();
    [[nodiscard]] static bool ShowSkipButtonAtStart();
    [[nodiscard]] static bool IsSkipButtonAlwaysVisible();
    [[nodiscard]] static bool UseFullScreenTransparentSkipButton();
    [[nodiscard]] static bool LoadFromDocumentsDirectory();
    [[nodiscard]] static bool UseSeparateAudioFile();
    [[nodiscard]] static bool ShowWatermark();
    // The setter takes seconds while the plug-in gets milliseconds, so a delay of 1.5 goes out as
    // 1500.
    [[nodiscard]] static float SkipDelay();
    [[nodiscard]] static float Volume();
    [[nodiscard]] static NativeMoviePlayer::eScaleType ScaleType();

    /// A film from the app's own files; its reports go to the named object.
    static void Play(const std::string& videoPath, const std::optional<std::string>& audioPath,
                     const std::string& callbackObjectName);
    // Takes no audio path, unlike Play: a separate sound file can go only with a film started
    // there.
    static void PlayURL(const std::string& url, const std::string& callbackObjectName);
    [[nodiscard]] static bool AssetExists(const std::string& path);
    /// Stops the film that plays.
    static void Close();
    static void Pause();
    static void Resume();
    static void Resize();
    static void SetAlpha(float alpha);
    [[nodiscard]] static float Alpha();
    [[nodiscard]] static float Duration();
    [[nodiscard]] static float PlaybackTime();
    [[nodiscard]] static Vector2 Resolution();

private:
    // The scoped enumeration keeps a bare number, or a bool in the wrong place, from compiling as
    // the switch.
    static void SetBooleanVariable(MoviePlayerVariables variable, bool value);
};
