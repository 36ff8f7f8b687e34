#pragma once

#include <string>
#include <string_view>

namespace OrvikStudios::Videos::Views::Telemetry {

/// Turns the starts, ends and skips of the two start-up films into telemetry events; other films log nothing.
class VideoPlayerViewTelemetry {
public:
    static constexpr std::string_view DEBUG_TAG = "Videos";
    static constexpr std::string_view RESULT_PARAMETER = "result";

    struct EventNames {
        static constexpr std::string_view ORVIK_INTRO_STARTED = "Intro.Orvik_Started";
        static constexpr std::string_view ORVIK_INTRO_COMPLETED = "Intro.Orvik_Completed";
        static constexpr std::string_view GAME_INTRO_STARTED = "Intro.Game_Started";
        static constexpr std::string_view GAME_INTRO_COMPLETED = "Intro.Game_Completed";
    };

    struct ResultParameterValues {
        static constexpr std::string_view NOT_SKIPPED = "not skipped";
        static constexpr std::string_view SKIPPED = "skipped";
    };

    struct VideoNames {
        static constexpr std::string_view ORVIK_INTRO = "OrvikSplashScreen";
        static constexpr std::string_view GAME_INTRO = "Intro";
    };

    static void OnPlaybackStarted(std::string_view fileName);
    static void OnPlaybackCompleted(std::string_view fileName);
    static void OnPlaybackSkipped(std::string_view fileName);
    /// Without a result, the event has no parameters.
    static void LogTelemetryEvent(std::string_view name, std::string_view result);
};

} // namespace OrvikStudios::Videos::Views::Telemetry
