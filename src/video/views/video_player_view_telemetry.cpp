/*
 * Matches a film's name against the two start-up films and logs the event that belongs to it.
 * IntroOf is the one place where names are compared. Starts have their own switch, while
 * completions and skips share CompletedEventOf and differ only in the result they attach.
 */
#include "video/views/video_player_view_telemetry.h"

#include "engine/base/strings.h"
#include "telemetry/orvik_telemetry.h"

namespace OrvikStudios::Videos::Views::Telemetry {

namespace {

enum class eIntro { NONE, ORVIK, GAME };

// The whole name must match, apart from case: `intro` counts as the game's intro, `Intro2` as
// neither. The view passes the resource's Name(), so renaming a clip can silence its events.
eIntro IntroOf(std::string_view fileName) {
    if (Strings::EqualsIgnoringCase(fileName, VideoPlayerViewTelemetry::VideoNames::ORVIK_INTRO)) {
        return eIntro::ORVIK;
    }
    if (Strings::EqualsIgnoringCase(fileName, VideoPlayerViewTelemetry::VideoNames::GAME_INTRO)) {
        return eIntro::GAME;
    }
    return eIntro::NONE;
}

/// The completion event of the intro, or nothing for another film.
std::string_view CompletedEventOf(std::string_view fileName) {
    switch (IntroOf(fileName)) {
    case eIntro::ORVIK:
        return VideoPlayerViewTelemetry::EventNames::ORVIK_INTRO_COMPLETED;
    case eIntro::GAME:
        return VideoPlayerViewTelemetry::EventNames::GAME_INTRO_COMPLETED;
    case eIntro::NONE:
        break;
    }
    // An empty name tells both callers to log nothing.
    return {};
}

} // namespace

void VideoPlayerViewTelemetry::OnPlaybackStarted(std::string_view fileName) {
    switch (IntroOf(fileName)) {
    case eIntro::ORVIK:
        LogTelemetryEvent(EventNames::ORVIK_INTRO_STARTED, {});
        break;
    case eIntro::GAME:
        LogTelemetryEvent(EventNames::GAME_INTRO_STARTED, {});
        break;
    case eIntro::NONE:
        break;
    }
}

void VideoPlayerViewTelemetry::OnPlaybackCompleted(std::string_view fileName) {
    if (const std::string_view name = CompletedEventOf(fileName); !name.empty()) {
        LogTelemetryEvent(name, ResultParameterValues::NOT_SKIPPED);
    }
}

void VideoPlayerViewTelemetry::OnPlaybackSkipped(std::string_view fileName) {
    if (const std::string_view name = CompletedEventOf(fileName); !name.empty()) {
        // A skip has no event name of its own: skipping `Intro` logs `Intro.Game_Completed` with
        // `result` set to `skipped`.
        LogTelemetryEvent(name, ResultParameterValues::SKIPPED);
    }
}

void VideoPlayerViewTelemetry::LogTelemetryEvent(std::string_view name, std::string_view result) {
    if (result.empty()) {
        OrvikTelemetry::LogEvent(name);
        return;
    }
    OrvikTelemetry::LogEvent(name, {{std::string(RESULT_PARAMETER), std::string(result)}});
}

} // namespace OrvikStudios::Videos::Views::Telemetry
