/*
 * Reads campaigns from JSON into location entries, each with a filtered app list and an index that
 * cycles through it. Loading runs from LoadFromJsonFile through FromHashtable and FilterApps to
 * LoadAppCyclePosition. Afterwards GetApp reads the current app and SaveAppCyclePosition moves on,
 * so a caller needs both to walk the list.
 */
#include "network/hub/configurations/orvik_network_hub_campaign_configuration.h"

#include "core/extensions/hashtable_extensions.h"
#include "network/core/apps/apps_query_service.h"
#include "network/core/apps/orvik_network_distribution_configuration.h"
#include "network/hub/configurations/orvik_network_hub_cycle.h"
#include "persistence/save/save_manager.h"

#include <fmt/format.h>

#include <algorithm>

namespace Orvik::OrvikNetwork::Hub::Configurations {

namespace {

using eCycle = OrvikNetworkHubCycle::eType;

// A null list gives an empty vector.
std::vector<std::string> Texts(const ListPtr& list) {
    std::vector<std::string> texts;
    if (list) {
        for (const Boxed& item : *list) {
            texts.push_back(item.ToString());
        }
    }
    return texts;
}

} // namespace

using LocationEntry = OrvikNetworkHubCampaignConfiguration::LocationEntry;

void OrvikNetworkHubCampaignConfiguration::LoadFromJsonFile(const JSONFile& jsonFile) {
    const TablePtr& values = jsonFile.Values();
    // An empty file keeps the earlier flags and locations, whereas a filled one without
    // "Campaigns" still clears the locations.
    if (values->empty()) {
        return;
    }
    // Both flags must be read before the loop, because FilterApps takes them from this object
    // while the entries are built.
    m_RePrioritizeInstalledApps = HashtableExtensions::GetValue<bool>(values, "ReprioritizeInstalledApps", true);
    m_ShowInstalledApps = HashtableExtensions::GetValue<bool>(values, "ShowInstalledApps", false);
    m_Locations.clear();
    const TablePtr campaigns = HashtableExtensions::GetValue<TablePtr>(values, "Campaigns", nullptr);
    if (!campaigns) {
        return;
    }
    for (const auto& [name, value] : *campaigns) {
        const TablePtr table = value.Table();
        // The campaign's name doubles as an app code: an unavailable app drops its whole campaign.
        if (!table || !OrvikNetworkDistributionUtility::IsAppAvailable(name)) {
            continue;
        }
        LocationEntry entry = LocationEntry::FromHashtable(*table, *this);
        // Must come before LoadAppCyclePosition, which builds its save key from Type.
        entry.Type = name;
        entry.LoadAppCyclePosition();
        m_Locations.push_back(std::move(entry));
    }
}

// Walks to the end, so the last of several matches wins; null when none matches. The pointer leads
// into m_Locations and dies with the next load that clears it.
LocationEntry* OrvikNetworkHubCampaignConfiguration::GetLocationByType(const std::string& type) {
    LocationEntry* found = nullptr;
    for (LocationEntry& entry : m_Locations) {
        if (entry.Type == type) {
            found = &entry;
        }
    }
    return found;
}

std::shared_ptr<OrvikNetworkCreativesConfiguration::AppMetadata>
OrvikNetworkHubCampaignConfiguration::GetAppMetadata(const std::string& appName) {
    return OrvikNetworkCreativesConfiguration::GetAppMetadata(appName);
}

// Changes the list it is given and returns that same list.
std::vector<std::string>&
OrvikNetworkHubCampaignConfiguration::FilterApps(std::vector<std::string>& apps,
                                                 const OrvikNetworkHubCampaignConfiguration& configuration) {
    // The loop walks a copy because it erases from and appends to apps.
    const std::vector<std::string> walked = apps;
    for (const std::string& app : walked) {
        if (AppFilter::IsAppInstalled(app)) {
            if (!configuration.m_ShowInstalledApps) {
                std::erase(apps, app);
            } else if (configuration.m_RePrioritizeInstalledApps) {
                // Moves an installed app to the end: A, B, C with A and C installed becomes B, C,
                // A and then B, A, C. Erase removes every copy, so duplicates of an installed app
                // shrink to one.
                std::erase(apps, app);
                apps.push_back(app);
            }
        }
        // Also tested for installed apps, so one just moved to the end can still be dropped.
        if (!OrvikNetworkDistributionUtility::IsAppAvailable(app)) {
            std::erase(apps, app);
        }
    }
    const auto zep = std::ranges::find(apps, std::string(ZEP_CODE));
    if (zep != apps.end()) {
        // Computed before the erase. In a list too short for ZEP_INDEX the target is the last
        // place: with two apps it is 1, which is the end once one is erased.
        const size_t target = apps.size() >= ZEP_INDEX + 1 ? ZEP_INDEX : apps.size() - 1;
        apps.erase(zep);
        apps.insert(apps.begin() + static_cast<std::ptrdiff_t>(target), std::string(ZEP_CODE));
    }
    return apps;
}

LocationEntry LocationEntry::FromHashtable(const LooseTable& table,
                                           const OrvikNetworkHubCampaignConfiguration& configuration) {
    LocationEntry entry;
    if (const ListPtr locations = HashtableExtensions::GetValue<ListPtr>(table, "Locations", nullptr)) {
        entry.Locations = Texts(locations);
    }
    entry.m_CycleType = HashtableExtensions::GetValue<std::string>(table, "CycleType", "ResumeCycle");
    entry.MaxNbIconToShow = HashtableExtensions::GetValue<int>(table, "MaxNbIconToShow", 0);
    entry.m_SuppressExitGateOnSuccess = HashtableExtensions::GetValue<bool>(table, "SuppressExitGateOnSuccess", true);
    // Without the key the list stays empty; a key whose value is not a list gives "Default"
    // instead, which is then filtered like any other code.
    if (!table.Contains("Apps")) {
        return entry;
    }
    const ListPtr apps = HashtableExtensions::GetValue<ListPtr>(table, "Apps", nullptr);
    entry.Apps = apps ? Texts(apps) : std::vector<std::string>{"Default"};
    FilterApps(entry.Apps, configuration);
    // Zero means no limit and a negative number empties the list. Cutting after the filter keeps
    // removed apps from using up places: five left with a limit of 3 keeps the first three. The
    // min stops resize from adding empty names.
    if (entry.MaxNbIconToShow != 0) {
        entry.Apps.resize(std::min(entry.Apps.size(), static_cast<size_t>(std::max(entry.MaxNbIconToShow, 0))));
    }
    return entry;
}

std::string LocationEntry::SaveKey() const {
    // The key contains Type, so each campaign keeps its own position.
    return fmt::format(fmt::runtime(CYCLE_SAVE_KEY), Type);
}

void LocationEntry::LoadAppCyclePosition() {
    if (OrvikNetworkHubCycle::CycleType(m_CycleType) != eCycle::ResumeCycle) {
        m_AppIndex = 0;
        return;
    }
    m_AppIndex = SaveManager::Instance().Load(SaveKey(), m_AppIndex);
    // The list may be shorter than when the index was saved: a saved 4 with three apps falls back
    // to 0.
    if (m_AppIndex < 0 || static_cast<size_t>(m_AppIndex) >= Apps.size()) {
        m_AppIndex = 0;
    }
}

// Only ResumeCycle writes to the save; SessionCycle advances in memory, and NoCycle stays on the
// first app.
void LocationEntry::SaveAppCyclePosition() {
    switch (OrvikNetworkHubCycle::CycleType(m_CycleType)) {
    case eCycle::ResumeCycle:
        SetNextIndex();
        SaveManager::Instance().Save(SaveKey(), m_AppIndex);
        break;
    case eCycle::SessionCycle:
        SetNextIndex();
        break;
    case eCycle::NoCycle:
        m_AppIndex = 0;
        break;
    }
}

void LocationEntry::SetNextIndex() {
    // Three apps give 0, 1, 2, 0. An empty list takes the plain increment, as a modulo by zero is
    // undefined.
    m_AppIndex = Apps.empty() ? m_AppIndex + 1 : (m_AppIndex + 1) % static_cast<int>(Apps.size());
}

// Does not advance, so repeated calls give the same app until SaveAppCyclePosition runs. An empty
// list gives an empty string.
std::string LocationEntry::GetApp() {
    if (Apps.empty()) {
        return {};
    }
    if (m_AppIndex < 0 || static_cast<size_t>(m_AppIndex) >= Apps.size()) {
        m_AppIndex = 0;
    }
    return Apps[static_cast<size_t>(m_AppIndex)];
}

} // namespace Orvik::OrvikNetwork::Hub::Configurations
