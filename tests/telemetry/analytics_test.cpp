/*
 * Runs the analytics module against a loopback server and checks the records that reach it. Start
 * publishes a signed configuration with the server's address, starts the client and then three
 * modules in a fixed order. A test logs through OrvikTelemetry, and Received exchanges with the
 * server and picks records of one kind out of the request bodies. The server keeps its requests,
 * so later calls see the earlier records again.
 */
#include "core/singletons/core_services.h"
#include "core/startup/scriptable_action.h"
#include "localization/i_localization_service.h"
#include "persistence/data_server_fixture.h"
#include "telemetry/analytics/analytics_wrapper.h"
#include "telemetry/orvik_telemetry.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

class AnalyticsTest : public DataServerFixture {
protected:
    void Start(Json configuration = Json::object()) {
        configuration.update({{"Enabled", true}, {"TelemetryEnabled", true}, {"ApiKey", "key"}});
        // Here emplace keeps an address that the test has given, even an empty one, while update
        // above overwrites the three switches.
        configuration.emplace("ServerUrlOverride", m_Analytics.Url());
        Publish({{"Analytics", Signed(configuration.dump())}});
        StartClient();
        for (const char* module : {"Localization", "OrvikTelemetryWrapper", "Analytics"}) {
            StartModule(module);
        }
    }

    std::vector<Json> Received(std::string_view kind) {
        // Two exchanges run before the requests are read, so calling this moves the test forward
        // as well as looking at its result.
        Exchange();
        Exchange();
        std::vector<Json> records;
        for (const LoopbackServer::Request& request : m_Analytics.Requests()) {
            const Json body = Json::parse(request.body);
            // One body carries records of mixed kinds in a batch, and they are gathered here in
            // order of arrival across requests.
            std::ranges::copy_if(body.at("records"), std::back_inserter(records),
                                 [&](const Json& record) { return record.at("kind").get<std::string>() == kind; });
        }
        return records;
    }

    std::vector<std::string> ReceivedEvents() {
        std::vector<std::string> names;
        for (const Json& event : Received("event")) {
            names.push_back(event.at("name"));
        }
        return names;
    }

    LoopbackServer m_Analytics{LoopbackServer::Reply{}};
};

TEST_F(AnalyticsTest, TheFirstWaitingEventsComeBeforeTheInstallEventsAndTheLiveOnes) {
    Start();
    std::vector<std::string> expected = {"FirstLaunch"};
    for (int index = 0; index < 30; ++index) {
        expected.push_back(fmt::format("Early.{}", index));
        OrvikTelemetry::LogEvent(expected.back());
    }
    Exchange();
    OrvikTelemetry::LogEvent("Live");

    // The list holds FirstLaunch and Early.0 to Early.29, 31 names. Cutting it to 21 leaves
    // FirstLaunch and Early.0 to Early.19, so the ten latest waiting events are expected to be
    // dropped.
    expected.resize(21);
    expected.insert(expected.end(), {"NewInstall", "Live"});
    EXPECT_EQ(ReceivedEvents(), expected);
}

TEST_F(AnalyticsTest, EventsCarryTheirOwnParametersAndTheUserProperties) {
    TelemetryParameters reused = {{"button", "first"}};
    OrvikTelemetry::LogEvent("Menu..Tap", reused);
    // The event is still waiting when the map changes; the expected value "first" shows that it
    // kept its own parameters.
    reused["button"] = "second";
    // The allow list holds the repaired name, in which the empty part of "Menu..Tap" has become
    // UNKNOWN.
    Start({{"TelemetryWhitelist", {"Menu.UNKNOWN.Tap"}}, {"TrackingOptions", {{"disableCity", false}}}});
    Assets::Load<ScriptableAction>("Initialization/OrvikTelemetryWrapperPostInitializationAction")->Invoke();

    const Json event = Received("event").at(0);
    EXPECT_EQ(event.at("parameters"), Json({{"button", "first"}}));
    EXPECT_EQ(event.at("userProperties").at("DEVICE_LOCATION"), "US");
    EXPECT_EQ(event.at("userProperties").at("MODULE_ANALYTICS"), "1.0.0");
    EXPECT_EQ(Received("add").at(0).at("name"), "TOTAL_NB_SESSIONS");
    const Json envelope = Json::parse(m_Analytics.Requests().at(0).body);
    EXPECT_EQ(envelope.at("childDirected"), true);
    EXPECT_EQ(envelope.at("trackingOptions").at("disableCity"), false);
    // The test sets disableCity alone, so this value shows that an option left out is sent as
    // true.
    EXPECT_EQ(envelope.at("trackingOptions").at("disableADID"), true);
}

TEST_F(AnalyticsTest, TheBlockListWinsOverTheAllowList) {
    // A is in the allow list, B in both lists and C in neither, so A alone arrives. The allow list
    // also holds back FirstLaunch and NewInstall.
    Start({{"TelemetryWhitelist", Json::array({"A", "B"})}, {"TelemetryBlacklist", Json::array({"B"})}});
    for (const char* name : {"A", "B", "C"}) {
        OrvikTelemetry::LogEvent(name);
    }
    EXPECT_THAT(ReceivedEvents(), ElementsAre("A"));
}

TEST_F(AnalyticsTest, ALocaleChangeSendsTheLanguageAgain) {
    Start();
    // This lets the start's own records go out first. Earlier property changes may still be among
    // those received, so the last one is compared.
    Exchange();
    CoreServices::Get<ILocalizationService>()->SetLocale(Locale::Parse("fr").value());
    const std::vector<Json> changes = Received("set");
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes.back().at("userProperties"), Json({{"LANGUAGE", "fr"}}));
}

TEST_F(AnalyticsTest, TheSessionStartWaitsForTheAddressAndGoesThere) {
    Start({{"TrackSession", true}});
    const std::vector<Json> sessions = Received("sessionStart");
    ASSERT_EQ(sessions.size(), 1);
    // The first record of the first request must be the session start, which shows that nothing
    // went out ahead of it.
    const Json envelope = Json::parse(m_Analytics.Requests().at(0).body);
    EXPECT_EQ(envelope.at("records").at(0).at("kind"), "sessionStart");
    EXPECT_EQ(envelope.at("apiKey"), "key");
}

TEST_F(AnalyticsTest, WithoutAnAddressNoRequestIsMade) {
    Start({{"ServerUrlOverride", ""}});
    Exchange();
    Exchange();
    // Without this check, a module that had not started would also leave no request pending and
    // pass the test.
    ASSERT_TRUE(AnalyticsWrapper::Initialized());
    OrvikTelemetry::LogEvent("Live");
    RunFrames();
    EXPECT_EQ(Http::PendingCount(), 0);
}

TEST_F(AnalyticsTest, RecordsAreSentAgainAfterAServerError) {
    // The handler is set before Start so that the first delivery already meets the error. The
    // server records a refused request too, so NewInstall is seen once now and twice after the 30
    // seconds.
    m_Analytics.SetHandler([](const LoopbackServer::Request&) { return LoopbackServer::Reply{.status = 503}; });
    Start({{"TelemetryWhitelist", Json::array({"NewInstall"})}});
    EXPECT_THAT(ReceivedEvents(), ElementsAre("NewInstall"));
    RunSeconds(30.0f);
    EXPECT_THAT(ReceivedEvents(), ElementsAre("NewInstall", "NewInstall"));
}

} // namespace
