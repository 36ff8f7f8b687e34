/*
 * Calls the telemetry hooks of the film screen with various film names and reads back what a
 * recording service was sent. Each event is kept as one string, so its name, its parameters and
 * the order are checked together.
 */
#include "video/views/video_player_view_telemetry.h"

#include "support/engine_test.h"
#include "support/recording_telemetry.h"
#include "telemetry/services/telemetry_service_manager.h"
#include "telemetry/timed_events/timed_events_manager.h"

#include <gmock/gmock.h>

namespace {

using OrvikStudios::Videos::Views::Telemetry::VideoPlayerViewTelemetry;
using testing::ElementsAre;
using testing::IsEmpty;

/// Writes each event with its parameters, and passes over the first launch's.
class RecordingTelemetryService : public RecordingTelemetry {
public:
    bool CanLogEvent(const std::string& eventName) override { return eventName != "FirstLaunch"; }

protected:
    std::string Entry(const std::string& eventName, const TelemetryParameters& parameters) const override {
        // An event without parameters ends in empty brackets, as in Intro.Game_Started().
        return eventName + "(" + TimedEventsManager::GetParametersString(parameters) + ")";
    }
};

using VideoPlayerViewTelemetryTest = EngineTest;

TEST_F(VideoPlayerViewTelemetryTest, OnlyTheTwoStartUpFilmsInAnyCaseAreReported) {
    auto& service = TelemetryServiceManager::CreateService<RecordingTelemetryService>();
    // Both spellings of a name have to lead to the same events. Completing and skipping share one
    // event and are told apart by its result parameter.
    VideoPlayerViewTelemetry::OnPlaybackStarted("INTRO");
    VideoPlayerViewTelemetry::OnPlaybackCompleted("intro");
    VideoPlayerViewTelemetry::OnPlaybackStarted("OrvikSplashScreen");
    VideoPlayerViewTelemetry::OnPlaybackSkipped("orviksplashscreen");
    EXPECT_THAT(service.events, ElementsAre("Intro.Game_Started()", "Intro.Game_Completed(result: not skipped)",
                                            "Intro.Orvik_Started()", "Intro.Orvik_Completed(result: skipped)"));

    service.events.clear();
    // Intro2 begins with a reported name, so a match on the beginning alone would let it through.
    for (const char* other : {"Festival", "Intro2", ""}) {
        VideoPlayerViewTelemetry::OnPlaybackStarted(other);
        VideoPlayerViewTelemetry::OnPlaybackCompleted(other);
        VideoPlayerViewTelemetry::OnPlaybackSkipped(other);
    }
    EXPECT_THAT(service.events, IsEmpty());
}

} // namespace
