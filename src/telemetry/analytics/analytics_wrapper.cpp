/*
 * Decides when the analytics client starts and in which order it is set up. Load creates the
 * service and the configuration, whose two events lead to InitializeSDK: a server answer directly,
 * an update only without internet. The first run with an enabled configuration sets the flag that
 * LogEvent and the service's property updates depend on.
 */
#include "telemetry/analytics/analytics_wrapper.h"

#include "engine/platform/wall_clock.h"
#include "native/device/device.h"
#include "native/device/hardware_manager.h"
#include "native/device/orvik_internet_reachability.h"
#include "telemetry/analytics/analytics_client.h"
#include "telemetry/analytics/analytics_configuration.h"
#include "telemetry/analytics/analytics_telemetry_service.h"
#include "telemetry/services/telemetry_service_manager.h"

namespace AnalyticsWrapper {

namespace {

struct Analytics {
    std::shared_ptr<AnalyticsConfiguration> m_Configuration;
    Ref<AnalyticsTelemetryService> m_Service;
    bool m_Initialized = false;
};

Analytics& State() {
    return PerApp<Analytics>::Get();
}

void InitializeSDK() {
    const AnalyticsConfiguration& configuration = Configuration();
    // A disabled configuration returns before the flag is touched, so a later update can still
    // start the client. The flag is set ahead of the work because UpdateUserProperties below
    // passes nothing on without it.
    if (!configuration.Enabled() || std::exchange(State().m_Initialized, true)) {
        return;
    }
    State().m_Service->SetEnabled(configuration.TelemetryEnabled());

    AnalyticsClient& client = AnalyticsClient::Instance();
    client.SetTrackingOptions(configuration.TrackingOptions());
    client.EnableChildDirectedMode();
    // Must precede Initialize, which records the first session start.
    client.TrackSessionEvents(configuration.TrackSessionEvents());
    client.Initialize(Device::IsInternal() ? configuration.InternalDevApiKey() : configuration.ApiKey(),
                      configuration.UseID() ? std::optional(HardwareManager::Instance().UUID()) : std::nullopt);
    // Nothing is posted without an address, so the envelope is complete before the first request.
    client.SetServerUrl(configuration.ServerUrlOverride());
    client.SetLogging(configuration.DebugLogging());

    client.SetUserPropertyOnce("INSTALL_DATE", WallClock::UtcNow().ToString(TelemetryService::DATE_FORMAT));
    client.AddUserProperty("TOTAL_NB_SESSIONS", 1);
    State().m_Service->UpdateUserProperties();
}

void ConfigUpdated(DynamicConfiguration&) {
    if (!OrvikInternetReachability::Instance().IsInternetReachable()) {
        InitializeSDK();
    }
}

void OnServerResponseReceived(DynamicConfiguration&) {
    InitializeSDK();
    State().m_Service->LogInitEvents();
}

} // namespace

void Load() {
    Analytics& state = State();
    if (state.m_Configuration) {
        return;
    }
    state.m_Service = &TelemetryServiceManager::CreateService<AnalyticsTelemetryService>();
    state.m_Configuration = DynamicConfiguration::Create<AnalyticsConfiguration>();
    // Service and configuration are stored and both handlers attached before loading. A handler
    // that runs during the load needs them, and its call to Configuration then finds the stored
    // object instead of making a second one.
    state.m_Configuration->Updated.Add(ConfigUpdated);
    state.m_Configuration->ServerResponseReceived.Add(OnServerResponseReceived);
    state.m_Configuration->Load();
}

bool Initialized() {
    return State().m_Initialized;
}

AnalyticsConfiguration& Configuration() {
    Load();
    return *State().m_Configuration;
}

void LogEvent(const std::string& eventName, const TelemetryParameters& eventProperties) {
    if (Initialized()) {
        AnalyticsClient::Instance().LogEvent(eventName, eventProperties);
    }
}

} // namespace AnalyticsWrapper
