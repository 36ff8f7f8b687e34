/*
 * Turns the hub button's JSON settings into typed values and derives the app order and texture
 * addresses from them. LoadFromJsonFile reads the single values first, because ReadApps needs the
 * reprioritizing and count settings, and builds the addresses last, from the apps that remain. An
 * absent app or animation list leaves the current one in place. After overrides, a location table
 * that has ended up empty raises an event.
 */
#include "network/hub/button/orvik_network_hub_button_configuration.h"

#include <stdexcept>

#include "core/extensions/hashtable_extensions.h"
#include "core/text/invariant.h"
#include "network/core/apps/orvik_network_distribution_configuration.h"
#include "network/core/creatives/orvik_network_creatives_configuration.h"
#include "network/core/orvik_network_service.h"
#include "network/core/orvik_network_user.h"

namespace Orvik::OrvikNetwork::Hub::Button {
namespace {

using HashtableExtensions::GetValue;
using OrvikNetworkHubButtonConfig::LocationEntry;

// Takes the part before the first underscore: "abc_icon" gives "abc". A name without one is
// returned whole, and one that starts with it gives an empty code.
std::string AppCode(const std::string& app) {
    return app.substr(0, app.find('_'));
}

// Without a user the list is empty, so no app counts as installed.
std::string ListOfInstalledApps() {
    const OrvikNetworkUser* user = OrvikNetworkService::User();
    return user ? user->UserTelemetry.ListOfInstalledApps : std::string();
}

// A null list reads as an empty one, and elements that are not text are converted rather than
// skipped.
std::vector<std::string> Texts(const ListPtr& list) {
    std::vector<std::string> texts;
    if (list) {
        for (const Boxed& element : *list) {
            texts.push_back(element.ToString());
        }
    }
    return texts;
}

std::vector<ButtonType> Animations(std::initializer_list<const char*> names) {
    std::vector<ButtonType> animations;
    for (const char* name : names) {
        animations.push_back({name, false});
    }
    return animations;
}

// Goes through text, so a number and its written form both work. Fractions are cut toward zero,
// "2.9" to 2, and text that is not a number gives the fallback.
int ParseWholeNumber(const Boxed& value, int fallback) {
    const std::optional<double> number = Invariant::TryParseDouble(value.ToString());
    return number ? static_cast<int>(*number) : fallback;
}

} // namespace

const LocationEntry LocationEntry::Empty{};

LocationEntry LocationEntry::FromHashtable(TableView table) {
    // Starts from a copy of Empty, so a key that is absent keeps the value it has there.
    LocationEntry entry = Empty;
    if (const Boxed* value = table.Find("AppCycleTimeInSecs")) {
        entry.AppCycleTimeInSecs = ParseWholeNumber(*value, Empty.AppCycleTimeInSecs);
    }
    if (const Boxed* value = table.Find("CycleStartDelayInSecs")) {
        entry.CycleStartDelayInSecs = ParseWholeNumber(*value, Empty.CycleStartDelayInSecs);
    }
    // A value of the wrong kind reads as a missing key.
    if (const Boxed* value = table.Find("EnabledForFreeUser"); value && value->Is<bool>()) {
        entry.EnabledForFreeUser = value->As<bool>();
    }
    if (const Boxed* value = table.Find("ButtonOffsetPercentage"); value && value->Is<std::string>()) {
        entry.ButtonOffsetPercentage = value->As<std::string>();
    }
    if (const Boxed* value = table.Find("ButtonTypes"); value && value->Is<ListPtr>()) {
        entry.ButtonTypes = Texts(value->As<ListPtr>());
    }
    return entry;
}

std::vector<ButtonType> OrvikNetworkHubButtonConfiguration::Defaults::SimpleAnimations() {
    return Animations({"Icon_Sparkle"});
}

std::vector<ButtonType> OrvikNetworkHubButtonConfiguration::Defaults::ComplexAnimations() {
    return Animations({"Blurb_Wave"});
}

TablePtr OrvikNetworkHubButtonConfiguration::Defaults::Locations() {
    return MakeTable({{"MainMenu", MakeTable()}, {"InGame", MakeTable()}});
}

// No metadata and no selected address both come back as an empty string, so the caller cannot tell
// them apart.
std::string OrvikNetworkHubButtonConfiguration::ExpandIconName(const std::string& app) {
    const auto metadata = OrvikNetworkCreativesConfiguration::GetAppMetadata(app);
    if (!metadata) {
        return {};
    }
    return OrvikNetworkCreativesConfiguration::AppMetadata::SetWeightSelectedURI(metadata->IconURIInfo).value_or("");
}

// Lists each app's icon addresses followed by the mask and the outline. These two are added inside
// the loop, so three apps list them three times and an empty app list gives no addresses at all.
// Callers have to expect repeats.
std::vector<std::string> OrvikNetworkHubButtonConfiguration::GetRemoteTextureUris(const std::vector<std::string>* apps,
                                                                                  const std::string& maskPath,
                                                                                  const std::string& outlinePath) {
    if (!apps) {
        throw std::invalid_argument("apps");
    }
    std::vector<std::string> uris;
    for (const std::string& app : *apps) {
        if (const auto metadata = OrvikNetworkCreativesConfiguration::GetAppMetadata(app)) {
            URIExtensions::BuildAssetURI(metadata->IconURIInfo, uris);
        }
        for (const std::string* path : {&maskPath, &outlinePath}) {
            // An empty path is not expanded, and a path that expands to nothing is left out, so
            // this loop adds no empty addresses.
            if (std::string address = path->empty() ? "" : URIExtensions::BuildAssetURI(*path); !address.empty()) {
                uris.push_back(std::move(address));
            }
        }
    }
    return uris;
}

// The location names are dropped and values that are not tables are skipped, so the result can be
// shorter than the table and cannot be matched to it by position.
std::vector<LocationEntry> OrvikNetworkHubButtonConfiguration::GetLocationEntries(const TablePtr& table) {
    if (!table) {
        throw std::invalid_argument("hashtable");
    }
    std::vector<LocationEntry> entries;
    for (const auto& [name, value] : *table) {
        if (value.Is<TablePtr>()) {
            entries.push_back(LocationEntry::FromHashtable(value.As<TablePtr>()));
        }
    }
    return entries;
}

Configurations::OrvikNetworkHubCycle::eType OrvikNetworkHubButtonConfiguration::CycleType() const {
    return Configurations::OrvikNetworkHubCycle::CycleType(m_CycleType);
}

void OrvikNetworkHubButtonConfiguration::LoadFromJsonFile(const JSONFile& file) {
    const TablePtr& values = file.Values();
    // A file without values leaves all settings as they were, rather than putting the defaults
    // back.
    if (!values || values->empty()) {
        return;
    }
    m_ShowExitGate = GetValue<bool>(values, Keys::SHOW_EXIT_GATE, Defaults::SHOW_EXIT_GATE);
    m_UseButtonAgeGate = GetValue<bool>(values, Keys::USE_BUTTON_AGE_GATE, Defaults::USE_BUTTON_AGE_GATE);
    m_StandardImageResolution =
        GetValue<int>(values, Keys::STANDARD_IMAGE_RESOLUTION, Defaults::STANDARD_IMAGE_RESOLUTION);
    m_FetchFromServerInHours =
        GetValue<int>(values, Keys::FETCH_FROM_SERVER_IN_HOURS, Defaults::FETCH_FROM_SERVER_IN_HOURS);
    m_ReprioritizeInstalledApps =
        GetValue<bool>(values, Keys::REPRIORITIZE_INSTALLED_APPS, Defaults::REPRIORITIZE_INSTALLED_APPS);
    m_IconCountToReprioritizeInstalledApps =
        GetValue<int>(values, Keys::ICON_COUNT_TO_REPRIORITIZE, Defaults::ICON_COUNT_TO_REPRIORITIZE);
    m_MaxNbIconToShow = GetValue<int>(values, Keys::MAX_NB_ICON_TO_SHOW, Defaults::MAX_NB_ICON_TO_SHOW);
    m_CycleType = GetValue<std::string>(values, Keys::CYCLE_TYPE, Defaults::CYCLE_TYPE);
    m_Mask = GetValue<std::string>(values, Keys::MASK);
    m_Outline = GetValue<std::string>(values, Keys::OUTLINE);
    ReadApps(values);
    ReadAnimations(values, Keys::SIMPLE_ANIMATIONS, m_SimpleAnimations);
    ReadAnimations(values, Keys::COMPLEX_ANIMATIONS, m_ComplexAnimations);
    // Zero and negative intervals are raised to one hour.
    m_FetchFromServerInHours = std::max(m_FetchFromServerInHours, 1);
    m_Locations = GetValue<TablePtr>(values, Keys::LOCATIONS);
    // The default locations stand in only for an absent table; one that is present but empty is
    // kept.
    if (!m_Locations) {
        m_Locations = Defaults::Locations();
    }
    m_TextureUris = GetRemoteTextureUris(&m_Apps, m_Mask, m_Outline);
}

void OrvikNetworkHubButtonConfiguration::ReadApps(TableView values) {
    // An absent key keeps the current apps, while a key that holds an empty list clears them.
    if (!values.Find(Keys::APPS)) {
        return;
    }
    std::vector<std::string> apps = Texts(GetValue<ListPtr>(values, Keys::APPS));
    // Runs before the availability filter, so the count it compares still includes apps that the
    // filter may drop next.
    if (m_ReprioritizeInstalledApps) {
        apps = WithInstalledAppsLast(std::move(apps), m_IconCountToReprioritizeInstalledApps);
    }
    std::erase_if(apps, [](const std::string& app) { return !OrvikNetworkDistributionUtility::IsAppAvailable(app); });
    // Zero means no limit. The clamp keeps resize from padding the list with empty names: a limit
    // of 10 on four apps leaves four. A negative limit becomes 0 and empties the list.
    if (m_MaxNbIconToShow != 0) {
        apps.resize(static_cast<size_t>(std::clamp(m_MaxNbIconToShow, 0, static_cast<int>(apps.size()))));
    }
    m_Apps = std::move(apps);
}

// Splits the apps into installed and not installed, keeping the order within each group, and
// appends the installed ones only if the others are too few. For a, b, c with b installed, a limit
// of 3 gives a, c, b, since 2 is below 3; a limit of 2 gives a, c and drops b.
std::vector<std::string> OrvikNetworkHubButtonConfiguration::WithInstalledAppsLast(std::vector<std::string> apps,
                                                                                   int keepWhileFewerThan) {
    const std::string installedList = ListOfInstalledApps();
    std::vector<std::string> remaining;
    std::vector<std::string> installed;
    for (std::string& app : apps) {
        const std::string code = AppCode(app);
        // The code is searched for as a piece of text. An empty code would be found in every list,
        // so it is ruled out first.
        const bool isInstalled = !code.empty() && installedList.find(code) != std::string::npos;
        (isInstalled ? installed : remaining).push_back(std::move(app));
    }
    if (static_cast<int>(remaining.size()) < keepWhileFewerThan) {
        remaining.insert(remaining.end(), installed.begin(), installed.end());
    }
    return remaining;
}

void OrvikNetworkHubButtonConfiguration::ReadAnimations(TableView values, const char* key,
                                                        std::vector<ButtonType>& animations) {
    if (!values.Find(key)) {
        return;
    }
    // Cleared only once the key is known to exist, so the file's names replace the earlier ones
    // instead of joining them.
    animations.clear();
    for (std::string& name : Texts(GetValue<ListPtr>(values, key))) {
        animations.push_back({std::move(name), false});
    }
}

void OrvikNetworkHubButtonConfiguration::ApplyOverrides(const JSONFile& file, const LooseTable& overrides) {
    // The base goes first, because the test below is about the table as the overrides leave it.
    // The event is raised on each call that ends with an empty table, even if it was empty before;
    // a null table raises nothing.
    FilterableConfiguration::ApplyOverrides(file, overrides);
    if (m_Locations && m_Locations->empty()) {
        LocationsEmptied.Raise();
    }
}

} // namespace Orvik::OrvikNetwork::Hub::Button
