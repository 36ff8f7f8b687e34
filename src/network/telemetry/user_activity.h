#pragma once

#include <string>
#include <string_view>

class CachedDownloadRequest;

/// The hub's telemetry: its screens put what they know into the hub values as it happens, and each event copies a
/// fixed list of keys from them.
namespace UserActivity {

void AddToHubTelemery(std::string_view key, std::string_view value);
/// Empty when the key has no value.
std::string GetValueForKey(std::string_view key);
void CreativesDisplayed(const std::string& creativeName, const std::string& assetName, bool clearCreativesList);
/// Only the latest tap is kept.
void CreativesTapped(const std::string& iconName, const std::string& assetName);
void PromptStore(const std::string& campaignToken);
void AddHubButtonAppTappedPosition(const std::string& position);
/// Without a request, the figures of a file that came from the disk.
void SetCDNAnalytics(const CachedDownloadRequest* request);
std::string GetCurrentSessionInterstitialCount();
std::string ListOfInstalledApps();
/// The names without their resolution and extension; writes "creative_format".
std::string RemoveCreativeFormat(const std::string& assetNames);

void TapCTAOVHub();
void OpenHub();
void OpenInterstitial();
void CloseInterstitial();
void CloseHub();

} // namespace UserActivity
