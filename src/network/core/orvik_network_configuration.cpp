/*
 * Reads the network-wide values from JSON, with the initializer's settings as fallback for the two
 * host addresses, and merges configured package ids into a table shared by all configurations.
 */
#include "network/core/orvik_network_configuration.h"

#include "core/extensions/hashtable_extensions.h"
#include "network/core/apps/apps_query_service.h"
#include "network/core/orvik_network_initializer.h"

#include <fmt/format.h>

namespace {

constexpr std::string_view CAMPAIGN_TOKEN_FORMAT = "OV_{0}";

} // namespace

// Empty while the initializer has no settings; CampaignTokenPrefix is then just "OV_", whereas a
// project id of "42" gives "OV_42".
std::string OrvikNetworkConfiguration::ProjectID() {
    const auto settings = OrvikNetworkInitializer::Settings();
    return settings ? settings->ProjectID : std::string();
}

std::string OrvikNetworkConfiguration::CampaignTokenPrefix() {
    return fmt::format(fmt::runtime(CAMPAIGN_TOKEN_FORMAT), ProjectID());
}

const std::map<std::string, std::string>& OrvikNetworkConfiguration::PackageIdMap() {
    return OrvikStudiosAndroidPackageIds::PackageIds();
}

void OrvikNetworkConfiguration::LoadFromJsonFile(const JSONFile& file) {
    const TablePtr& values = file.Values();
    // An empty file changes nothing. In any other file, a missing key puts its default back
    // instead of keeping the value of an earlier load.
    if (values->empty()) {
        return;
    }
    const auto settings = OrvikNetworkInitializer::Settings();
    m_Enabled = HashtableExtensions::GetValue<bool>(values, "Enabled", true);
    m_ProviderToken =
        HashtableExtensions::GetValue<std::string>(values, "ProviderToken", std::string(DEFAULT_PROVIDER_TOKEN));
    m_BaseURI = HashtableExtensions::GetValue<std::string>(values, "BaseURI", settings ? settings->BaseURI : "");
    m_ResumeLaunchInterval =
        HashtableExtensions::GetValue<double>(values, "ResumeLaunchInterval", DEFAULT_RESUME_LAUNCH_INTERVAL);
    m_BaseAPIURL =
        HashtableExtensions::GetValue<std::string>(values, "BaseAPIProdURL", settings ? settings->BaseAPIProdURL : "");
    m_APIKey = HashtableExtensions::GetValue<std::string>(values, "ProdAPIKey", "");
    const TablePtr packages = HashtableExtensions::GetValue<TablePtr>(values, "PackageIdMap", nullptr);
    if (!packages) {
        return;
    }
    // A reference to the shared table, so entries are added or overwritten in place and those the
    // file does not name remain.
    auto& map = OrvikStudiosAndroidPackageIds::PackageIds();
    for (const auto& [package, code] : *packages) {
        // Codes that are not text, and empty names or codes, are skipped, so they cannot replace
        // an existing entry.
        const std::string* text = code.TryAs<std::string>();
        if (!package.empty() && text && !text->empty()) {
            map.insert_or_assign(package, *text);
        }
    }
}
