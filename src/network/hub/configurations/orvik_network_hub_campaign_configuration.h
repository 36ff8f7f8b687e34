#pragma once

#include <memory>
#include <string>
#include <vector>

#include "network/core/creatives/orvik_network_creatives_configuration.h"
#include "persistence/configuration/filterable_configuration.h"

namespace Orvik::OrvikNetwork::Hub::Configurations {

/// Which of the maker's apps the hub promotes at which ad locations.
class OrvikNetworkHubCampaignConfiguration : public FilterableConfiguration {
public:
    static constexpr std::string_view CONFIG_FILENAME = "OrvikNetworkHubCampaign";
    static constexpr std::string_view ZEP_CODE = "ZEP";
    static constexpr int ZEP_INDEX = 4;

    /// One campaign: the locations it serves and the apps it serves there, in order.
    class LocationEntry {
    public:
        static constexpr std::string_view CYCLE_SAVE_KEY = "{0}_ORVIK_NETWORK_CAMPAIGN_INDEX";

        static LocationEntry FromHashtable(const LooseTable& table,
                                           const OrvikNetworkHubCampaignConfiguration& configuration);

        void LoadAppCyclePosition();
        void SaveAppCyclePosition();
        void SetNextIndex();
        /// The app served now; an index past the end starts again at the first.
        std::string GetApp();

        [[nodiscard]] int AppIndex() const { return m_AppIndex; }
        [[nodiscard]] bool SuppressExitGate() const { return m_SuppressExitGateOnSuccess; }
        [[nodiscard]] const std::string& CycleTypeName() const { return m_CycleType; }

        std::string Type;
        std::vector<std::string> Locations;
        std::vector<std::string> Apps;
        int MaxNbIconToShow = 0;

    private:
        [[nodiscard]] std::string SaveKey() const;

        std::string m_CycleType = "ResumeCycle";
        bool m_SuppressExitGateOnSuccess = true;
        int m_AppIndex = 0;
    };

    std::string Key() const override { return std::string(CONFIG_FILENAME); }
    void LoadFromJsonFile(const JSONFile& jsonFile) override;

    [[nodiscard]] std::vector<LocationEntry>& Locations() { return m_Locations; }
    [[nodiscard]] const std::vector<LocationEntry>& Locations() const { return m_Locations; }
    /// The last campaign of that name, or null.
    LocationEntry* GetLocationByType(const std::string& type);
    static std::shared_ptr<OrvikNetworkCreativesConfiguration::AppMetadata> GetAppMetadata(const std::string& appName);
    /// Filters and reorders the list in place.
    static std::vector<std::string>& FilterApps(std::vector<std::string>& apps,
                                                const OrvikNetworkHubCampaignConfiguration& configuration);

    [[nodiscard]] bool RePrioritizeInstalledApps() const { return m_RePrioritizeInstalledApps; }
    [[nodiscard]] bool ShowInstalledApps() const { return m_ShowInstalledApps; }

private:
    std::vector<LocationEntry> m_Locations;
    bool m_RePrioritizeInstalledApps = true;
    bool m_ShowInstalledApps = false;
};

} // namespace Orvik::OrvikNetwork::Hub::Configurations
