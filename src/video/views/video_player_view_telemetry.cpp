#include "video/views/video_player_view_telemetry.h"

#include "engine/base/strings.h"
#include "telemetry/orvik_telemetry.h"

namespace OrvikStudios::Videos::Views::Telemetry {

namespace {

enum class eIntro { None, Orvik, Game };

eIntro IntroOf(std::string_view fileName) {
    if (Strings::EqualsIgnoringCase(fileName, VideoPlayerViewTelemetry::VideoNames::ORVIK_INTRO)) {
        return eIntro::Orvik;
    }
    if (Strings::EqualsIgnoringCase(fileName, VideoPlayerViewTelemetry::VideoNames::GAME_INTRO)) {
        return eIntro::Game;
    }
    return eIntro::None;
}

/// The completion event of the intro, or nothing for another film.
std::string_view CompletedEventOf(std::string_view fileName) {
    switch (IntroOf(fileName)) {
    case eIntro::Orvik:
        return VideoPlayerViewTelemetry::EventNames::ORVIK_INTRO_COMPLETED;
    case eIntro::Game:
        return VideoPlayerViewTelemetry::EventNames::GAME_INTRO_COMPLETED;
    case eIntro::None:
        break;
    }
    return {};
}

} // namespace

void VideoPlayerViewTelemetry::OnPlaybackStarted(std::string_view fileName) {
    switch (IntroOf(fileName)) {
    case eIntro::Orvik:
        LogTelemetryEvent(EventNames::ORVIK_INTRO_STARTED, {});
        break;
    case eIntro::Game:
        LogTelemetryEvent(EventNames::GAME_INTRO_STARTED, {});
        break;
    case eIntro::None:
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
