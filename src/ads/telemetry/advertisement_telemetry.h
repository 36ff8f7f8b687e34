#pragma once

#include "ads/configurations/ad_config.h"
#include "telemetry/telemetry_event.h"

#include <optional>
#include <string>

namespace Orvik::Advertisements::Telemetry {

/// What one ad event is about.
class AdTelemetryData {
public:
    using AdEntry = Configurations::AdConfig::AdEntry;

    static constexpr const char* UNKNOWN_CODE = "UNKNOWN";

    /// An empty event name, service name or duration keeps its default.
    AdTelemetryData(const std::string& eventName, AdEntry adEntry, const std::string& serviceName,
                    bool includeMediationData = false, const std::string& duration = {});

    const std::string& EventName() const { return m_EventName; }
    const AdEntry& GetAdEntry() const { return m_AdEntry; }
    const std::string& ServiceName() const { return m_ServiceName; }
    bool IncludeMediationData() const { return m_IncludeMediationData; }
    const std::string& AdDuration() const { return m_AdDuration; }

private:
    std::string m_EventName = UNKNOWN_CODE;
    AdEntry m_AdEntry;
    std::string m_ServiceName = UNKNOWN_CODE;
    bool m_IncludeMediationData = false;
    std::string m_AdDuration;
};

/// Turns ad events into telemetry, in a plain form whose name carries type, location and service, or a mediation form
/// that carries them as parameters; and counts the ads watched of each type.
class AdvertisementTelemetry {
public:
    static constexpr const char* AD_PROMPT = "ADPROMPT";
    static constexpr const char* REWARD_WATCHED_SAVE_KEY = "REWARD_WATCHED_COUNT";
    static constexpr const char* INTERSTITIAL_WATCHED_SAVE_KEY = "INTERSTITIAL_WATCHED_COUNT";
    static constexpr const char* VIDEO_WATCHED_SAVE_KEY = "VIDEO_WATCHED_COUNT";
    static constexpr const char* HUB_BUTTON_WATCHED_SAVE_KEY = "HUB_BUTTON_WATCHED_COUNT";

    static TelemetryEvent GetTelemetryEvent(const AdTelemetryData& data);
    static void LogEvent(const std::optional<TelemetryEvent>& telemetryEvent);
    static void LogEvent(const AdTelemetryData& data) { LogEvent(GetTelemetryEvent(data)); }
    static void SaveAdCount(Configurations::AdConfig::AdType type);
    static void LoadAdWatchedCount();

    static int RewardWatched();
    static int InterWatched();
    static int VideoWatched();
    static int HubButtonWatched();
};

} // namespace Orvik::Advertisements::Telemetry
