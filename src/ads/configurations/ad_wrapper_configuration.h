/*
 * Presents one ad service's settings as getters over private fields, which change only through
 * LoadFromJsonFile and AddLocation. Keys names the values looked up in the file, and Defaults
 * supplies both the starting values and the fallbacks for single values that a load does not
 * mention. The getters work before any load; they then describe a disabled service with one
 * placeholder location.
 */
#pragma once

#include "ads/configurations/ad_config.h"
#include "persistence/configuration/filterable_configuration.h"

#include <string>
#include <vector>

namespace Orvik::Advertisements::Configurations {

/// One ad service's values: whether it takes part, its pacing, its handler's times and the ads it offers where.
/// A service derives from it to name its key. Nothing is read from a stored copy.
class AdWrapperConfiguration : public SwrveDynamicConfiguration {
public:
    using AdEntry = AdConfig::AdEntry;

    // The wrong spelling has to stay: it is the key that older configs still contain, and
    // correcting it would stop their value from being read.
    static constexpr const char* INTERSITIALS_FIRST_RUN = "IntersitialsFirstRun";

    // Names as they appear in the JSON file; they have to match it exactly.
    struct Keys {
        static constexpr const char* ENABLED = "Enabled";
        static constexpr const char* SDK_PRIMARY_ID = "SDKPrimaryID";
        static constexpr const char* SDK_SECONDARY_ID = "SDKSecondaryID";
        static constexpr const char* TEST_MODE_ENABLED = "TestModeEnabled";
        static constexpr const char* PRELOAD_REQUIRED = "PreloadRequired";
        static constexpr const char* PRELOAD_ON_INITIALIZE = "PreloadOnInitialize";
        static constexpr const char* MINUTES_BEFORE_FIRST_AD = "MinutesBeforeFirstAd";
        static constexpr const char* SECONDS_BEFORE_FIRST_AD_FOR_SESSION = "SecondsBeforeFirstAdForSession";
        static constexpr const char* USE_ADVERTISEMENT_BUTTON = "UseAdvertisementButton";
        static constexpr const char* SHOW_EXIT_GATE = "ShowExitGate";
        static constexpr const char* INTERSTITIALS_FIRST_RUN = "InterstitialsFirstRun";
        static constexpr const char* AD_HANDLER_WAIT_TIME = "AdHandlerWaitTime";
        static constexpr const char* AD_HANDLER_CLEANUP_TIMER = "AdHandlerCleanupTimer";
        // Has no field or getter. The list of country codes is used during a load to force the
        // type of the entries and is then dropped.
        static constexpr const char* SHOW_STATIC_INTERSTITIALS_ONLY = "ShowStaticInterstitialsOnly";
        static constexpr const char* LOCATIONS = "Locations";
        static constexpr const char* ALWAYS_SHOW_LOCATIONS = "AlwaysShowLocations";
        static constexpr const char* IGNORE_TIME_LOCATIONS = "IgnoreTimeLocations";
        static constexpr const char* IGNORE_FREQUENCIES = "IgnoreFrequencies";
        static constexpr const char* PARAMETERS = "Parameters";
    };

    // Used twice, by the member initializers and by LoadFromJsonFile, so changing a value here
    // affects both a fresh object and a loaded file that omits the key.
    struct Defaults {
        static constexpr bool ENABLED = false;
        static constexpr bool TEST_MODE_ENABLED = false;
        static constexpr bool PRELOAD_REQUIRED = true;
        static constexpr bool PRELOAD_ON_INITIALIZE = false;
        static constexpr int MINUTES_BEFORE_FIRST_AD = 0;
        static constexpr int SECONDS_BEFORE_FIRST_AD_FOR_SESSION = 0;
        static constexpr bool USE_ADVERTISEMENT_BUTTON = false;
        static constexpr bool SHOW_EXIT_GATE = true;
        static constexpr bool INTERSTITIALS_FIRST_RUN = false;
        static constexpr int AD_HANDLER_WAIT_TIME = 10;
        static constexpr int AD_HANDLER_CLEANUP_TIMER = 30;
        // Returns one shared constant list; the constructor copies it into the fields, so objects
        // do not share their lists.
        static const std::vector<std::string>& EmptyList();
        /// One empty entry: a service without "Locations" offers nothing.
        static const std::vector<AdEntry>& Locations();
    };

    AdWrapperConfiguration();

    bool IsCacheEnabled() const override { return false; }
    // Can run more than once on the same object. A derived class that overrides it must call this
    // version, or the fields below keep their old values.
    void LoadFromJsonFile(const JSONFile& file) override;

    /// Adds an entry for a location that has none yet. A later load that lists locations drops it.
    void AddLocation(const AdEntry& newLocation);

    // Speaks for the service as a whole; each AdEntry has an Enabled flag of its own, which this
    // one does not alter.
    bool Enabled() const { return m_Enabled; }
    const std::string& SDKPrimaryID() const { return m_SDKPrimaryID; }
    const std::string& SDKSecondaryID() const { return m_SDKSecondaryID; }
    bool TestModeEnabled() const { return m_TestModeEnabled; }
    bool PreloadRequired() const { return m_PreloadRequired; }
    bool PreloadOnInitialize() const { return m_PreloadOnInitialize; }
    // Counted in minutes, whereas the wait for the session below is in seconds; neither is
    // converted here.
    int MinutesBeforeFirstAd() const { return m_MinutesBeforeFirstAd; }
    int SecondsBeforeFirstAdForSession() const { return m_SecondsBeforeFirstAdForSession; }
    bool UseAdvertisementButton() const { return m_UseAdvertisementButton; }
    bool ShowExitGate() const { return m_ShowExitGate; }
    bool InterstitialsFirstRun() const { return m_InterstitialsFirstRun; }
    int AdHandlerWaitTime() const { return m_AdHandlerWaitTime; }
    int AdHandlerCleanupTimer() const { return m_AdHandlerCleanupTimer; }
    // Refers to the live list. AddLocation and a new load can invalidate references and iterators
    // into it, so copy an entry that must outlive either call.
    const std::vector<AdEntry>& Locations() const { return m_Locations; }
    const std::vector<std::string>& AlwaysShowLocations() const { return m_AlwaysShowLocations; }
    const std::vector<std::string>& IgnoreTimeLocations() const { return m_IgnoreTimeLocations; }
    const std::vector<std::string>& IgnoreFrequencies() const { return m_IgnoreFrequencies; }
    const std::vector<std::string>& Parameters() const { return m_Parameters; }

private:
    // Takes the country list as a parameter because it is not kept in a field. It also depends on
    // m_ShowExitGate, so it must run after that has been read.
    void ReadLocations(TableView values, const std::vector<std::string>& staticInterstitialCountries);

    bool m_Enabled = Defaults::ENABLED;
    std::string m_SDKPrimaryID;
    std::string m_SDKSecondaryID;
    bool m_TestModeEnabled = Defaults::TEST_MODE_ENABLED;
    bool m_PreloadRequired = Defaults::PRELOAD_REQUIRED;
    bool m_PreloadOnInitialize = Defaults::PRELOAD_ON_INITIALIZE;
    int m_MinutesBeforeFirstAd = Defaults::MINUTES_BEFORE_FIRST_AD;
    int m_SecondsBeforeFirstAdForSession = Defaults::SECONDS_BEFORE_FIRST_AD_FOR_SESSION;
    bool m_UseAdvertisementButton = Defaults::USE_ADVERTISEMENT_BUTTON;
    bool m_ShowExitGate = Defaults::SHOW_EXIT_GATE;
    bool m_InterstitialsFirstRun = Defaults::INTERSTITIALS_FIRST_RUN;
    int m_AdHandlerWaitTime = Defaults::AD_HANDLER_WAIT_TIME;
    int m_AdHandlerCleanupTimer = Defaults::AD_HANDLER_CLEANUP_TIMER;
    // Starts with the single placeholder entry, but a load whose "Locations" is an empty list
    // leaves it empty, so do not count on a first element.
    std::vector<AdEntry> m_Locations;
    // This list and the ones below start empty and keep their contents when a load does not list
    // them.
    std::vector<std::string> m_AlwaysShowLocations;
    std::vector<std::string> m_IgnoreTimeLocations;
    std::vector<std::string> m_IgnoreFrequencies;
    std::vector<std::string> m_Parameters;
};

} // namespace Orvik::Advertisements::Configurations
