#pragma once

#include <string>
#include <vector>

#include "network/hub/configurations/orvik_network_hub_cycle.h"
#include "persistence/configuration/filterable_configuration.h"

namespace Orvik::OrvikNetwork::Hub::Button {

/// One button animation: its template suffix, and whether it was already served in this round of random picks.
struct ButtonType {
    std::string Name;
    bool IsUsed = false;
};

namespace OrvikNetworkHubButtonConfig {

/// Where the button may stand and how it behaves there.
struct LocationEntry {
    static const LocationEntry Empty;

    /// Keys that are missing keep the defaults of `Empty`.
    static LocationEntry FromHashtable(TableView table);

    int AppCycleTimeInSecs = 5;
    int CycleStartDelayInSecs = 10;
    bool EnabledForFreeUser = false;
    std::string ButtonOffsetPercentage = "0,0";
    std::vector<std::string> ButtonTypes = {"Complex"};
};

} // namespace OrvikNetworkHubButtonConfig

/// Which apps the hub button cycles through, where it may appear and with which animations.
class OrvikNetworkHubButtonConfiguration : public FilterableConfiguration {
public:
    static constexpr std::string_view CONFIG_KEY = "OrvikNetworkHubButton";

    /// Overrides left no location at all: the button standing anywhere must go, and its placement be forgotten.
    Event<> LocationsEmptied;

    struct Keys {
        static constexpr const char* SHOW_EXIT_GATE = "ShowExitGate";
        static constexpr const char* USE_BUTTON_AGE_GATE = "UseButtonAgeGate";
        static constexpr const char* STANDARD_IMAGE_RESOLUTION = "StandardImageResolution";
        static constexpr const char* FETCH_FROM_SERVER_IN_HOURS = "FetchFromServerInHours";
        static constexpr const char* REPRIORITIZE_INSTALLED_APPS = "ReprioritizeInstalledApps";
        static constexpr const char* ICON_COUNT_TO_REPRIORITIZE = "IconCountToReprioritizeInstalledApps";
        static constexpr const char* MAX_NB_ICON_TO_SHOW = "MaxNbIconToShow";
        static constexpr const char* CYCLE_TYPE = "CycleType";
        static constexpr const char* MASK = "Mask";
        static constexpr const char* OUTLINE = "Outline";
        static constexpr const char* APPS = "Apps";
        static constexpr const char* SIMPLE_ANIMATIONS = "SimpleAnimations";
        static constexpr const char* COMPLEX_ANIMATIONS = "ComplexAnimations";
        static constexpr const char* LOCATIONS = "Locations";
    };

    struct Defaults {
        static constexpr bool SHOW_EXIT_GATE = true;
        static constexpr bool USE_BUTTON_AGE_GATE = false;
        static constexpr int STANDARD_IMAGE_RESOLUTION = 128;
        static constexpr int FETCH_FROM_SERVER_IN_HOURS = 24;
        static constexpr bool REPRIORITIZE_INSTALLED_APPS = true;
        static constexpr int ICON_COUNT_TO_REPRIORITIZE = 5;
        static constexpr int MAX_NB_ICON_TO_SHOW = 0;
        static constexpr const char* CYCLE_TYPE = "NoCycle";
        static std::vector<ButtonType> SimpleAnimations();
        static std::vector<ButtonType> ComplexAnimations();
        /// "MainMenu" and "InGame", where the button is not enabled.
        static TablePtr Locations();
    };

    /// The path of an icon chosen by weight for the app; empty for an app the catalogue does not know.
    static std::string ExpandIconName(const std::string& app);
    /// Every icon of the apps, then the mask and the outline once per app.
    static std::vector<std::string> GetRemoteTextureUris(const std::vector<std::string>* apps,
                                                         const std::string& maskPath, const std::string& outlinePath);
    /// The entries of the values that are tables, in order.
    static std::vector<OrvikNetworkHubButtonConfig::LocationEntry> GetLocationEntries(const TablePtr& table);

    std::string Key() const override { return std::string(CONFIG_KEY); }
    void LoadFromJsonFile(const JSONFile& file) override;

    Configurations::OrvikNetworkHubCycle::eType CycleType() const;
    int MaxNbIconToShow() const { return m_MaxNbIconToShow; }
    bool ShowExitGate() const { return m_ShowExitGate; }
    bool UseButtonAgeGate() const { return m_UseButtonAgeGate; }
    int StandardImageResolution() const { return m_StandardImageResolution; }
    int FetchFromServerInHours() const { return m_FetchFromServerInHours; }
    /// Null until a copy was read.
    const TablePtr& Locations() const { return m_Locations; }
    const std::vector<std::string>& TextureUris() const { return m_TextureUris; }
    bool ReprioritizeInstalledApps() const { return m_ReprioritizeInstalledApps; }
    int IconCountToReprioritizeInstalledApps() const { return m_IconCountToReprioritizeInstalledApps; }
    const std::string& Mask() const { return m_Mask; }
    const std::string& Outline() const { return m_Outline; }
    const std::vector<std::string>& Apps() const { return m_Apps; }
    std::vector<ButtonType>& SimpleAnimations() { return m_SimpleAnimations; }
    std::vector<ButtonType>& ComplexAnimations() { return m_ComplexAnimations; }

protected:
    void ApplyOverrides(const JSONFile& file, const LooseTable& overrides) override;

private:
    void ReadApps(TableView values);
    static std::vector<std::string> WithInstalledAppsLast(std::vector<std::string> apps, int keepWhileFewerThan);
    static void ReadAnimations(TableView values, const char* key, std::vector<ButtonType>& animations);

    std::string m_CycleType;
    int m_MaxNbIconToShow = 0;
    bool m_ShowExitGate = false;
    bool m_UseButtonAgeGate = false;
    int m_StandardImageResolution = 0;
    int m_FetchFromServerInHours = 0;
    TablePtr m_Locations;
    std::vector<std::string> m_TextureUris;
    bool m_ReprioritizeInstalledApps = false;
    int m_IconCountToReprioritizeInstalledApps = 0;
    std::string m_Mask;
    std::string m_Outline;
    std::vector<std::string> m_Apps;
    std::vector<ButtonType> m_SimpleAnimations = Defaults::SimpleAnimations();
    std::vector<ButtonType> m_ComplexAnimations = Defaults::ComplexAnimations();
};

} // namespace Orvik::OrvikNetwork::Hub::Button
