/*
 * Checks how advertising settings are read from JSON and what they then decide: cooldowns,
 * entries, required keys, age and country gates, master keys and telemetry locations. Some tests
 * load one configuration or entry on its own, others start the advertising with altered helper
 * values. Answers that depend on the player come from SaveManager, which the tests prewarm before
 * saving into it, and on the clock, which they set.
 */
#include <gmock/gmock.h>

#include "ads/ads_fixture.h"
#include "ads/configurations/advertisement_helper_configuration.h"
#include "ads/security/master_key.h"
#include "ads/telemetry/advertisement_telemetry.h"
#include "core/json/orvik_json.h"
#include "engine/platform/wall_clock.h"
#include "telemetry/orvik_telemetry.h"

using testing::ElementsAre;
using Json = nlohmann::json;
using HelperConfiguration = Configurations::AdvertisementHelperConfiguration;

namespace {

// Gives a fresh instance with one load applied, so keys missing from the JSON show their defaults.
// Tests of repeated loads call LoadFromJsonString on the same object instead.
template <class T>
std::shared_ptr<T> Loaded(const std::string& json) {
    auto configuration = DynamicConfiguration::Create<T>();
    configuration->LoadFromJsonString(json);
    return configuration;
}

AdEntry EntryFrom(const std::string& json) {
    return AdEntry::FromHashtable(OrvikJson::jsonDecode(json).Table());
}

} // namespace

class AdConfigurationsTest : public AdsFixture {};

TEST_F(AdConfigurationsTest, TheHelperConfigurationChoosesItsCooldownByLaunchCountAndReadsNamesInUpperCase) {
    int launches = 7;
    // The delegate reads the local by reference, so assigning to launches is enough to change the
    // count seen later.
    HelperConfiguration::SetLaunchCountSource(Delegate<int()>::Unowned([&launches] { return launches; }));
    const std::string intervals = R"({"Enabled": true, "CooldownIntervals": {"1": 60, "5": 120, "10": 300},
        "ListOfAdServices": ["hub", "OrvikNetworkHub"], "PriorityType": "cycle",
        "ConditionalLocations": [{"ServicesToCheck": ["orviknetworkhub"]}]})";
    auto configuration = Loaded<HelperConfiguration>(intervals);
    // Seven launches have reached the thresholds 1 and 5 but not 10, so the interval under 5
    // applies.
    EXPECT_EQ(configuration->SecondsBetweenInterstitials(), 120);
    // The timed interval lies 60 above the cooldown: 120 gives 180 here, and a cooldown of 0 gives
    // 60 below.
    EXPECT_EQ(configuration->TimedAdInterval(), 180);
    EXPECT_THAT(configuration->AdServices(), ElementsAre("HUB", "ORVIKNETWORKHUB"));
    EXPECT_EQ(configuration->AdPriorityType(), HelperConfiguration::PriorityType::CYCLE);
    ASSERT_EQ(configuration->ConditionalLocations().size(), 1);
    EXPECT_THAT(configuration->ConditionalLocations()[0].ServicesToCheck, ElementsAre("ORVIKNETWORKHUB"));
    // The JSON names no locations for the condition, so the built-in placeholder remains.
    EXPECT_THAT(configuration->ConditionalLocations()[0].LocationsCheckedForCondition, ElementsAre("LocationName1"));

    launches = 0;
    configuration = Loaded<HelperConfiguration>(R"({"Enabled": true, "PriorityType": "sideways"})");
    // With no intervals given the cooldown is 0, and an unrecognized priority name falls back to
    // WATERFALL. The default service name keeps its mixed case, unlike names read from JSON.
    EXPECT_EQ(configuration->SecondsBetweenInterstitials(), 0);
    EXPECT_EQ(configuration->TimedAdInterval(), 60);
    EXPECT_EQ(configuration->AdPriorityType(), HelperConfiguration::PriorityType::WATERFALL);
    EXPECT_THAT(configuration->AdServices(), ElementsAre("DefaultService"));

    // A table where a list is expected raises an error and leaves the default list in place.
    configuration = Loaded<HelperConfiguration>(R"({"ListOfAdServices": {"a": "HUB"}})");
    EXPECT_TRUE(TakeError("ListOfAdservices changed from Hashtable to List"));
    EXPECT_THAT(configuration->AdServices(), ElementsAre("DefaultService"));
}

TEST_F(AdConfigurationsTest, AnEntryTakesOnlyValuesOfItsKeysOwnKinds) {
    const AdEntry plain = EntryFrom(R"({"Id": "x"})");
    EXPECT_EQ(plain.Type, "Video");
    EXPECT_EQ(plain.Location, "Default");
    // Each value here tests one conversion. The text "true" is no boolean and reads as false,
    // while the text "4" does become a number and an empty text becomes 0.
    const AdEntry mixed = EntryFrom(R"({"Enabled": "true", "IsWhiteListed": true, "UnpaidFrequency": 2.5,
        "CurrencyValue": 3.5, "Priority": "", "Orientation": "4", "Type": 7})");
    EXPECT_FALSE(mixed.Enabled);
    EXPECT_TRUE(mixed.IsWhiteListed);
    // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. Truncation would give 3
    // for the second, and rounding up would give 3 for the first.
    EXPECT_EQ(mixed.UnpaidFrequency, 2);
    EXPECT_EQ(mixed.CurrencyValue, 4);
    EXPECT_EQ(mixed.Priority, 0);
    EXPECT_EQ(mixed.Orientation, 4);
    // A key that is present with the wrong kind of value loses the default too: 7 gives an empty
    // Type, not "Video".
    EXPECT_EQ(mixed.Type, "");
    EXPECT_EQ(mixed.ToList().front().first, "Enabled");
    // ShowRewardGate was not in the JSON, so the list covers fields that were never given a value.
    EXPECT_EQ(mixed.ToList().back().first, "ShowRewardGate");
}

TEST_F(AdConfigurationsTest, RequiredKeysHoldOnlyForSavedValuesThatMatch) {
    SaveManager::PrewarmInstance();
    SaveManager& save = SaveManager::Instance();
    const AdEntry needsFlag = EntryFrom(R"({"RequiredKeys": {"Unlocked": true}})");
    const AdEntry needsThree = EntryFrom(R"({"RequiredKeys": {"Level": "3"}})");
    // A key that was never saved fails the check, just as a saved value that differs does.
    EXPECT_FALSE(needsFlag.CheckRequiredKeys());
    save.Save("Unlocked", false);
    EXPECT_FALSE(needsFlag.CheckRequiredKeys());
    save.Save("Unlocked", true);
    EXPECT_TRUE(needsFlag.CheckRequiredKeys());
    EXPECT_FALSE(needsThree.CheckRequiredKeys());
    save.Save("Level", 3);
    EXPECT_TRUE(needsThree.CheckRequiredKeys());
    save.Save("Level", "3");
    // The requirement "3" is met by the saved number 3 and by the saved text "3" alike.
    EXPECT_TRUE(needsThree.CheckRequiredKeys());
    // An entry without requirements always passes.
    EXPECT_TRUE(EntryFrom("{}").CheckRequiredKeys());
}

TEST_F(AdConfigurationsTest, AServiceConfigurationKeepsListsAnAbsentKeyLeavesAndWarnsOfTheOldSpelling) {
    SaveManager::PrewarmInstance();
    StartClient();
    auto configuration = Loaded<TestAdConfiguration>(R"({"IntersitialsFirstRun": true, "MinutesBeforeFirstAd": 4,
        "IgnoreTimeLocations": ["Launch"], "ShowExitGate": false,
        "Locations": [{"Location": "Launch", "Type": "Video", "EntryPoint": "X"}, 5]})");
    // The misspelled key still takes effect; the log entry is only a warning.
    EXPECT_TRUE(configuration->InterstitialsFirstRun());
    EXPECT_TRUE(WasLogged("old, incorrect spelling of 'IntersitialsFirstRun'"));
    // The bare 5 is not dropped: it becomes an entry made of defaults, which is why the second
    // location is "Default".
    ASSERT_EQ(configuration->Locations().size(), 2);
    // The entry's own "X" does not survive the load.
    EXPECT_EQ(configuration->Locations()[0].EntryPoint, "Interstitial");
    EXPECT_FALSE(configuration->Locations()[0].ShowExitGate);
    EXPECT_EQ(configuration->Locations()[1].Location, "Default");

    // A second load into the same object treats absent keys in two ways: the number goes back to
    // 0, while both lists keep what the first load gave them.
    configuration->LoadFromJsonString(R"({"InterstitialsFirstRun": false, "Enabled": true})");
    EXPECT_EQ(configuration->MinutesBeforeFirstAd(), 0);
    EXPECT_THAT(configuration->IgnoreTimeLocations(), ElementsAre("Launch"));
    EXPECT_EQ(configuration->Locations().size(), 2);
    AdEntry other;
    other.Location = "Launch";
    other.Type = "Reward";
    configuration->AddLocation(other);
    // Adding a Reward entry for the same location leaves the existing Video entry first and
    // unchanged.
    EXPECT_EQ(configuration->Locations()[0].Type, "Video");
    // An explicit null differs from an absent key: it replaces the whole list with a single
    // disabled entry.
    configuration->LoadFromJsonString(R"({"Locations": null, "Enabled": true})");
    ASSERT_EQ(configuration->Locations().size(), 1);
    EXPECT_FALSE(configuration->Locations()[0].Enabled);

    // The lower-case "xx" matches the headless device's country, so static interstitials apply and
    // the Video entry is turned into an Interstitial.
    configuration->LoadFromJsonString(R"({"ShowStaticInterstitialsOnly": ["xx"], "Locations": [{"Type": "Video"}]})");
    EXPECT_EQ(configuration->Locations()[0].Type, "Interstitial");
}

TEST_F(AdConfigurationsTest, UnderageAndTheMixedAudienceGateFollowTheBirthYearAndTheCountryLists) {
    WallClock::SetUtcNow(DateTime(2024, 6, 1, 12));
    struct Case {
        std::optional<int> birthYear;
        bool isUnderage;
    };
    // The age is the difference in years and has to exceed 13: in 2024, 2010 gives 14 and passes,
    // 2011 gives 13 and is underage. An unknown year counts as underage.
    for (const Case& c : {Case{std::nullopt, true}, Case{2010, false}, Case{2011, true}}) {
        Restart();
        // The clock is set again after each Restart, because the expected ages hold only for 2024.
        WallClock::SetUtcNow(DateTime(2024, 6, 1, 12));
        SaveManager::PrewarmInstance();
        if (c.birthYear) {
            SaveManager::Instance().Save("BIRTHYEAR", *c.birthYear);
        }
        EXPECT_EQ(AdvertisementHelper::IsUnderage(), c.isUnderage) << c.birthYear.value_or(0);
    }

    struct Lists {
        Json enabled;
        Json disabled;
        // The enabled list decides first: if it names the country the gate applies, even when the
        // disabled list names it too. If it is not empty and lacks the country, the gate does not
        // apply. Only when it is empty does the disabled list count, and then the gate applies
        // everywhere except in the countries listed.
        bool applies;
    };
    // The headless device's country is unknown to the data server, "XX".
    for (const Lists& l :
         {Lists{{"XX"}, {"XX"}, true}, Lists{Json::array(), Json::array(), true}, Lists{Json::array(), {"XX"}, false},
          Lists{Json::array(), {"FR"}, true}, Lists{{"US"}, Json::array(), false}}) {
        Restart();
        Json helper = HelperValues();
        helper["FilterActions"] = {{"EnabledMixedAudienceAgeGate", {{"Countries", l.enabled}}},
                                   {"DisabledMixedAudienceAgeGate", {{"Countries", l.disabled}}}};
        StartAds(helper);
        EXPECT_EQ(AdvertisementHelper::IsAdvertisementMixedAudienceGateEnabledByCountry(), l.applies)
            << l.enabled.dump() << l.disabled.dump();
    }
}

TEST_F(AdConfigurationsTest, AMoveToAnotherCountryForgetsTheAudienceOnceNotAtEveryLaterAnswer) {
    SaveManager::PrewarmInstance();
    SaveManager& save = SaveManager::Instance();
    // A different stored country is what makes the first check below a move, and so clears the
    // birth year.
    save.Save("_LastCountryInitialized", "CA");
    save.Save("BIRTHYEAR", 1990);
    AdvertisementHelper::Initialize();
    AdvertisementHelper::CheckCountryChange("US");
    EXPECT_FALSE(save.ContainsKey("BIRTHYEAR"));
    EXPECT_EQ(save.Load("_LastCountryInitialized", ""), "US");
    save.Save("BIRTHYEAR", 1990);
    // US is now the stored country, so the same answer is no move and the birth year saved again
    // stays.
    AdvertisementHelper::CheckCountryChange("US");
    EXPECT_TRUE(save.ContainsKey("BIRTHYEAR"));
    for (const char* unknown : {"", "XX"}) {
        // An unknown country must not overwrite the stored one, or the next real answer would look
        // like a move.
        AdvertisementHelper::CheckCountryChange(unknown);
        EXPECT_EQ(save.Load("_LastCountryInitialized", ""), "US");
    }
}

TEST_F(AdConfigurationsTest, AMasterKeyMatchesOnlyItsOwnIdsInTheirOrder) {
    auto wrapper = std::make_shared<TestAdWrapper>();
    AdvertisementHelper::RegisterAdvertisement(wrapper, TestAdWrapper::NAME);
    SaveManager::PrewarmInstance();
    wrapper->OnWrapperLoaded();
    Security::MasterKey shipped("MasterKeys/testadservice");
    // A key is matched against the ids of the registered test service, so the wrapper has to be
    // registered and loaded first.
    shipped.Load("MasterKeys/testadservice");
    EXPECT_TRUE(shipped.SecuritySignMatch());
    EXPECT_THAT(shipped.AppKeys(), ElementsAre("launch-unit", "menu-unit"));
    // Loading into the same object replaces its earlier result: the key of another service no
    // longer matches.
    shipped.Load("MasterKeys/otherservice");
    EXPECT_FALSE(shipped.SecuritySignMatch());
    // The digest has 128 characters, the length of 64 bytes in hex, where a SHA-1 digest would
    // have 40.
    EXPECT_EQ(Security::AdKeyEncryption::SHA1HashStringForUTF8String("b", "a").size(), 128);
    // The ids are hashed as one joined text, so the same two ids in another order give another
    // signature.
    EXPECT_NE(Security::AdKeyEncryption::SHA1HashStringForUTF8String("", "menu-unitlaunch-unit"),
              Security::AdKeyEncryption::SHA1HashStringForUTF8String("", "launch-unitmenu-unit"));

    Security::MasterKey missing("MasterKeys/nothing");
    // A key with no resource behind it loads without failing and simply reports itself unsupported
    // and unmatched.
    missing.Load("MasterKeys/nothing");
    EXPECT_FALSE(missing.IsSupported());
    EXPECT_FALSE(missing.SecuritySignMatch());
}

TEST_F(AdConfigurationsTest, ATelemetryEventNamedInTheListShowsAnAdThereAndMediationConsumesTheSecondService) {
    Json helper = HelperValues();
    helper["ListOfEnabledTelemetryLocations"] = {"Reward.Unlock", "Reward.UNKNOWN.Unlock", "ADIMPRESSION"};
    StartAds(helper);
    RecordingService& telemetry = Telemetry();
    int failures = 0;
    AdvertisementHelper::OnAdFailure().Add(Callback<>::Unowned([&failures] { ++failures; }));
    OrvikTelemetry::LogEvent("Reward.Unlock");
    EXPECT_EQ(AdvertisementHelper::LocationAttemptCount("Reward.Unlock"), 1);
    EXPECT_EQ(AdvertisementHelper::LocationPrefix(), "LogEvent");
    // An event's name is repaired before anything sees it, the advertising facade too.
    OrvikTelemetry::LogEvent("Reward..Unlock");
    // The empty middle part becomes UNKNOWN, which turns the name into the second one on the list.
    EXPECT_EQ(AdvertisementHelper::LocationAttemptCount("Reward.UNKNOWN.Unlock"), 1);
    OrvikTelemetry::LogEvent("ADIMPRESSION");
    // Being listed is not enough for the advertising's own event; otherwise reporting an
    // impression could itself ask for another ad.
    EXPECT_EQ(AdvertisementHelper::LocationAttemptCount("ADIMPRESSION"), 0);

    AdEntry entry;
    entry.Location = "Launch";
    entry.Type = "Interstitial";
    // Set before the event is built, because building it reads this name: PARTNER is then the
    // provider and HUB moves to mediationService.
    AdvertisementHelper::SetSecondaryAdService("PARTNER");
    const TelemetryEvent first = Telemetry::AdvertisementTelemetry::GetTelemetryEvent(
        Telemetry::AdTelemetryData("ADIMPRESSION", entry, "HUB", true, "0"));
    EXPECT_EQ(first.GetParameters().at("mediationService"), "HUB");
    EXPECT_EQ(first.GetParameters().at("provider"), "PARTNER");
    EXPECT_EQ(first.GetParameters().at("location_name"), "Launch");
    EXPECT_EQ(first.GetParameters().at("custom"), "True");
    // Building an event has a side effect. The first call used up the secondary service, so the
    // same data now gives no mediationService.
    const TelemetryEvent later = Telemetry::AdvertisementTelemetry::GetTelemetryEvent(
        Telemetry::AdTelemetryData("ADIMPRESSION", entry, "HUB", true, "0"));
    EXPECT_FALSE(later.GetParameters().contains("mediationService"));
    // The name joins the event, type, location and provider in upper case. A default entry
    // supplies VIDEO and DEFAULT, and the empty provider becomes UNKNOWN.
    EXPECT_EQ(
        Telemetry::AdvertisementTelemetry::GetTelemetryEvent(Telemetry::AdTelemetryData("ADPROMPT", AdEntry(), ""))
            .EventName(),
        "ADPROMPT.VIDEO.DEFAULT.UNKNOWN");
    EXPECT_GE(telemetry.events.size(), 1);
}
