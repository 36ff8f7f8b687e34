/*
 * Checks how a configuration turns its JSON into an ordered list of apps, tray settings for named
 * locations and fallback values. Most tests parse JSON through Drawer and compare the codes left
 * in AppDetails, where the order matters as much as the presence. Some load a second text into the
 * same object, because the session rotation and the location counters build on what the former
 * copy held. The resume rotation instead passes its position through SaveManager from one
 * configuration to the next.
 */
#include <gmock/gmock.h>

#include "network/cross_promo/cross_promo_configuration.h"
#include "network/network_configurations_fixture.h"

using namespace Orvik::CrossPromo;
using testing::ElementsAre;

namespace {

// Copies the codes in list order, so the result outlives the temporary configuration that the
// tests often pass in.
std::vector<std::string> Codes(const CrossPromoConfiguration& configuration) {
    std::vector<std::string> codes;
    for (const auto& [code, app] : configuration.AppDetails()) {
        codes.push_back(code);
    }
    return codes;
}

} // namespace

class CrossPromoConfigurationTest : public NetworkConfigurationsFixture {
protected:
    static std::shared_ptr<CrossPromoConfiguration> Drawer(const std::string& json) {
        return Loaded<CrossPromoConfiguration>(json);
    }
};

TEST_F(CrossPromoConfigurationTest, InstalledAppsAreLeftOutOrListedLastAndTheCapCountsOnlyListedApps) {
    SetInstalledApps("CCC");
    EXPECT_THAT(Codes(*Drawer(R"({"AppDetails": ["AAA", "BBB", "CCC"], "ShowInstalledApps": true})")),
                ElementsAre("AAA", "BBB", "CCC"));
    SetInstalledApps("BBB");
    EXPECT_THAT(Codes(*Drawer(R"({"AppDetails": ["AAA", "BBB", "CCC"], "ShowInstalledApps": true})")),
                ElementsAre("AAA", "CCC", "BBB"));
    // CCC is listed again, because the second SetInstalledApps call replaced the first set instead
    // of adding to it.
    EXPECT_THAT(Codes(*Drawer(R"({"AppDetails": ["AAA", "BBB", "CCC"]})")), ElementsAre("AAA", "CCC"));
    // XYZ and the installed BBB are dropped without using up a place, so the cap of 2 is reached
    // by CCC and AAA, and DDD no longer fits.
    EXPECT_THAT(Codes(*Drawer(R"({"AppDetails": ["XYZ", "BBB", "CCC", "AAA", "CCC", "DDD"], "MaxNbIconToShow": 2})")),
                ElementsAre("CCC", "AAA"));
}

TEST_F(CrossPromoConfigurationTest, OneAppStandsFifthOrLastWhateverTheRotation) {
    EXPECT_THAT(Codes(*Drawer(R"({"AppDetails": ["ZEP", "AAA", "BBB"]})")), ElementsAre("AAA", "BBB", "ZEP"));
    // The rotation still counts ZEP: starting at index 1 gives AAA to FFF and then ZEP, and ZEP is
    // moved up to fifth place afterwards. Taking ZEP out first would have made the list start at
    // BBB.
    EXPECT_THAT(Codes(*Drawer(R"({"AppDetails": ["ZEP", "AAA", "BBB", "CCC", "DDD", "EEE", "FFF"],
                                  "CycleType": "SessionCycle"})")),
                ElementsAre("AAA", "BBB", "CCC", "DDD", "ZEP", "EEE", "FFF"));
}

TEST_F(CrossPromoConfigurationTest, TheCycleTypesStartTheListWhereTheyShould) {
    const std::string apps = R"("AppDetails": ["AAA", "BBB", "CCC"])";
    // The cycle type is matched whatever its letter case, and the first load already starts at
    // index 1.
    auto session = Drawer("{" + apps + R"(, "CycleType": "sessioncycle"})");
    EXPECT_THAT(Codes(*session), ElementsAre("BBB", "CCC", "AAA"));
    // The same copy again changes nothing; a new copy moves on by one.
    session->LoadFromJsonString("{" + apps + R"(, "CycleType": "SessionCycle", "TrayScaler": 2})");
    EXPECT_EQ(session->AppIndex(), 2);

    // Position 4 lies outside a list of three and falls back to 0. Wrapping it round would give 4
    // % 3 = 1 and start at BBB.
    SaveManager::Instance().Save(CrossPromoConfiguration::APP_POSITION_SAVE_KEY, 4, true);
    auto resume = Drawer("{" + apps + R"(, "CycleType": "ResumeCycle"})");
    EXPECT_THAT(Codes(*resume), ElementsAre("AAA", "BBB", "CCC"));
    // Stores the position for the next run, here 0 + 1 = 1, which is where the next configuration
    // starts.
    resume->SaveAppCycleSettings();
    EXPECT_EQ(SaveManager::Instance().Load(CrossPromoConfiguration::APP_POSITION_SAVE_KEY, -1), 1);
    EXPECT_THAT(Codes(*Drawer("{" + apps + R"(, "CycleType": "ResumeCycle"})")), ElementsAre("BBB", "CCC", "AAA"));

    // No app remains, so the index stays at 0 instead of moving on to 1.
    auto emptied = Drawer(R"({"AppDetails": ["XYZ"], "CycleType": "SessionCycle"})");
    EXPECT_EQ(emptied->AppIndex(), 0);
}

TEST_F(CrossPromoConfigurationTest, LocationsKeepTheirCountersOnlyWhileANewCopyStillHoldsThem) {
    auto drawer = Drawer(R"({"Locations": {"LandingPage": {"TrayHiddenUntilCount": 0, "TrayOrientation": "TOP",
                                                           "MaxCountTrayAvailablePerSession": 1}, "Bad": 3}})");
    // "Bad" holds a number instead of an object, so it gets no entry.
    ASSERT_EQ(drawer->Locations().size(), 1u);
    const auto landing = drawer->Locations().at("LandingPage");
    EXPECT_EQ(landing->TrayOrientation(), CrossPromoUI::eScreenPosition::TOP);
    EXPECT_EQ(landing->TrayOpenFrequency(), 1);
    EXPECT_TRUE(landing->TrayIsAvailable());
    landing->CurrentCountTrayWasAvailable = 1;
    EXPECT_FALSE(landing->TrayIsAvailable());

    drawer->LoadFromJsonString(R"({"Locations": {"LandingPage": {}}, "AutoOpenTime": 3})");
    EXPECT_EQ(drawer->Locations().at("LandingPage")->CurrentCountTrayWasAvailable, 1);
    // Dropping the location also drops its counter, so the location returns below with 0 and not
    // with the 1 carried over before.
    drawer->LoadFromJsonString(R"({"Locations": {}, "AutoOpenTime": 4})");
    EXPECT_TRUE(drawer->Locations().empty());
    drawer->LoadFromJsonString(R"({"Locations": {"LandingPage": {}}, "AutoOpenTime": 5})");
    EXPECT_EQ(drawer->Locations().at("LandingPage")->CurrentCountTrayWasAvailable, 0);
}

TEST_F(CrossPromoConfigurationTest, DefaultsHoldForMissingKeysAndTheAppsAreReadFromTheCatalogue) {
    // Before any load both flags are false; a load that lacks their keys turns them true.
    const auto unread = DynamicConfiguration::Create<CrossPromoConfiguration>();
    EXPECT_FALSE(unread->AutoScrollingEnabled());
    EXPECT_FALSE(unread->SuppressExitGate());
    auto drawer = Drawer(R"({"AppDetails": ["AAA", "BBB"], "AdText": "", "Highlight": "Drawer/shine.png"})");
    EXPECT_TRUE(drawer->AutoScrollingEnabled());
    EXPECT_TRUE(drawer->SuppressExitGate());
    EXPECT_EQ(drawer->AdText(), "AD");
    EXPECT_EQ(drawer->AdTextLocalizationKey(), "AD_WORD");
    EXPECT_FLOAT_EQ(drawer->TrayTargetAspectRatio(), 1.333333f);
    EXPECT_THAT(drawer->TextureUris(),
                ElementsAre(Address("AAA/icon_a.png"), Address("BBB/icon_b.png"), Address("Drawer/shine.png")));
    const auto app = drawer->Item("AAA");
    ASSERT_TRUE(app);
    EXPECT_EQ(app->StoreKey(), "lumagala.aaa");
    EXPECT_EQ(app->AppFullTitle(), "Apple Alley");
    EXPECT_TRUE(drawer->Item("BBB")->CheckUserInterest());
    // CCC is in the catalogue but not in this AppDetails, so the lookup finds nothing.
    EXPECT_FALSE(drawer->Item("CCC"));
}
