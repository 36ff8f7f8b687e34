#include "telemetry/referrer/google_play_telemetry.h"

#include "telemetry/orvik_telemetry.h"

namespace {

void OnInstallReferrerDetailsReceived(const GooglePlayInstallReferrerDetails& details) {
    OrvikTelemetry::LogEvent(
        "InstallReferral", {{"InstallBeginTimestampSeconds", std::to_string(details.InstallBeginTimestampSeconds)},
                            {"InstallReferrer", details.InstallReferrer},
                            {"ReferrerClickTimestampSeconds", std::to_string(details.ReferrerClickTimestampSeconds)}});
}

} // namespace

void GooglePlayTelemetry::LogInstallReferrerDetails() {
    m_InstallReferrerClient.DetailsReceived.Add(OnInstallReferrerDetailsReceived);
    m_InstallReferrerClient.RequestDetails();
}
