/*
 * Holds the ad settings as plain members and hands them out through read-only getters.
 * LoadFromJsonFile is the function that fills the members, with the private readers for values
 * that take more than one lookup. Before the first load the getters answer with the initializers
 * below, which share the Defaults constants with the loading code, so that a missing key and a
 * missing answer mostly lead to the same value.
 */
#pragma once

#include "ads/configurations/advertisement_ad_config.h"
#include "engine/base/callback.h"
#include "persistence/configuration/filterable_configuration.h"
#include "settings/age_gates/age_gate_types.h"

#include <string>
#include <vector>

namespace Orvik::Advertisements::Configurations {

/// Whether ads are on at all, which services are asked in which order, where ads never show, and the audience rules.
/// Nothing is read from a stored copy: the defaults hold until the data server answers.
class AdvertisementHelperConfiguration : public SwrveDynamicConfiguration {
public:
    // The enumerator names are also the texts that the configuration may give, since
    // AdPriorityType parses the stored text into this type.
    enum class PriorityType { NONE = 0, CYCLE = 1, WATERFALL = 2 };
    using eWarningViewAction = AdvertisementAdConfig::eWarningViewAction;
    using ConditionalRule = AdvertisementAdConfig::ConditionalRule;

    static constexpr const char* CONFIG_FILENAME = "AdvertisementHelper";

    struct Defaults {
        static const std::vector<std::string>& AdServices();
        static const std::vector<std::string>& DisabledLocations();
        // Together with COOLDOWN_SECONDS this is the one entry used when the file has no cooldown
        // table: 60 seconds from launch 1 on, nothing at launch 0.
        static constexpr int COOLDOWN_LAUNCH = 1;
        static constexpr int COOLDOWN_SECONDS = 60;
        static constexpr int BASE_TIMED_AD_COOLDOWN = 60;
        static constexpr int ADVERTISEMENT_WARNING_FREQUENCY = 1;
        static constexpr int ADULTHOOD_AGE = 14;
        static constexpr int INTRO_ADVERTISEMENT_TIME_OUT_TIME = 5;
        // Has to match an enumerator name of PriorityType in upper case, as it is parsed the same
        // way as text from the file.
        static constexpr const char* PRIORITY_TYPE = "WATERFALL";
    };

    /// How many times the game has been launched, as the player's network record counts it; 0 until one is set.
    static void SetLaunchCountSource(Delegate<int()> source);

    std::string Key() const override { return CONFIG_FILENAME; }
    bool IsCacheEnabled() const override { return false; }
    void LoadFromJsonFile(const JSONFile& file) override;

    bool Enabled() const { return m_Enabled; }
    int SecondsBetweenInterstitials() const { return m_SecondsBetweenInterstitials; }
    bool AdvertisementWarningEnabled() const { return m_AdvertisementWarningEnabled; }
    OrvikStudios::AgeGates::eChallengeType ChallengeType() const { return m_ChallengeType; }
    bool CanToggleAdvertisement() const { return m_CanToggleAdvertisement; }
    bool ExitOnAdvertisementAgeGateFail() const { return m_ExitOnAdvertisementAgeGateFail; }
    bool RemoveAdvertisementOnAgeGateFail() const { return m_RemoveAdvertisementOnAgeGateFail; }
    bool AdvertisementWarningShowOnce() const { return m_AdvertisementWarningShowOnce; }
    int AdvertisementWarningFrequency() const { return m_AdvertisementWarningFrequency; }
    // After a load this already contains SecondsBetweenInterstitials; adding that once more would
    // count it twice.
    int TimedAdInterval() const { return m_TimedAdInterval; }
    // The getters that return references show the live member, so a later load changes what a kept
    // reference sees.
    const std::vector<std::string>& AdServices() const { return m_AdServices; }
    const std::vector<std::string>& ListOfDisabledLocations() const { return m_ListOfDisabledLocations; }
    const std::vector<std::string>& ListOfEnabledTelemetryLocations() const {
        return m_ListOfEnabledTelemetryLocations;
    }
    const TablePtr& FilterActions() const { return m_FilterActions; }
    bool CheckCacheStatusEverySession() const { return m_CheckCacheStatusEverySession; }
    PriorityType AdPriorityType() const;
    // The text as loaded, in upper case, even when it names no enumerator and AdPriorityType
    // therefore answers WATERFALL.
    const std::string& PriorityTypeName() const { return m_PriorityType; }
    double HourlyIntervalToCheckCacheStatus() const { return m_HourlyIntervalToCheckCacheStatus; }
    int AdulthoodAge() const { return m_AdulthoodAge; }
    int IntroAdvertisementTimeOutTime() const { return m_IntroAdvertisementTimeOutTime; }
    const std::vector<ConditionalRule>& ConditionalLocations() const { return m_ConditionalLocations; }
    eWarningViewAction WarningViewAction() const { return m_WarningViewAction; }

private:
    // Sets m_SecondsBetweenInterstitials only, and must run before LoadFromJsonFile adds that
    // field to m_TimedAdInterval.
    void ReadCooldownIntervals(TableView values);
    void ReadAdServices(TableView values);
    void ReadConditionalLocations(TableView values);

    bool m_Enabled = false;
    // Stays 0 until a load finds a cooldown entry whose launch number has been reached.
    int m_SecondsBetweenInterstitials = 0;
    int m_TimedAdInterval = Defaults::BASE_TIMED_AD_COOLDOWN;
    bool m_AdvertisementWarningEnabled = false;
    bool m_AdvertisementWarningShowOnce = false;
    int m_AdvertisementWarningFrequency = Defaults::ADVERTISEMENT_WARNING_FREQUENCY;
    eWarningViewAction m_WarningViewAction = eWarningViewAction::NONE;
    OrvikStudios::AgeGates::eChallengeType m_ChallengeType = OrvikStudios::AgeGates::eChallengeType::DEFAULT;
    bool m_ExitOnAdvertisementAgeGateFail = false;
    bool m_RemoveAdvertisementOnAgeGateFail = false;
    int m_AdulthoodAge = Defaults::ADULTHOOD_AGE;
    int m_IntroAdvertisementTimeOutTime = Defaults::INTRO_ADVERTISEMENT_TIME_OUT_TIME;
    bool m_CanToggleAdvertisement = false;
    bool m_CheckCacheStatusEverySession = false;
    double m_HourlyIntervalToCheckCacheStatus = 0.0;
    std::string m_PriorityType = Defaults::PRIORITY_TYPE;
    // Empty until the first answer, so that no ad can be asked for before it.
    std::vector<std::string> m_AdServices;
    // Starts with a copy of the defaults, so these locations are already listed before the first
    // load.
    std::vector<std::string> m_ListOfDisabledLocations = Defaults::DisabledLocations();
    std::vector<std::string> m_ListOfEnabledTelemetryLocations;
    // Starts as an empty table and is never left null by a load.
    TablePtr m_FilterActions = MakeTable();
    std::vector<ConditionalRule> m_ConditionalLocations;
};

} // namespace Orvik::Advertisements::Configurations
