#include "network/core/orvik_network_user.h"

#include "ads/advertisement_helper.h"
#include "ads/services/ad_status_listener.h"
#include "ads/services/advertisement_status_handler.h"
#include "core/clock/validated_time.h"
#include "core/extensions/string_extensions.h"
#include "core/timing/delay_call.h"
#include "engine/base/strings.h"
#include "engine/platform/date_time.h"
#include "native/utilities/search_ad_attribution_details_listener.h"
#include "native/utilities/utils.h"
#include "network/hub/orvik_network_hub_wrapper.h"
#include "network/telemetry/orvik_network_telemetry.h"
#include "persistence/cloud/persistent_data.h"
#include "persistence/save/save_manager.h"
#include "telemetry/orvik_telemetry.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::string_view LOG_TAG = "OVW";
constexpr float LAUNCH_DELAY_SECONDS = 2.0f;
constexpr std::string_view UNKNOWN_DATE = "unknown";

bool IsUnsetDate(const std::string& date) {
    return date.empty() || Strings::EqualsIgnoringCase(date, UNKNOWN_DATE);
}

/// Whole days from the stored date to today; none when it does not parse.
std::optional<int32_t> DaysSince(const std::string& date, const std::string& today) {
    const auto from = DateTime::Parse(date, OrvikNetworkUser::DATE_FORMAT);
    const auto to = DateTime::Parse(today, OrvikNetworkUser::DATE_FORMAT);
    if (!from || !to) {
        return std::nullopt;
    }
    return static_cast<int32_t>(std::floor(to->DaysSince(*from)));
}

size_t CountParts(const std::string& list) {
    return static_cast<size_t>(std::ranges::count(list, ',')) + 1;
}

} // namespace

OrvikNetworkUser::OrvikNetworkUser() {
    LoadRecord();
}

void OrvikNetworkUser::LoadRecord() {
    const std::string fallback = OrvikNetworkTracking().ToJson();
    SaveManager& saves = SaveManager::Instance();
    saves.AddCloudKey(SAVE_KEY, false);
    std::string candidate = saves.Load(SAVE_KEY, std::string_view());
    Utils::SendLogsToConsole(LOG_TAG, "Loading SaveData from KeyChain");
    std::string stored;
    PersistentData::LoadString(
        SAVE_KEY, Callback<const std::string&>::Unowned([&stored](const std::string& text) { stored = text; }));
    if (stored.empty()) {
        PersistentData::SaveString(SAVE_KEY, candidate);
        saves.Remove(SAVE_KEY);
    } else {
        candidate = stored;
    }
    UserTelemetry = OrvikNetworkTracking::FromJson(candidate.empty() ? fallback : candidate);
}

void OrvikNetworkUser::InitializeUserTelemetry(const std::string& projectID) {
    UserTelemetry.ProjectID = projectID;
    SearchAdAttributionDetailsListener::Instance().Result.Add(this, &OrvikNetworkUser::OnSearchAdResultReceived);
    Orvik::Advertisements::AdvertisementHelper::AdvertisementsReady().Add(this,
                                                                          &OrvikNetworkUser::OnAdvertisementsReady);
    LoadTelemetryData();
    SaveTelemetry();
}

void OrvikNetworkUser::OnAdvertisementsReady() {
    Orvik::Advertisements::Services::AdvertisementStatusHandler::RegisterAdvertisementCallbacks(
        {this, &OrvikNetworkUser::OnAdSeenByUser});
}

void OrvikNetworkUser::LoadTelemetryData() {
    SaveManager& saves = SaveManager::Instance();
    if (!saves.ContainsKey(FIRST_INSTALL_KEY)) {
        saves.Save(FIRST_INSTALL_KEY, true);
        ++UserTelemetry.TotalNbInstall;
    }
    const std::string today = Timestamp::GetDateTime();
    if (IsUnsetDate(UserTelemetry.InitialInstallDate)) {
        UserTelemetry.InitialInstallDate = today;
    }
    if (IsUnsetDate(UserTelemetry.FirstTimeInstallDate)) {
        UserTelemetry.FirstTimeInstallDate =
            UserTelemetry.TotalNbInstall < 2 ? UserTelemetry.InitialInstallDate : today;
    }
    if (saves.IsFirstLaunch() && UserTelemetry.TotalNbInstall > 1) {
        UserTelemetry.ReInstallDate = today;
    }
    Utils::SendLogsToConsole(LOG_TAG, "OVW: InitialInstallDate " + UserTelemetry.InitialInstallDate);
    if (!UserTelemetry.FirstTimeInstallDate.empty()) {
        Utils::SendLogsToConsole(LOG_TAG, "OVW: FirstTimeInstallDate " + UserTelemetry.FirstTimeInstallDate);
        if (const auto days = DaysSince(UserTelemetry.FirstTimeInstallDate, today)) {
            UserTelemetry.NbDaysSinceInitialInstall = *days;
        }
    }
    if (!UserTelemetry.ReInstallDate.empty()) {
        Utils::SendLogsToConsole(LOG_TAG, "OVW: ReInstallDate " + UserTelemetry.ReInstallDate);
        if (const auto days = DaysSince(UserTelemetry.ReInstallDate, today)) {
            UserTelemetry.NbDaysSinceReInstall = *days;
        }
    }
    ++UserTelemetry.TotalNbLaunch;
    UserTelemetry.iCloudEnabled = saves.iCloudEnabled();
    UserTelemetry.OrvikID = OrvikNetworkID;
}

void OrvikNetworkUser::SaveTelemetry() {
    PersistentData::SaveString(SAVE_KEY, UserTelemetry.ToJson());
}

void OrvikNetworkUser::BuildUserProperties() {
    const std::string& apps = UserTelemetry.ListOfInstalledApps;
    SetUserProperty("list_app_current", apps);
    if (!apps.empty()) {
        SetUserProperty("nb_app_current", std::to_string(CountParts(apps)));
    }
    if (!UserTelemetry.ProjectID.empty()) {
        SetUserProperty("project_name", UserTelemetry.ProjectID);
    }
    if (!UserTelemetry.OrvikID.empty()) {
        SetUserProperty("orvik_id", UserTelemetry.OrvikID);
    }
    SetUserProperty("NB_DAYS_SINCE_INITIAL_INSTALL", std::to_string(UserTelemetry.NbDaysSinceInitialInstall));
    SetUserProperty("NB_DAYS_SINCE_REINSTALL", std::to_string(UserTelemetry.NbDaysSinceReInstall));
    SetUserProperty("total_ads_seen", std::to_string(UserTelemetry.TotalAdsSeen));
    SetUserProperty("app_orientation", OrvikNetworkTelemetry::GetIsLandscape() ? "Landscape" : "Portrait");
    SaveTelemetry();
}

void OrvikNetworkUser::SetUserProperty(std::string_view key, const UserPropertyValue& value) {
    OrvikTelemetry::SetUserProperty(key, value);
}

void OrvikNetworkUser::LogInitEvents() {
    OrvikNetworkTelemetry::LogInstall();
    DelayCall::BySeconds(LAUNCH_DELAY_SECONDS, {this, &OrvikNetworkUser::LogLaunch});
}

void OrvikNetworkUser::LogLaunch() {
    OrvikNetworkTelemetry::Launch();
    ResumeLaunch::Init();
}

void OrvikNetworkUser::OnSearchAdResultReceived(const LooseTable& attribution, bool clicked) {
    if (SearchAdAttributionDetailsListener* listener = SearchAdAttributionDetailsListener::Find()) {
        listener->Result.Remove(this, &OrvikNetworkUser::OnSearchAdResultReceived);
    }
    UserTelemetry.SearchAdDataAvailable = clicked;
    OrvikNetworkTelemetry::LogIdentifySource();
    SaveTelemetry();
}

void OrvikNetworkUser::OnAdSeenByUser(Orvik::Advertisements::Services::AdStatusListener& listener) {
    using Status = Orvik::Advertisements::Services::AdStatusListener::eAdvertisementServiceStatus;
    using Orvik::OrvikNetwork::Hub::eHubTrigger;
    using Orvik::OrvikNetwork::Hub::OrvikNetworkHubWrapper;
    if (listener.Status() != Status::AD_DISPLAYED || OrvikNetworkHubWrapper::HubTrigger() != eHubTrigger::AUTOMATIC) {
        return;
    }
    ++UserTelemetry.TotalAdsSeen;
    SetUserProperty("total_ads_seen", std::to_string(UserTelemetry.TotalAdsSeen));
    SaveTelemetry();
}

std::string OrvikNetworkUser::PlayerTierByLocale() const {
    return PlayerDefinition::CountryTierByLocale();
}
