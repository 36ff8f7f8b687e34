#pragma once

#include <string>
#include <string_view>

/// The cross-promotion drawer's and landing page's telemetry: values gathered as they happen, copied into each event.
namespace DrawerUserActivity {

void AddTelemetry(std::string_view key, std::string_view value);
/// Copies the value into the event, only when it has one.
void AddProperty(std::string_view key);
/// Only the latest tap is kept.
void IconTapped(const std::string& icon, const std::string& filename);
void PromptStore(const std::string& campaignToken);
void AddDrawerAppTappedPosition(const std::string& position);
std::string ListOfInstalledApps();
/// Sets "nb_apps_owned" and "list_apps_owned" from the installed list.
void ListOfAppsOwned(const std::string& list);
void AddConnectionInfo();

void OpenOVDrawer();
void OpenOVPromptDrawer();
void CloseOVLandingPage();

} // namespace DrawerUserActivity
