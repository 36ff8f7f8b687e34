/*
 * Collects values about the hub and interstitials as they happen and turns them into events when
 * one opens, is tapped or closes. Callers fill a per-app table of named values and lists; each
 * event method clears the outgoing parameters, derives its own values from the lists, copies the
 * named ones across and logs them. Since the copy is taken at that moment, a derived value must be
 * set before it is added. Closing then clears what was gathered about that showing.
 */
#include "network/telemetry/user_activity.h"

#include "core/values/ordered_map.h"
#include "engine/base/per_app.h"
#include "network/core/creatives/cached_download_request.h"
#include "network/core/orvik_network_service.h"
#include "network/core/orvik_network_user.h"
#include "telemetry/orvik_telemetry.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <vector>

namespace {

constexpr std::string_view UNKNOWN = "Unknown";
constexpr std::string_view NO_TAP = "NoTap";

struct HubTables {
    // Latest value of each key, kept across events until a close clears it.
    std::map<std::string, std::string, std::less<>> values;
    // Parameters of the event being built; emptied by StartEvent, so nothing carries over from the
    // event before.
    TelemetryParameters parameters;
    // Creative name to asset name: the keys feed "list_games_displayed" and the values
    // "list_creatives_displayed".
    OrderedMap<std::string, std::string> displayed;
    OrderedMap<std::string, std::string> tapped;
    std::vector<std::string> campaignTokens;
    std::vector<std::string> hubButtonPositions;
    // Not cleared on close, so it numbers the interstitials one after another.
    int sessionInterstitialCount = 0;
};

HubTables& Tables() {
    return PerApp<HubTables>::Get();
}

void Set(std::string_view key, std::string value) {
    Tables().values.insert_or_assign(std::string(key), std::move(value));
}

// Fills in a value only where the key is missing; an empty value already set counts as given and
// is kept.
void SetDefault(std::string_view key, std::string_view value) {
    if (!Tables().values.contains(key)) {
        Set(key, std::string(value));
    }
}

/// The value, or "Unknown" when it has none.
void AddProperty(std::string_view key) {
    const auto found = Tables().values.find(key);
    Tables().parameters.insert_or_assign(std::string(key),
                                         found == Tables().values.end() ? std::string(UNKNOWN) : found->second);
}

void AddProperties(std::initializer_list<std::string_view> keys) {
    for (const std::string_view key : keys) {
        AddProperty(key);
    }
}

template <class Range>
std::string Join(const Range& items, std::string_view empty) {
    // The comma is added once the text is non-empty: "A" and "B" give "A,B", and the fallback text
    // is used when nothing was joined.
    std::string joined;
    for (const auto& item : items) {
        joined += joined.empty() ? std::string(item) : "," + std::string(item);
    }
    return joined.empty() ? std::string(empty) : joined;
}

std::vector<std::string> Split(const std::string& text, std::string_view separators) {
    // Starts with one empty part, so an empty text gives one empty part rather than none, and
    // "A,,B" gives "A", "" and "B"; callers have to expect empty parts.
    std::vector<std::string> parts(1);
    for (const char c : text) {
        if (separators.find(c) != std::string_view::npos) {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

std::vector<std::string> Keys(const OrderedMap<std::string, std::string>& table) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : table) {
        keys.push_back(key);
    }
    return keys;
}

std::vector<std::string> Values(const OrderedMap<std::string, std::string>& table) {
    std::vector<std::string> values;
    for (const auto& [key, value] : table) {
        values.push_back(value);
    }
    return values;
}

void SetTappedIcons() {
    Set("list_download_tapped", Join(Keys(Tables().tapped), NO_TAP));
}

void SetTappedIconOwned() {
    int owned = 0;
    for (const std::string& code : Split(UserActivity::ListOfInstalledApps(), ",")) {
        // Counts installed codes that were tapped: with "A,B" installed and "B" tapped the result
        // is 1. Empty codes are passed over, as an empty list still splits into one.
        owned += !code.empty() && Tables().tapped.contains(code) ? 1 : 0;
    }
    Set("nb_icons_tapped_owned", std::to_string(owned));
}

void SetNBIconsDisplayed() {
    Set("nb_icons_displayed", std::to_string(Tables().displayed.size()));
}

void SetGamesDisplayed() {
    Set("list_games_displayed", Join(Keys(Tables().displayed), UNKNOWN));
}

// With the extension removed, this call can also set "creative_format", as a side effect of
// RemoveCreativeFormat.
void SetCreativesDisplayed(bool removeExtension) {
    const std::string names = Join(Values(Tables().displayed), "");
    Set("list_creatives_displayed", names.empty()     ? std::string(UNKNOWN)
                                    : removeExtension ? UserActivity::RemoveCreativeFormat(names)
                                                      : names);
}

void SetCreativesTapped(bool removeExtension) {
    const std::string names = Join(Values(Tables().tapped), "");
    Set("list_creatives_tapped", names.empty()     ? std::string(NO_TAP)
                                 : removeExtension ? UserActivity::RemoveCreativeFormat(names)
                                                   : names);
}

void SetCampaignName() {
    Set("campaign_name", Join(Tables().campaignTokens, NO_TAP));
}

void SetSessionInterstitialsShown() {
    Set("position_number_session", std::to_string(Tables().sessionInterstitialCount));
}

void SetHubButtonAppsTappedPosition() {
    Set("position_game_tapped", Join(Tables().hubButtonPositions, NO_TAP));
}

void Log(std::string_view event) {
    OrvikTelemetry::LogEvent(event, Tables().parameters);
}

void StartEvent() {
    Tables().parameters.clear();
}

// Run after logging, since it empties the parameters too. The interstitial count and the hub
// button positions are left alone; CloseHub clears the positions itself.
void ClearAfterClose() {
    HubTables& tables = Tables();
    tables.values.clear();
    tables.tapped.clear();
    tables.displayed.clear();
    tables.campaignTokens.clear();
    tables.parameters.clear();
}

} // namespace

void UserActivity::AddToHubTelemery(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

// Gives an empty text for a missing key, where an event would carry "Unknown".
std::string UserActivity::GetValueForKey(std::string_view key) {
    const auto found = Tables().values.find(key);
    return found == Tables().values.end() ? std::string() : found->second;
}

void UserActivity::CreativesDisplayed(const std::string& creativeName, const std::string& assetName,
                                      bool clearCreativesList) {
    // A clear starts a new list; without it entries add up, and a repeated creative name replaces
    // its asset instead of being listed twice.
    if (clearCreativesList) {
        Tables().displayed.clear();
    }
    Tables().displayed.insert_or_assign(creativeName, assetName);
}

void UserActivity::CreativesTapped(const std::string& iconName, const std::string& assetName) {
    // Clearing first keeps the latest tap alone, so the tapped lists hold at most one entry.
    Tables().tapped.clear();
    Tables().tapped.insert_or_assign(iconName, assetName);
}

// Tokens add up in order, repeats included, and are joined into "campaign_name" on close.
void UserActivity::PromptStore(const std::string& campaignToken) {
    Tables().campaignTokens.push_back(campaignToken);
}

void UserActivity::AddHubButtonAppTappedPosition(const std::string& position) {
    Tables().hubButtonPositions.push_back(position);
}

void UserActivity::SetCDNAnalytics(const CachedDownloadRequest* request) {
    // No request is reported as a local load from the cache, with zero size, speed and times.
    if (!request) {
        Set("KB_size", "0");
        Set("KB_speed", "0");
        Set("download_time", "0");
        Set("serving_info", "Local");
        Set("response_time", "0");
        Set("loaded_from_cache", "True");
        return;
    }
    Set("KB_size", std::to_string(request->KBsDownloaded()));
    Set("KB_speed", fmt::format("{}", request->DataTransferSpeed()));
    Set("download_time", fmt::format("{}", request->DownloadTime()));
    Set("serving_info", request->SeverInfo());
    Set("response_time", fmt::format("{}", request->ResponseTime()));
    Set("loaded_from_cache", request->LoadedFromCache() ? "True" : "False");
}

std::string UserActivity::GetCurrentSessionInterstitialCount() {
    return std::to_string(Tables().sessionInterstitialCount);
}

std::string UserActivity::ListOfInstalledApps() {
    const OrvikNetworkUser* user = OrvikNetworkService::User();
    return user ? user->UserTelemetry.ListOfInstalledApps : std::string();
}

std::string UserActivity::RemoveCreativeFormat(const std::string& assetNames) {
    std::vector<std::string> shortened;
    for (const std::string& name : Split(assetNames, ",")) {
        std::vector<std::string> parts = Split(name, "_.");
        // A name needs at least four parts to be shortened; "icon.png" has two and is left out of
        // the result.
        if (parts.size() < 4) {
            continue;
        }
        const std::string last = parts.back();
        const std::string beforeLast = parts[parts.size() - 2];
        if (!last.empty() && !beforeLast.empty()) {
            // Traced with "a_b_square.png": the parts are a, b, square and png; png and square are
            // taken out, "creative_format" becomes "square.png" and the name becomes "a_b".
            for (const std::string& removed : {last, beforeLast}) {
                if (const auto found = std::ranges::find(parts, removed); found != parts.end()) {
                    parts.erase(found);
                }
            }
            // Each name that gets here overwrites this value, so the last one decides the format.
            Set("creative_format", fmt::format("{}.{}", beforeLast, last));
        }
        std::string joined;
        for (const std::string& part : parts) {
            joined += joined.empty() ? part : "_" + part;
        }
        shortened.push_back(joined);
    }
    return Join(shortened, "");
}

// Logs without clearing the gathered values, so they are still there for the later close event.
void UserActivity::TapCTAOVHub() {
    StartEvent();
    SetTappedIcons();
    AddProperties({"open_reason", "icon_button_tapped", "entry_point", "hub_type", "app_name", "app_postion",
                   "list_download_tapped"});
    SetTappedIconOwned();
    SetNBIconsDisplayed();
    SetGamesDisplayed();
    SetCreativesDisplayed(false);
    SetCreativesTapped(false);
    AddProperties({"list_creatives_displayed", "list_creatives_tapped", "list_games_displayed", "nb_icons_displayed",
                   "nb_icons_tapped_owned", "button_animation"});
    Log("TapCTAOVHub");
}

void UserActivity::OpenHub() {
    StartEvent();
    AddProperties({"open_reason", "icon_button_tapped", "button_animation"});
    SetNBIconsDisplayed();
    AddProperties({"nb_icons_displayed", "entry_point", "entry_point_details", "hub_type"});
    Log("OpenHub");
}

void UserActivity::OpenInterstitial() {
    StartEvent();
    // Counted on opening, so the first interstitial is closed as position 1.
    ++Tables().sessionInterstitialCount;
    AddProperties({"open_reason", "icon_button_tapped"});
    SetNBIconsDisplayed();
    AddProperties({"nb_icons_displayed", "entry_point", "entry_point_details", "hub_type"});
    Log("OpenInterstitial");
}

void UserActivity::CloseInterstitial() {
    StartEvent();
    SetCampaignName();
    SetTappedIcons();
    SetSessionInterstitialsShown();
    SetTappedIconOwned();
    SetGamesDisplayed();
    // Displayed comes before tapped: when both set a format, the tapped creative's is what
    // "creative_format" keeps, and it is added to the event only after both have run.
    SetCreativesDisplayed(true);
    SetCreativesTapped(true);
    AddProperty("nb_icons_tapped_owned");
    // A close with no reason given is reported as "Play".
    SetDefault("close_reason", "Play");
    SetDefault("early_concept_response", "N/A");
    AddProperties({"creative_format",
                   "entry_point",
                   "entry_point_details",
                   "hub_type",
                   "close_reason",
                   "total_duration",
                   "nb_download_tapped",
                   "list_games_displayed",
                   "list_creatives_displayed",
                   "list_download_tapped",
                   "list_creatives_tapped",
                   "campaign_name",
                   "connection_status",
                   "connection_type",
                   "position_number_session",
                   "loaded_from_cache",
                   "response_time",
                   "download_time",
                   "KB_size",
                   "KB_speed",
                   "serving_info",
                   "early_concept_response"});
    Log("CloseInterstitial");
    ClearAfterClose();
}

void UserActivity::CloseHub() {
    StartEvent();
    SetCampaignName();
    SetTappedIcons();
    SetTappedIconOwned();
    SetNBIconsDisplayed();
    SetGamesDisplayed();
    SetCreativesDisplayed(false);
    SetCreativesTapped(false);
    SetHubButtonAppsTappedPosition();
    AddProperty("nb_icons_tapped_owned");
    SetDefault("close_reason", "Play");
    SetDefault("early_concept_response", "N/A");
    AddProperties({"icon_button_tapped", "button_animation", "entry_point", "entry_point_details", "hub_type",
                   "close_reason", "total_duration", "nb_icons_displayed", "nb_download_tapped", "list_games_displayed",
                   "list_creatives_displayed", "list_download_tapped", "list_creatives_tapped", "campaign_name",
                   "position_game_tapped", "connection_status", "connection_type", "early_concept_response"});
    Log("CloseHub");
    ClearAfterClose();
    // Cleared after the log, as "position_game_tapped" has just used the positions;
    // ClearAfterClose does not touch them.
    Tables().hubButtonPositions.clear();
}
