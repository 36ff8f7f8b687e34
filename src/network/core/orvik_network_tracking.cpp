#include "network/core/orvik_network_tracking.h"

#include "core/json/json_convert.h"

namespace {

template <class T>
void Read(const JsonConvert::Node& node, const char* key, T& member) {
    const auto found = node.find(key);
    if (found == node.end()) {
        return;
    }
    try {
        member = found->get<T>();
    } catch (const JsonConvert::Node::exception&) {
        member = T();
    }
}

} // namespace

std::string OrvikNetworkTracking::ToJson() const {
    JsonConvert::Node node = JsonConvert::Node::object();
    node["OrvikID"] = OrvikID;
    node["ProjectID"] = ProjectID;
    node["OrvikIDCreated"] = OrvikIDCreated;
    node["TotalNbInstall"] = TotalNbInstall;
    node["TotalNbLaunch"] = TotalNbLaunch;
    node["iCloudEnabled"] = iCloudEnabled;
    node["ReInstall"] = ReInstall;
    node["FirstTimeInstallDate"] = FirstTimeInstallDate;
    node["InitialInstallDate"] = InitialInstallDate;
    node["ReInstallDate"] = ReInstallDate;
    node["SearchAdDataAvailable"] = SearchAdDataAvailable;
    node["TotalAdsSeen"] = TotalAdsSeen;
    node["ListOfInstalledApps"] = ListOfInstalledApps;
    node["NbDaysSinceInitialInstall"] = NbDaysSinceInitialInstall;
    node["NbDaysSinceReInstall"] = NbDaysSinceReInstall;
    node["TotalRewardedAdsCached"] = TotalRewardedAdsCached;
    node["TotalRewardedAdsViewed"] = TotalRewardedAdsViewed;
    node["TotalRewardedAdButtonTaps"] = TotalRewardedAdButtonTaps;
    node["TotalCurrencyFromRewardedAds"] = TotalCurrencyFromRewardedAds;
    node["RewardedAdsEligible"] = RewardedAdsEligible;
    return node.dump(JsonConvert::INDENT);
}

OrvikNetworkTracking OrvikNetworkTracking::FromJson(std::string_view json) {
    // A stored record lacks the keys it was saved without, and those read as zero, not as a new record's values.
    OrvikNetworkTracking record;
    record.OrvikID.clear();
    record.ProjectID.clear();
    record.ListOfInstalledApps.clear();
    record.RewardedAdsEligible = false;
    JsonConvert::Node node;
    try {
        node = JsonConvert::Parse(json);
    } catch (const std::exception&) {
        return record;
    }
    if (!node.is_object()) {
        return record;
    }
    Read(node, "OrvikID", record.OrvikID);
    Read(node, "ProjectID", record.ProjectID);
    Read(node, "OrvikIDCreated", record.OrvikIDCreated);
    Read(node, "TotalNbInstall", record.TotalNbInstall);
    Read(node, "TotalNbLaunch", record.TotalNbLaunch);
    Read(node, "iCloudEnabled", record.iCloudEnabled);
    Read(node, "ReInstall", record.ReInstall);
    Read(node, "FirstTimeInstallDate", record.FirstTimeInstallDate);
    Read(node, "InitialInstallDate", record.InitialInstallDate);
    Read(node, "ReInstallDate", record.ReInstallDate);
    Read(node, "SearchAdDataAvailable", record.SearchAdDataAvailable);
    Read(node, "TotalAdsSeen", record.TotalAdsSeen);
    Read(node, "ListOfInstalledApps", record.ListOfInstalledApps);
    Read(node, "NbDaysSinceInitialInstall", record.NbDaysSinceInitialInstall);
    Read(node, "NbDaysSinceReInstall", record.NbDaysSinceReInstall);
    Read(node, "TotalRewardedAdsCached", record.TotalRewardedAdsCached);
    Read(node, "TotalRewardedAdsViewed", record.TotalRewardedAdsViewed);
    Read(node, "TotalRewardedAdButtonTaps", record.TotalRewardedAdButtonTaps);
    Read(node, "TotalCurrencyFromRewardedAds", record.TotalCurrencyFromRewardedAds);
    Read(node, "RewardedAdsEligible", record.RewardedAdsEligible);
    return record;
}
