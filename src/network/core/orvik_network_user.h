#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/values/loose_table.h"
#include "engine/base/ref.h"
#include "network/core/orvik_network_tracking.h"
#include "telemetry/user_properties.h"

namespace Orvik::Advertisements::Services {
class AdStatusListener;
}

/// The player of this device in the app network: its id and its tracking record.
class OrvikNetworkUser : public Referable {
public:
    static constexpr std::string_view SAVE_KEY = "OrvikNetwork";
    static constexpr std::string_view FIRST_INSTALL_KEY = "OrvikNetworkFirstInstall";
    static constexpr std::string_view DATE_FORMAT = "yyyy-MM-dd";
    static constexpr std::string_view SPENDING_TIER = "P00";

    /// Loads the record, or starts a new one.
    OrvikNetworkUser();

    void InitializeUserTelemetry(const std::string& projectID);
    void LoadTelemetryData();
    void SaveTelemetry();
    void BuildUserProperties();
    void SetUserProperty(std::string_view key, const UserPropertyValue& value);
    void LogInitEvents();
    void LogLaunch();
    void OnSearchAdResultReceived(const LooseTable& attribution, bool clicked);
    void OnAdSeenByUser(Orvik::Advertisements::Services::AdStatusListener& listener);

    std::string OrvikNetworkID;
    OrvikNetworkTracking UserTelemetry;

    [[nodiscard]] std::string PlayerTierByLocale() const;
    [[nodiscard]] std::string PlayerSpendingTier() const { return std::string(SPENDING_TIER); }

private:
    void LoadRecord();
    void OnAdvertisementsReady();
};
