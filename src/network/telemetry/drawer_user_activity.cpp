/*
 * Records what a user sees and taps in the drawer and logs it as events. Callers store values and
 * taps first; an opening or closing method then derives further values, copies the chosen keys
 * into the event parameters and logs them. Logging empties the parameters but keeps the stored
 * values, so what was stored for an opening is still there at the close. CloseOVLandingPage ends
 * the session by clearing the rest.
 */
#include "network/telemetry/drawer_user_activity.h"

#include "core/values/ordered_map.h"
#include "engine/base/per_app.h"
#include "network/core/orvik_network_service.h"
#include "network/core/orvik_network_user.h"
#include "network/telemetry/orvik_network_telemetry.h"
#include "telemetry/orvik_telemetry.h"

#include <map>
#include <vector>

namespace {

constexpr std::string_view NO_TAP = "NoTap";
constexpr std::string_view NO_APPS = "NoApps";

// The values are the long-lived store and the parameters the event being built. The three tables
// below them gather taps until the landing page closes.
struct DrawerTables {
    std::map<std::string, std::string, std::less<>> values;
    TelemetryParameters parameters;
    OrderedMap<std::string, std::string> tapped;
    std::vector<std::string> campaignTokens;
    std::vector<std::string> positions;
};

DrawerTables& Tables() {
    return PerApp<DrawerTables>::Get();
}

bool Has(std::string_view key) {
    // A key stored with an empty value counts as present here, although Value returns the same
    // empty string for it as for a missing key.
    return Tables().values.contains(key);
}

std::string Value(std::string_view key) {
    const auto found = Tables().values.find(key);
    return found == Tables().values.end() ? std::string() : found->second;
}

void SetDefault(std::string_view key, std::string_view value) {
    if (!Has(key)) {
        DrawerUserActivity::AddTelemetry(key, value);
    }
}

void AddProperties(std::initializer_list<std::string_view> keys) {
    for (const std::string_view key : keys) {
        DrawerUserActivity::AddProperty(key);
    }
}

std::vector<std::string> Split(const std::string& text) {
    // Starts with one part, so the result is never empty: "" gives one empty part and "a,,b" gives
    // three, the middle one empty. Callers have to skip the empty ones.
    std::vector<std::string> parts(1);
    for (const char c : text) {
        if (c == ',') {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

std::string Join(const std::vector<std::string>& items, std::string_view empty) {
    std::string joined;
    for (const std::string& item : items) {
        joined += joined.empty() ? item : "," + item;
    }
    // The fallback word stands in when there is nothing to list, so the reported value is not
    // blank.
    return joined.empty() ? std::string(empty) : joined;
}

void Log(std::string_view event) {
    OrvikTelemetry::LogEvent(event, Tables().parameters);
    // Emptied after logging, so that no key of this event leaks into the next one.
    Tables().parameters.clear();
}

} // namespace

void DrawerUserActivity::AddTelemetry(std::string_view key, std::string_view value) {
    Tables().values.insert_or_assign(std::string(key), std::string(value));
}

void DrawerUserActivity::AddProperty(std::string_view key) {
    // A key that was never stored is left out of the event altogether.
    if (Has(key)) {
        Tables().parameters.insert_or_assign(std::string(key), Value(key));
    }
}

void DrawerUserActivity::IconTapped(const std::string& icon, const std::string& filename) {
    // Only the latest tap is kept, so the tapped count at closing is 0 or 1.
    Tables().tapped.clear();
    Tables().tapped.insert_or_assign(icon, filename);
}

void DrawerUserActivity::PromptStore(const std::string& campaignToken) {
    Tables().campaignTokens.push_back(campaignToken);
}

void DrawerUserActivity::AddDrawerAppTappedPosition(const std::string& position) {
    Tables().positions.push_back(position);
}

std::string DrawerUserActivity::ListOfInstalledApps() {
    const OrvikNetworkUser* user = OrvikNetworkService::User();
    // Without a user the list is empty, which ListOfAppsOwned reports as "0" and "NoApps".
    return user ? user->UserTelemetry.ListOfInstalledApps : std::string();
}

void DrawerUserActivity::ListOfAppsOwned(const std::string& list) {
    std::vector<std::string> owned;
    for (const std::string& code : Split(list)) {
        // Empty parts are dropped before counting: "a,,b" stores a count of 2 and the list "a,b".
        if (!code.empty()) {
            owned.push_back(code);
        }
    }
    AddTelemetry("nb_apps_owned", std::to_string(owned.size()));
    AddTelemetry("list_apps_owned", Join(owned, NO_APPS));
}

void DrawerUserActivity::AddConnectionInfo() {
    TelemetryParameters connection;
    OrvikNetworkTelemetry::SetConnectionStatus(connection);
    for (const auto& [key, value] : connection) {
        // Stored first, because AddProperties copies only from the stored values.
        AddTelemetry(key, value);
    }
    AddProperties({"connection_status", "connection_type"});
}

void DrawerUserActivity::OpenOVDrawer() {
    if (!Has("list_icons_displayed")) {
        AddTelemetry("list_icons_displayed", NO_APPS);
        AddTelemetry("nb_icons_displayed", "0");
    }
    AddProperties({"entry_point", "list_icons_displayed", "nb_icons_displayed"});
    // This must run before the next line, which copies the two values it stores.
    ListOfAppsOwned(ListOfInstalledApps());
    AddProperties({"list_apps_owned", "nb_apps_owned"});
    Log("OpenOVDrawer");
}

void DrawerUserActivity::OpenOVPromptDrawer() {
    AddProperties(
        {"entry_point", "app_name", "app_name_details", "app_position", "list_icons_displayed", "nb_icons_displayed"});
    // The name is read from the event's parameters, not from the store. If it is absent the loop
    // is skipped and the app is reported as not installed.
    const auto copied = Tables().parameters.find("app_name");
    bool isInstalled = false;
    if (copied != Tables().parameters.end()) {
        for (const std::string& code : Split(ListOfInstalledApps())) {
            // Whole codes are compared, so "ab" does not match an installed "abc".
            isInstalled = isInstalled || (!code.empty() && code == copied->second);
        }
    }
    AddTelemetry("app_currently_installed", isInstalled ? "true" : "false");
    AddProperty("app_currently_installed");
    Log("OpenOVPromptDrawer");
}

void DrawerUserActivity::CloseOVLandingPage() {
    DrawerTables& tables = Tables();
    AddTelemetry("position_game_tapped", Join(tables.positions, NO_TAP));
    AddTelemetry("nb_icons_tapped", std::to_string(tables.tapped.size()));
    std::vector<std::string> icons;
    std::vector<std::string> files;
    // Both lists are filled in the same pass, so an icon and its file have the same place in each.
    for (const auto& [icon, file] : tables.tapped) {
        icons.push_back(icon);
        files.push_back(file);
    }
    AddTelemetry("list_icons_tapped", Join(icons, NO_TAP));
    AddTelemetry("list_icons_tapped_details", Join(files, NO_TAP));
    AddTelemetry("campaign_name", Join(tables.campaignTokens, NO_TAP));
    ListOfAppsOwned(ListOfInstalledApps());
    int owned = 0;
    for (const std::string& code : Split(ListOfInstalledApps())) {
        // Counts the installed codes that were also tapped: with "a,b" installed and "b" tapped
        // the result is 1.
        owned += !code.empty() && tables.tapped.contains(code) ? 1 : 0;
    }
    AddTelemetry("nb_icons_tapped_owned", std::to_string(owned));
    AddProperty("list_apps_owned");
    SetDefault("close_reason", "Play");
    SetDefault("early_concept_response", "N/A");
    SetDefault("duration", "0");
    SetDefault("drawer_displayed", "false");
    // Checked after the default above, so a drawer never marked as displayed counts as "false"
    // too. Any icon list stored earlier is then replaced by "NoApps" and "0".
    if (!Has("list_icons_displayed") || Value("drawer_displayed") == "false") {
        AddTelemetry("list_icons_displayed", NO_APPS);
        AddTelemetry("nb_icons_displayed", "0");
    }
    AddProperties({"entry_point", "nb_icons_tapped", "list_icons_displayed", "nb_icons_displayed", "list_apps_owned",
                   "nb_apps_owned", "list_icons_tapped", "list_icons_tapped_details", "campaign_name",
                   "nb_icons_tapped_owned", "duration", "drawer_displayed", "close_reason", "early_concept_response",
                   "position_game_tapped"});
    AddConnectionInfo();
    Log("CloseLandingPage");
    // Cleared only after logging, since the event is built from these tables. The next session
    // starts with no taps or values from this one.
    tables.tapped.clear();
    tables.values.clear();
    tables.campaignTokens.clear();
    tables.positions.clear();
}
