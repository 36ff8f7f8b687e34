/*
 * Turns the ad settings that arrive as a JSON table into the fields behind the getters.
 * LoadFromJsonFile reads the keys in turn and leaves three harder values to private helpers: the
 * cooldown by launch count, the service list and the conditional locations. The cooldown helper
 * asks a per-app delegate for the launch count, and only during a load, so a source set afterwards
 * has no effect until the next one.
 */
#include "ads/configurations/advertisement_helper_configuration.h"

#include <map>

#include "ads/configurations/config_reading.h"
#include "core/logging/deorvik.h"
#include "core/text/invariant.h"
#include "engine/base/per_app.h"
#include "engine/base/strings.h"

namespace Orvik::Advertisements::Configurations {
namespace {

struct LaunchCount {
    Delegate<int()> source;
};

// The number is cut toward zero, so "2.9" gives 2; text that is not a number gives 0.
int ParseNumberOrZero(const Boxed& value) {
    const std::optional<double> number = Invariant::TryParseDouble(value.ToString());
    return number ? static_cast<int>(*number) : 0;
}

} // namespace

const std::vector<std::string>& AdvertisementHelperConfiguration::Defaults::AdServices() {
    static const std::vector<std::string> SERVICES = {"DefaultService"};
    return SERVICES;
}

const std::vector<std::string>& AdvertisementHelperConfiguration::Defaults::DisabledLocations() {
    static const std::vector<std::string> LOCATIONS = {"Parent", "Generic_AllTabs", "Generic_Settings", "Generic_FAQ"};
    return LOCATIONS;
}

void AdvertisementHelperConfiguration::SetLaunchCountSource(Delegate<int()> source) {
    PerApp<LaunchCount>::Get().source = std::move(source);
}

// The stored text is parsed on each call. Loading has upper-cased it, so "cycle" gives CYCLE,
// while a name that no enumerator has gives WATERFALL.
AdvertisementHelperConfiguration::PriorityType AdvertisementHelperConfiguration::AdPriorityType() const {
    return ParseEnum<PriorityType>(m_PriorityType).value_or(PriorityType::WATERFALL);
}

void AdvertisementHelperConfiguration::LoadFromJsonFile(const JSONFile& file) {
    const TablePtr& values = file.Values();
    // An empty answer changes no field. In a non-empty one, a missing key mostly puts its field
    // back to the default instead of keeping the earlier value.
    if (!values || values->empty()) {
        return;
    }
    m_Enabled = ReadValue<bool>(values, "Enabled");
    m_TimedAdInterval = ReadValue<int>(values, "BaseTimedAdCooldown", Defaults::BASE_TIMED_AD_COOLDOWN);
    ReadCooldownIntervals(values);
    // The addition needs both numbers read first. With the defaults and at least one launch it
    // gives 60 + 60 = 120; because the base is assigned anew above, a second load does not add to
    // the old sum.
    m_TimedAdInterval += m_SecondsBetweenInterstitials;
    m_AdvertisementWarningEnabled = ReadValue<bool>(values, "AdvertisementWarningEnabled");
    m_AdvertisementWarningShowOnce = ReadValue<bool>(values, "AdvertisementWarningShowOnce");
    m_AdvertisementWarningFrequency =
        ReadValue<int>(values, "AdvertisementWarningFrequency", Defaults::ADVERTISEMENT_WARNING_FREQUENCY);
    m_ChallengeType = ReadValue<OrvikStudios::AgeGates::eChallengeType>(
        values, "ChallengeType", OrvikStudios::AgeGates::eChallengeType::DEFAULT);
    m_ExitOnAdvertisementAgeGateFail = ReadValue<bool>(values, "ExitOnAdvertisementAgeGateFail");
    m_RemoveAdvertisementOnAgeGateFail = ReadValue<bool>(values, "RemoveAdvertisementOnAgeGateFail");
    ReadAdServices(values);
    m_ListOfDisabledLocations = ReadTexts(values, "ListOfDisabledLocations", Defaults::DisabledLocations());
    m_ListOfEnabledTelemetryLocations = ReadTexts(values, "ListOfEnabledTelemetryLocations");
    m_FilterActions = ReadValue<TablePtr>(values, "FilterActions");
    // A null table is swapped for an empty one, so that readers of FilterActions need no null
    // check.
    if (!m_FilterActions) {
        m_FilterActions = MakeTable();
    }
    m_CheckCacheStatusEverySession = ReadValue<bool>(values, "CheckCacheStatusEverySession");
    m_PriorityType = Strings::ToUpper(ReadValue<std::string>(values, "PriorityType", Defaults::PRIORITY_TYPE));
    m_HourlyIntervalToCheckCacheStatus = ReadValue<double>(values, "HourlyIntervalToCheckCacheStatus");
    m_AdulthoodAge = ReadValue<int>(values, "AdulthoodAge", Defaults::ADULTHOOD_AGE);
    m_IntroAdvertisementTimeOutTime =
        ReadValue<int>(values, "IntroAdvertisementTimeOutTime", Defaults::INTRO_ADVERTISEMENT_TIME_OUT_TIME);
    ReadConditionalLocations(values);
    m_WarningViewAction = ReadValue<eWarningViewAction>(values, "WarningViewAction", eWarningViewAction::NONE);
    m_CanToggleAdvertisement = ReadValue<bool>(values, "CanToggleAdvertisement");
}

void AdvertisementHelperConfiguration::ReadCooldownIntervals(TableView values) {
    std::map<int, int> intervals = {{Defaults::COOLDOWN_LAUNCH, Defaults::COOLDOWN_SECONDS}};
    if (const TablePtr table = ReadValue<TablePtr>(values, "CooldownIntervals")) {
        // A table in the file replaces the default entry as a whole, even when it is empty.
        intervals.clear();
        for (const auto& [key, value] : *table) {
            intervals[ParseNumberOrZero(key)] = ParseNumberOrZero(value);
        }
    }
    const Delegate<int()>& source = PerApp<LaunchCount>::Get().source;
    const int launchCount = source ? source() : 0;
    // Keys come in ascending order, so the last one not above the launch count wins. With {1: 60,
    // 5: 30}, 3 launches give 60 and 5 give 30; with 0 launches the field keeps the value it had.
    for (const auto& [launches, seconds] : intervals) {
        if (launches > launchCount) {
            break;
        }
        m_SecondsBetweenInterstitials = seconds;
    }
}

void AdvertisementHelperConfiguration::ReadAdServices(TableView values) {
    const Boxed* value = values.Find("ListOfAdServices");
    if (value && value->Table()) {
        Deorvik::LogError("ListOfAdservices changed from Hashtable to List, refer above link to fix it");
        m_AdServices = Defaults::AdServices();
        return;
    }
    m_AdServices = ReadTexts(values, "ListOfAdServices", Defaults::AdServices(), true);
}

void AdvertisementHelperConfiguration::ReadConditionalLocations(TableView values) {
    const Boxed* value = values.Find("ConditionalLocations");
    const ListPtr list = value ? value->List() : nullptr;
    // Without a non-empty list the earlier rules stay. Any other list replaces them, and its items
    // that are not tables are left out.
    if (!list || list->empty()) {
        return;
    }
    std::vector<ConditionalRule> rules;
    for (const Boxed& item : *list) {
        if (const TablePtr table = item.Table()) {
            rules.push_back(ConditionalRule::FromHashtable(table));
        }
    }
    m_ConditionalLocations = std::move(rules);
}

} // namespace Orvik::Advertisements::Configurations
