#pragma once

#include "engine/base/event.h"

#include <cstdint>
#include <optional>
#include <string>

/// Which store link led to the install, and when.
struct GooglePlayInstallReferrerDetails {
    /// None unless the text is such a record.
    static std::optional<GooglePlayInstallReferrerDetails> FromJson(std::string_view json);

    std::string ToString() const;

    bool GooglePlayInstant = false;
    int64_t InstallBeginTimestampSeconds = 0;
    std::string InstallReferrer;
    int64_t ReferrerClickTimestampSeconds = 0;
};

/// Fetches the referrer details from the store's plug-in once, and keeps them for later runs.
class GooglePlayInstallReferrerClient : public Referable {
public:
    Event<const GooglePlayInstallReferrerDetails&> DetailsReceived;

    GooglePlayInstallReferrerClient();

    const std::optional<GooglePlayInstallReferrerDetails>& Details() const { return m_Details; }
    /// Raises `DetailsReceived` at once if they are known, else once the store has told them.
    void RequestDetails();

    bool IsConnected() const;
    void Connect();
    void Disconnect();
    /// Empty while there is no connection.
    std::string GetReferrerDetailsJson() const;
    void RefreshReferrerDetails();

private:
    void OnConnectionOutcome(const std::string& callback);

    Event<> m_Connected;
    std::optional<GooglePlayInstallReferrerDetails> m_Details;
    bool m_IsConnecting = false;
};
