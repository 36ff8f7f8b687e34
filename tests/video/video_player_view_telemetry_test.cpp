#include "video/views/video_player_view_telemetry.h"

#include "support/engine_test.h"
#include "telemetry/services/telemetry_service_manager.h"
#include "telemetry/timed_events/timed_events_manager.h"

#include <gmock/gmock.h>

namespace {

using OrvikStudios::Videos::Views::Telemetry::VideoPlayerViewTelemetry;
using testing::ElementsAre;
using testing::IsEmpty;

class RecordingTelemetryService : public TelemetryService {
public:
    std::string Name() const override { return "Recording"; }
    bool CanLogEvent(const std::string& eventName) override { return eventName != "FirstLaunch"; }
    void LogEvent(const std::string& eventName, const TelemetryParameters& parameters) override {
        events.push_back(eventName + "(" + TimedEventsManager::GetParametersString(parameters) + ")");
    }
    void StartTimedEvent(const std::string&, const TelemetryParameters&) override {}
    void EndTimedEvent(const std::string&, const TelemetryParameters&) override {}
    void SetUserProperty(const std::string&, const UserPropertyValue&) override {}
    void RemoveUserProperty(const std::string&) override {}
    void AddUserProperty(const std::string&, const TelemetryParameters&) override {}
    void AppendUserProperty(const std::string&, const TelemetryParameters&) override {}
    void UpdateUserProperties() override {}

    std::vector<std::string> events;
};

using VideoPlayerViewTelemetryTest = EngineTest;

TEST_F(VideoPlayerViewTelemetryTest, OnlyTheTwoStartUpFilmsInAnyCaseAreReported) {
    auto& service = TelemetryServiceManager::CreateService<RecordingTelemetryService>();
    VideoPlayerViewTelemetry::OnPlaybackStarted("INTRO");
    VideoPlayerViewTelemetry::OnPlaybackCompleted("intro");
    VideoPlayerViewTelemetry::OnPlaybackStarted("OrvikSplashScreen");
    VideoPlayerViewTelemetry::OnPlaybackSkipped("orviksplashscreen");
    EXPECT_THAT(service.events, ElementsAre("Intro.Game_Started()", "Intro.Game_Completed(result: not skipped)",
                                            "Intro.Orvik_Started()", "Intro.Orvik_Completed(result: skipped)"));

    service.events.clear();
    for (const char* other : {"Festival", "Intro2", ""}) {
        VideoPlayerViewTelemetry::OnPlaybackStarted(other);
        VideoPlayerViewTelemetry::OnPlaybackCompleted(other);
        VideoPlayerViewTelemetry::OnPlaybackSkipped(other);
    }
    EXPECT_THAT(service.events, IsEmpty());
}

} // namespace
