/*
 * Fills one ad service's settings from a JSON file and builds its list of ad entries.
 * LoadFromJsonFile reads the single values first, then hands over to ReadLocations, which relies
 * on the exit gate flag already being set, and finally reads the plain lists. Missing data is
 * treated in two ways: single values return to their defaults, while lists and locations keep what
 * they had. AddLocation extends the entries outside a load.
 */
#include "ads/configurations/ad_wrapper_configuration.h"

#include <algorithm>

#include "ads/configurations/config_reading.h"
#include "engine/base/log.h"
#include "persistence/data_server/data_server_client.h"

namespace Orvik::Advertisements::Configurations {
namespace {

constexpr const char* MISSPELT_KEY_WARNING =
    "One of your AdWrapper configs (AppLovin, Chartboost, MoPub, Vungle) is using the old, incorrect spelling of "
    "'IntersitialsFirstRun'. Please correct it to 'InterstitialsFirstRun'.";

// Keeps the current list when the key holds none, so a partial file does not wipe values from an
// earlier load.
void ReadListIfPresent(TableView values, const char* key, std::vector<std::string>& field) {
    if (HasList(values, key)) {
        field = ReadTexts(values, key);
    }
}

} // namespace

const std::vector<std::string>& AdWrapperConfiguration::Defaults::EmptyList() {
    static const std::vector<std::string> EMPTY;
    return EMPTY;
}

const std::vector<AdConfig::AdEntry>& AdWrapperConfiguration::Defaults::Locations() {
    static const std::vector<AdEntry> LOCATIONS = {AdEntry::Empty()};
    return LOCATIONS;
}

AdWrapperConfiguration::AdWrapperConfiguration()
    : m_Locations(Defaults::Locations()),
      m_AlwaysShowLocations(Defaults::EmptyList()),
      m_IgnoreTimeLocations(Defaults::EmptyList()),
      m_IgnoreFrequencies(Defaults::EmptyList()),
      m_Parameters(Defaults::EmptyList()) {}

void AdWrapperConfiguration::LoadFromJsonFile(const JSONFile& file) {
    const TablePtr& values = file.Values();
    // A file without values changes nothing, so the settings from the constructor or an earlier
    // load stay in force.
    if (!values || values->empty()) {
        return;
    }
    // The fallback is the fixed default, not the field's current value: if one load sets
    // "AdHandlerWaitTime" to 20 and the next omits it, the wait time goes back to 10.
    m_Enabled = ReadValue<bool>(values, Keys::ENABLED, Defaults::ENABLED);
    m_SDKPrimaryID = ReadValue<std::string>(values, Keys::SDK_PRIMARY_ID);
    m_SDKSecondaryID = ReadValue<std::string>(values, Keys::SDK_SECONDARY_ID);
    m_TestModeEnabled = ReadValue<bool>(values, Keys::TEST_MODE_ENABLED, Defaults::TEST_MODE_ENABLED);
    m_PreloadRequired = ReadValue<bool>(values, Keys::PRELOAD_REQUIRED, Defaults::PRELOAD_REQUIRED);
    m_PreloadOnInitialize = ReadValue<bool>(values, Keys::PRELOAD_ON_INITIALIZE, Defaults::PRELOAD_ON_INITIALIZE);
    m_MinutesBeforeFirstAd = ReadValue<int>(values, Keys::MINUTES_BEFORE_FIRST_AD, Defaults::MINUTES_BEFORE_FIRST_AD);
    m_SecondsBeforeFirstAdForSession = ReadValue<int>(values, Keys::SECONDS_BEFORE_FIRST_AD_FOR_SESSION,
                                                      Defaults::SECONDS_BEFORE_FIRST_AD_FOR_SESSION);
    m_UseAdvertisementButton =
        ReadValue<bool>(values, Keys::USE_ADVERTISEMENT_BUTTON, Defaults::USE_ADVERTISEMENT_BUTTON);
    // Must be read before ReadLocations, which copies this flag into the entries it builds; read
    // later, they would carry the value from before this load.
    m_ShowExitGate = ReadValue<bool>(values, Keys::SHOW_EXIT_GATE, Defaults::SHOW_EXIT_GATE);
    // The correct spelling wins when a file has both.
    if (values->Contains(Keys::INTERSTITIALS_FIRST_RUN)) {
        m_InterstitialsFirstRun =
            ReadValue<bool>(values, Keys::INTERSTITIALS_FIRST_RUN, Defaults::INTERSTITIALS_FIRST_RUN);
    } else {
        m_InterstitialsFirstRun = ReadValue<bool>(values, INTERSITIALS_FIRST_RUN, Defaults::INTERSTITIALS_FIRST_RUN);
        Log::Warning("{}", MISSPELT_KEY_WARNING);
    }
    m_AdHandlerWaitTime = ReadValue<int>(values, Keys::AD_HANDLER_WAIT_TIME, Defaults::AD_HANDLER_WAIT_TIME);
    m_AdHandlerCleanupTimer =
        ReadValue<int>(values, Keys::AD_HANDLER_CLEANUP_TIMER, Defaults::AD_HANDLER_CLEANUP_TIMER);
    ReadLocations(values, ReadTexts(values, Keys::SHOW_STATIC_INTERSTITIALS_ONLY, Defaults::EmptyList(), true));
    ReadListIfPresent(values, Keys::ALWAYS_SHOW_LOCATIONS, m_AlwaysShowLocations);
    ReadListIfPresent(values, Keys::IGNORE_TIME_LOCATIONS, m_IgnoreTimeLocations);
    ReadListIfPresent(values, Keys::IGNORE_FREQUENCIES, m_IgnoreFrequencies);
    ReadListIfPresent(values, Keys::PARAMETERS, m_Parameters);
}

// A missing key, or a value that is not a list, leaves the entries alone. An explicit null
// restores the placeholder entry, and a list replaces the entries completely, even when it is
// empty.
void AdWrapperConfiguration::ReadLocations(TableView values,
                                           const std::vector<std::string>& staticInterstitialCountries) {
    const Boxed* value = values.Find(Keys::LOCATIONS);
    if (!value) {
        return;
    }
    if (value->IsNull()) {
        m_Locations = Defaults::Locations();
        return;
    }
    const ListPtr list = value->List();
    if (!list) {
        return;
    }
    // Decided once per load, from the country known at that moment; a later change of country has
    // no effect until the next load. With the list ["DE", "FR"], a client in "DE" has its "Video"
    // entries turned into "Interstitial", and one in "US" keeps them. An empty list restricts
    // nobody.
    const bool isStaticOnly = !staticInterstitialCountries.empty() &&
                              std::ranges::find(staticInterstitialCountries, DataServerClient::ClientCountryCode()) !=
                                  staticInterstitialCountries.end();
    std::vector<AdEntry> entries;
    entries.reserve(list->size());
    for (const Boxed& item : *list) {
        AdEntry entry = AdEntry::FromHashtable(item.Table());
        // These assignments come after FromHashtable so that they override whatever the entry
        // started with.
        entry.ShowExitGate = m_ShowExitGate;
        entry.EntryPoint = "Interstitial";
        if (isStaticOnly) {
            entry.Type = "Interstitial";
        }
        entries.push_back(std::move(entry));
    }
    // Swapped in only after the whole list has been built, so m_Locations never holds a half-read
    // list.
    m_Locations = std::move(entries);
}

void AdWrapperConfiguration::AddLocation(const AdEntry& newLocation) {
    // Only Location is compared, not the prefix or id. The placeholder entry counts as well: its
    // Location is "Default", so adding another "Default" before a load changes nothing.
    const bool exists = std::ranges::any_of(
        m_Locations, [&newLocation](const AdEntry& entry) { return entry.Location == newLocation.Location; });
    if (!exists) {
        m_Locations.push_back(newLocation);
    }
}

} // namespace Orvik::Advertisements::Configurations
