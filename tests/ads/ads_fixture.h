#pragma once

#include <set>

#include "ads/advertisement_helper.h"
#include "ads/configurations/ad_wrapper_configuration.h"
#include "ads/services/ad_status_listener.h"
#include "ads/services/advertisement_status_handler.h"
#include "ads/wrappers/ad_handler.h"
#include "ads/wrappers/ad_wrapper.h"
#include "flow/navigation/flow_manager.h"
#include "persistence/data_server_fixture.h"
#include "persistence/save/save_manager.h"
#include "support/recording_telemetry.h"
#include "telemetry/services/telemetry_service_manager.h"
#include "telemetry/timed_events/timed_events_manager.h"

using namespace Orvik::Advertisements;
using Status = Services::AdStatusListener::eAdvertisementServiceStatus;
using Result = AdWrapper::eShowInterstitialResult;
using AdEntry = Configurations::AdConfig::AdEntry;

/// How the test service answers.
struct TestServiceScript {
    /// Answer a cache request at once with success, failure, or not at all.
    /// `Restart` reports a failure after which the walk starts again at the first entry.
    enum class eCache { SUCCEED, FAIL, RESTART, SILENT } cache = eCache::SUCCEED;
    /// Fail every display.
    bool failsDisplays = false;
    /// Put the ad on screen when it is asked to show.
    bool displays = true;
    std::set<std::string> cachedIds;
    /// Services that fail every cache request whatever `cache` says.
    std::set<std::string> failingServices;
    /// The services asked to cache, in order.
    std::vector<std::string> askedServices;
    int cacheRequests = 0;
    int displayRequests = 0;
};

/// "TestAdService" for the service of that name, and "TestAdService_" + name for any other.
class TestAdConfiguration : public Configurations::AdWrapperConfiguration {
public:
    std::string Key() const override { return key; }

    std::string key = "TestAdService";
};

class TestAdHandler : public AdHandler {
public:
    static TestServiceScript& Script() { return PerApp<TestServiceScript>::Get(); }

protected:
    void LoadInterstitialAd(const std::string& id) override { Cache(); }
    void LoadRewardedAd(const std::string& id) override { Cache(); }

    void CallService() override {
        AdHandler::CallService();
        ++Script().displayRequests;
        if (Script().failsDisplays) {
            AdShowFailed(eRewardResult::NONE);
        } else if (Script().displays) {
            m_Listener->SendServiceStatus(Status::AD_DISPLAYED);
        }
    }

private:
    void Cache() {
        ++Script().cacheRequests;
        Script().askedServices.push_back(ServiceName());
        if (Script().failingServices.contains(ServiceName())) {
            ThirdPartyCacheFailed("no fill");
        } else if (Script().cache == TestServiceScript::eCache::SUCCEED) {
            Script().cachedIds.insert(m_AdBeingProcessed.Id);
            CacheSuccess("");
        } else if (Script().cache == TestServiceScript::eCache::FAIL) {
            ThirdPartyCacheFailed("no fill");
        } else if (Script().cache == TestServiceScript::eCache::RESTART) {
            CacheFailed("try the next app");
        }
    }
};

/// A service that is ready as soon as the facade starts it, and whose ads are cached once its handler said so.
class TestAdWrapper : public AdWrapper {
public:
    static constexpr const char* NAME = "TESTADSERVICE";

    std::shared_ptr<DynamicConfiguration> GetWrapperConfiguration() override {
        auto configuration = DynamicConfiguration::Create<TestAdConfiguration>();
        if (ModuleKey() != NAME) {
            configuration->key += "_" + ModuleKey();
        }
        return configuration;
    }
    void CreateInstance() override { GetHandlerInstance<TestAdHandler>(); }
    void Initialize() override {
        AdWrapper::Initialize();
        if (Initialized()) {
            SetInitComplete();
        }
    }
    std::optional<bool> IsInterstitialLoaded(const AdEntry& entry) override { return IsCached(entry); }
    std::optional<bool> IsRewardAdLoaded(const AdEntry& entry) override { return IsCached(entry); }
    static bool IsCached(const AdEntry& entry) { return TestAdHandler::Script().cachedIds.contains(entry.Id); }

    static TestAdWrapper* Get() { return AdvertisementHelper::GetAdWrapper<TestAdWrapper>(); }
    static TestAdHandler* Handler() {
        return Get() ? dynamic_cast<TestAdHandler*>(Get()->CurrentAdHandler()) : nullptr;
    }
};

class RecordingService : public RecordingTelemetry {
public:
    /// The events whose names begin with one of the ad event names.
    std::vector<std::string> AdEvents() const {
        std::vector<std::string> ads;
        for (const std::string& name : events) {
            for (const char* prefix : {"ADDISPLAYREQUEST", "StartAd", "ADIMPRESSION", "CompleteAd", "ADFAILED",
                                       "ADCACHEREQUEST", "ADCACHERESULT", "ADPROMPT"}) {
                if (name.starts_with(prefix)) {
                    ads.push_back(name);
                    break;
                }
            }
        }
        return ads;
    }
};

/// A game whose loopback data server answers for the facade and for the test service, with the map's view on top.
class AdsFixture : public DataServerFixture {
protected:
    static constexpr const char* FLOW = R"(
<flow>
  <action key="CLOSE"/>
  <action key="GO_TO_WORLD_MAP" view="WORLD_MAP"/>
  <action key="GO_TO_OTHER" view="OTHER" popup="true"/>
  <view key="WORLD_MAP" name="WorldMap"/>
  <view key="OTHER" name="Other" base="WORLD_MAP" defaultAction="CLOSE"/>
</flow>)";

    AdsFixture() {
        Provide("XML/AdsFlow.xml", FLOW);
        for (const std::string name : {"WorldMap", "Other"}) {
            Provide("Scenes/" + name + ".xml", "<scene><object name='" + name + "'><View/></object></scene>");
        }
    }

    static Json HelperValues() {
        return {{"Enabled", true}, {"ListOfAdServices", {"TestAdService"}}, {"AdvertisementWarningFrequency", 1}};
    }

    static Json ServiceValues() {
        return {{"Enabled", true},
                {"InterstitialsFirstRun", true},
                {"Locations",
                 {{{"Location", "Launch"},
                   {"Type", "Interstitial"},
                   {"Id", "launch"},
                   {"Enabled", true},
                   {"UnpaidFrequency", -1}},
                  {{"Location", "MainMenu"},
                   {"Type", "Interstitial"},
                   {"Id", "menu"},
                   {"Enabled", true},
                   {"UnpaidFrequency", 2}}}}};
    }

    void Answer(const Json& helper, const Json& service) {
        Json members = Json::object();
        if (!helper.is_null()) {
            members["AdvertisementHelper"] = Signed(helper.dump());
        }
        if (!service.is_null()) {
            for (const std::string suffix : {"", "_FIRST", "_SECOND", "_A", "_B", "_C"}) {
                members["TestAdService" + suffix] = Signed(service.dump());
            }
        }
        Publish(members);
    }

    /// The client online, the map on top, the service registered and both answers in.
    void StartAds(const Json& helper = HelperValues(), const Json& service = ServiceValues()) {
        SaveManager::PrewarmInstance();
        StartClient();
        FlowManager::Instance().Launch("XML/AdsFlow", "WORLD_MAP");
        EXPECT_TRUE(RunUntil([] { return !FlowManager::Instance().IsBusy(); }));
        Answer(helper, service);
        AdWrapper::RegisterService<TestAdWrapper>(TestAdWrapper::NAME);
        AdvertisementHelper::Initialize();
        Exchange();
    }

    static RecordingService& Telemetry() {
        RecordingService& service = TelemetryServiceManager::CreateService<RecordingService>();
        service.LogInitEvents();
        return service;
    }
};
