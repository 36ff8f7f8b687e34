#pragma once

#include "telemetry/referrer/google_play_install_referrer_client.h"

/// Logs "InstallReferral" once the store link that led to the install is known.
class GooglePlayTelemetry {
public:
    void LogInstallReferrerDetails();

private:
    GooglePlayInstallReferrerClient m_InstallReferrerClient;
};
