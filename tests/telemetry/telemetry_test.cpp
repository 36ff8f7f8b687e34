/*
 * Checks how telemetry events, user properties, timers and the install referrer reach a service
 * and the timed events log. A recording service turns an event into text such as "Tap()" and the
 * tests compare these lists. Tests that span several runs call Restart and then fetch the service
 * or create the timers again, since stored state has to pass from one run to the next. Time is
 * moved by running frames or setting the wall clock.
 */
#include "telemetry/telemetry.h"

#include "engine/base/strings.h"
#include "engine/platform/device_facts.h"
#include "engine/platform/files.h"
#include "engine/platform/plugins.h"
#include "engine/platform/preferences.h"
#include "engine/platform/wall_clock.h"
#include "persistence/save/save_manager.h"
#include "support/engine_test.h"
#include "support/recording_telemetry.h"
#include "telemetry/orvik_telemetry.h"
#include "telemetry/services/telemetry_service_manager.h"
#include "telemetry/telemetry_module.h"
#include "telemetry/timed_events/timed_events_manager.h"

#include <gmock/gmock.h>

#include <thread>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Writes each event with its parameters, and passes over the first launch's.
class RecordingTelemetryService : public RecordingTelemetry {
public:
    // Refusing this event lets the lists below start with what the test itself causes.
    bool CanLogEvent(const std::string& eventName) override { return eventName != "FirstLaunch"; }

protected:
    std::string Entry(const std::string& eventName, const TelemetryParameters& parameters) const override {
        return eventName + "(" + TimedEventsManager::GetParametersString(parameters) + ")";
    }
};

class TelemetryTest : public EngineTest {
protected:
    static RecordingTelemetryService& Service() {
        return TelemetryServiceManager::CreateService<RecordingTelemetryService>();
    }
};

TEST_F(TelemetryTest, AContextLogsItsEventsWhenItCloses) {
    RecordingTelemetryService& service = Service();
    OrvikTelemetry::StartContext(std::make_shared<TelemetryContext>("Map", true));
    OrvikTelemetry::StartContext(std::make_shared<TelemetryContext>("Cake", true));
    // The event made with true clears those added before it: Lost goes, while Tap, added later,
    // stays. They belong to Cake, the inner context, and nothing is delivered while it is open.
    for (const TelemetryEvent& event :
         {TelemetryEvent("Lost"), TelemetryEvent("Unique", true), TelemetryEvent("Tap")}) {
        OrvikTelemetry::GetCurrentContext()->AddEvent(event);
    }
    EXPECT_EQ(OrvikTelemetry::GetFullContext(), "Map.Cake.");
    EXPECT_THAT(service.events, IsEmpty());

    // Two contexts were started, so the third call finds the stack empty and raises the error that
    // TakeError collects below.
    for (int count = 0; count < 3; ++count) {
        OrvikTelemetry::EndContext();
    }
    EXPECT_THAT(service.events, ElementsAre("Unique()", "Tap()"));
    EXPECT_FALSE(OrvikTelemetry::GetCurrentContext());
    EXPECT_TRUE(TakeError("There is no context on the stack"));
}

TEST_F(TelemetryTest, EveryEventIsAnnouncedAfterItsDeliveryWithItsRepairedNameAndKind) {
    RecordingTelemetryService& service = Service();
    std::vector<std::string> heard;
    OrvikTelemetry::EventLogged().Add(Callback<const std::string&, const std::string&>::Unowned(
        [&](const std::string& name, const std::string& kind) {
            // The number of recorded events at the moment of the call shows the order: "after 1"
            // means the service had the event before the listener heard of it.
            heard.push_back(kind + " " + name + " after " + std::to_string(service.events.size()));
        }));
    OrvikTelemetry::LogEvent("Wish..Served");
    OrvikTelemetry::StartTimedEvent("Bake");
    OrvikTelemetry::EndTimedEvent("Bake");
    ASSERT_EQ(heard.size(), 3);
    EXPECT_EQ(heard[0], "LogEvent Wish.UNKNOWN.Served after 1");
    EXPECT_THAT(heard[1], testing::StartsWith("StartTimedEvent Bake"));
    EXPECT_THAT(heard[2], testing::StartsWith("EndTimedEvent Bake"));
}

TEST_F(TelemetryTest, TheConfiguredListChoosesTheActiveServices) {
    for (const auto& [list, expected] : {std::pair{R"(["Recording"])", 1}, {"[]", 0}}) {
        // Doubled braces are format escapes, so the first round writes {"ListOfServices":
        // ["Recording"]}. The list names the service without its TelemetryService ending.
        Provide("Configs/Telemetry.json", fmt::format(R"({{"ListOfServices": {}}})", list));
        // The restart comes between the new configuration and Initialize, so that the list is read
        // afresh in both rounds.
        Restart();
        OrvikTelemetry::Initialize();
        RecordingTelemetryService& service = Service();
        Telemetry::WishServed_Character("CAKE_Tilly", "Tilly");
        EXPECT_EQ(std::ranges::count(service.events, "Wish.Served_Tilly(result: CAKE_Tilly)"), expected) << list;
    }
}

TEST_F(TelemetryTest, AFixedPropertyHidesADynamicOneUntilBothAreRemoved) {
    // No one has set this one by hand: it is the dynamic value. The name given below in small
    // letters refers to the same property, as keys are stored in capitals.
    EXPECT_EQ(Service().properties.at("LANGUAGE"), "Unknown");
    OrvikTelemetry::SetUserProperty("language", std::nullopt);
    // An empty fixed value reaches the service as the text "null" and hides the dynamic one; it
    // does not take the key away.
    EXPECT_EQ(Service().properties.at("LANGUAGE"), "null");
    TelemetryServiceManager::RemoveUserProperty("language");
    // The update would bring a dynamic value back if one were left, so the missing key shows that
    // the removal took both.
    OrvikTelemetry::UpdateUserProperties();
    EXPECT_FALSE(Service().properties.contains("LANGUAGE"));
}

TEST_F(TelemetryTest, TheDaysSinceTheLastRunAreWhole) {
    const DateTime firstRun = WallClock::UtcNow();
    EXPECT_EQ(Service().properties.at("NB_DAYS_SINCE_LAST_LOGIN"), "0");
    Restart();
    // 2.9 days count as 2: the part of a day is cut off, not rounded up to 3.
    WallClock::SetUtcNow(firstRun.AddDays(2.9));
    EXPECT_EQ(Service().properties.at("NB_DAYS_SINCE_LAST_LOGIN"), "2");
    EXPECT_EQ(TelemetryServiceManager::GetUserProperty("NB_DAYS_SINCE_LAST_LOGIN"), "2");
}

TEST_F(TelemetryTest, EachConfiguredModuleReportsItsOwnVersion) {
    Provide("Metadata/ProjectMetadata.xml", R"(<ProjectMetadata><m_ModulesMetadata>
        <module m_Name="Analytics" m_Version="2.3.1" m_SdkVersion="8.17"/>
        <module m_Name="agegate" m_Version="1.4"/>
        <module m_Name="Sprinkles" m_Version="3.0"/>
      </m_ModulesMetadata></ProjectMetadata>)");
    // The empty name and Glitter, which has no metadata, must add no property. Analytics and
    // agegate are reported without being listed here.
    Provide("Configs/Telemetry.json", R"({"ModulesUserProperties": ["", "Sprinkles", "Glitter"]})");
    RecordingTelemetryService& service = Service();
    OrvikTelemetryWrapperPostInitializationAction::SetModuleVersionUserProperties();

    std::vector<std::string> modules;
    for (const auto& [key, value] : service.properties) {
        if (key.starts_with("MODULE_")) {
            modules.push_back(key + "=" + value.value_or("null"));
        }
    }
    // The Analytics entry joins SDK version and module version as 8.17_2.3.1; modules without an
    // SDK version give their own alone. ElementsAre compares order too, so this relies on the
    // properties coming in key order.
    EXPECT_THAT(modules, ElementsAre("MODULE_AGEGATE=1.4", "MODULE_ANALYTICS=8.17_2.3.1", "MODULE_SPRINKLES=3.0"));
}

TEST_F(TelemetryTest, WithoutReferrerDetailsTheDesktopSaysTheFeatureIsUnsupported) {
    RecordingTelemetryService& service = Service();
    OrvikTelemetry::Initialize();
    RunFrames(3);
    EXPECT_TRUE(WasLogged("InstallReferrerClient.InstallReferrerResponse.FEATURE_NOT_SUPPORTED"));
    // The unsupported answer must leave no trace but the log line: no event is sent and no details
    // are stored.
    EXPECT_THAT(service.events, IsEmpty());
    EXPECT_FALSE(Preferences::HasKey("ReferrerDetailsJson"));
}

TEST_F(TelemetryTest, AReferrerAnswerFromThePluginsThreadIsHandledOnTheMainThread) {
    constexpr std::string_view REFERRER = "com.orvik.telemetry.GooglePlayInstallReferrerClient";
    PluginProxy proxy;
    bool isConnected = false;
    Plugins::Register(REFERRER, Plugins::CONSTRUCTOR, [&](const PluginArguments& arguments) {
        // The plugin's first constructor argument is the proxy through which it calls back; it is
        // kept for the connect handler.
        proxy = std::get<PluginProxy>(arguments.at(0));
        return PluginValue();
    });
    Plugins::Register(REFERRER, "connect", [&](const PluginArguments&) {
        // The answer comes from another thread, but join ends that thread before connect returns,
        // so isConnected is not read while it is being written.
        std::thread([&] {
            isConnected = true;
            proxy("OnServiceConnected", "");
        }).join();
        return PluginValue();
    });
    Plugins::Register(REFERRER, "isConnected", [&](const PluginArguments&) { return PluginValue(isConnected); });
    // The assignment clears the flag and also supplies the returned false.
    Plugins::Register(REFERRER, "disconnect", [&](const PluginArguments&) { return PluginValue(isConnected = false); });
    Plugins::Register(REFERRER, "getReferrerDetailsJSON", [](const PluginArguments&) {
        return PluginValue(std::string(R"({"InstallReferrer": "fair"})"));
    });

    RecordingTelemetryService& service = Service();
    OrvikTelemetry::Initialize();
    // The plugin has already answered inside Initialize, so an empty list here shows that the
    // answer waits for the frames run next.
    EXPECT_THAT(service.events, IsEmpty());
    RunFrames(3);
    // The timestamp missing from the JSON comes out as 0, and parameters are listed by name.
    EXPECT_THAT(service.events, ElementsAre(testing::StartsWith("InstallReferral(InstallBeginTimestampSeconds: 0, "
                                                                "InstallReferrer: fair")));
}

TEST_F(TelemetryTest, TheInstallReferrerIsFetchedOnceAndLoggedAtEveryStart) {
    // Both leftovers are unusable: the preference is broken JSON and the events file holds a
    // number in place of an event. The first round has to get past them and still log the
    // referrer.
    Preferences::SetString("ReferrerDetailsJson", "{torn");
    Files::Write(OrvikTelemetry::GetTelemetryEventsFilePath(), "[1]");
    // 5000000000 does not fit in 32 bits, where even an unsigned number ends at 4294967295, so a
    // narrower type on the way would change the logged text.
    DeviceFacts::Current().installReferrerJson =
        R"({"InstallReferrer": "fair", "InstallBeginTimestampSeconds": 5000000000})";
    for (int run = 0; run < 2; ++run) {
        RecordingTelemetryService& service = Service();
        OrvikTelemetry::Initialize();
        RunFrames(3);
        EXPECT_THAT(service.events, ElementsAre("InstallReferral(InstallBeginTimestampSeconds: 5000000000, "
                                                "InstallReferrer: fair, ReferrerClickTimestampSeconds: 0)"));
        Restart();
    }
}

TEST_F(TelemetryTest, ATimerOfAnInterruptedRunReachesTheLogInTheNext) {
    {
        // The timer is started in this block and not ended; leaving it lets go of the manager
        // while Bake still runs.
        App().Launch("");
        const auto timers = TimedEventsManager::Create();
        timers->StartTimedEvent("Bake", {{"size", "6\""}, {"flavour", "lemon"}});
        RunSeconds(5.5f);
    }
    Restart();
    WallClock::SetUtcNow(DateTime(2030, 1, 2, 15, 4, 5));
    const auto log = TimedEventsManager::Create()->Logger().LogFilePath();
    TimedEventsManager::Create();
    // The clock at 15:04:05 is written as 03:04:05, in twelve hours. The time may start at 4.9
    // although 5.5 seconds were run. The quote in 6" is doubled inside its quoted field, and the
    // last dot of the pattern takes the line end.
    EXPECT_THAT(Files::ReadText(log),
                testing::MatchesRegex(R"re("2030/01/02","03:04:05","Bake","(4\.9|5)[.0-9]*","[0-9A-F]{32}_0",)re"
                                      R"re("flavour: lemon; size: 6""".)re"));
}

TEST_F(TelemetryTest, AlteredTimersAreRefused) {
    RecordingTelemetryService& service = Service();
    // The timers are saved without a hash. The name matches the one given to Create below, so that
    // the manager loads this very save; it must refuse it, write no log and report one DEBUG
    // event.
    SaveManager::Instance().Save("Timers", R"({"Bake": {"ACCUMULATED_TIME": 99}})");
    EXPECT_FALSE(Files::Exists(TimedEventsManager::Create("Timers")->Logger().LogFilePath()));
    EXPECT_THAT(service.events, ElementsAre("DEBUG(TYPE: Failed to load timed events. Invalid hash.)"));
}

TEST_F(TelemetryTest, AShortEventResumesAndAStallIsNotCounted) {
    App().Launch("");
    const auto timers = TimedEventsManager::Create();
    std::vector<float> ended;
    timers->OnEventEnded.Add(Callback<const TelemetryTimer&>::Unowned(
        [&](const TelemetryTimer& timer) { ended.push_back(timer.AccumulatedTime()); }));
    // The time is 1 second after the first round and 2 after the second, both under 3, so ending
    // the event keeps it open to be resumed.
    timers->SetFlushThreshold(3.0f);
    for (int round = 0; round < 2; ++round) {
        timers->StartTimedEvent("Mix");
        RunSeconds(1.0f);
        // One frame of 60 seconds stands for a stall. If it counted, the total would be about 122
        // seconds and not the 2 expected below.
        App().RunFrame(60.0f);
        timers->EndTimedEvent("Mix");
    }
    EXPECT_THAT(ended, IsEmpty());
    // A flush closes the event whatever its length, and so the listener hears of it once with the
    // time of both rounds.
    timers->FlushTimedEvent("Mix");
    EXPECT_THAT(ended, ElementsAre(testing::FloatNear(2.0f, 0.05f)));
}

TEST_F(TelemetryTest, ALongEventIsFlushedWhileItRunsAndTheLogKeepsItsLastLines) {
    App().Launch("");
    const auto timers = TimedEventsManager::Create("Kitchen");
    // In 2.2 seconds a threshold of 0.5 flushes Knead about four times, and the count starts again
    // after a flush. Removing it drops the remaining 0.2. With Taste that makes five lines, of
    // which the last three stay: two of Knead and one of Taste.
    timers->Logger().SetMaxLogLineCount(3);
    timers->SetFlushThreshold(0.5f);
    timers->StartTimedEvent("Knead");
    RunSeconds(2.2f);
    timers->RemoveTimedEvent("Knead");
    timers->StartTimedEvent("Taste");
    timers->FlushTimedEvent("Taste");

    const std::vector<std::string> lines = Strings::Split(Files::ReadText(timers->Logger().LogFilePath()), '\n');
    // The file ends with a line break, so splitting three lines gives a fourth, empty string.
    ASSERT_EQ(lines.size(), 4);
    for (const std::string& line : {lines[0], lines[1]}) {
        EXPECT_THAT(line, testing::MatchesRegex(R"re(.*,"Knead","0\.5[0-9]*",.*)re"));
    }
    EXPECT_THAT(lines[2], testing::HasSubstr(R"("Taste","0")"));
    EXPECT_EQ(lines[3], "");
}

} // namespace
