/*
 * Feeds JSON to the hub button's configuration and checks the lists and values it hands out.
 * Button() loads a text into a new configuration, whose app list depends on the installed apps the
 * test sets; the download list is then built from that app list and the creatives. The last two
 * tests cover input that is missing, unknown or of the wrong kind.
 */
#include <gmock/gmock.h>

#include "core/json/orvik_json.h"
#include "network/hub/button/orvik_network_hub_button_configuration.h"
#include "network/network_configurations_fixture.h"

using namespace Orvik::OrvikNetwork::Hub::Button;
using Orvik::OrvikNetwork::Hub::Configurations::OrvikNetworkHubCycle::eType;
using OrvikNetworkHubButtonConfig::LocationEntry;
using testing::ElementsAre;
using testing::IsEmpty;

class HubButtonConfigurationTest : public NetworkConfigurationsFixture {
protected:
    static std::shared_ptr<OrvikNetworkHubButtonConfiguration> Button(const std::string& json) {
        return Loaded<OrvikNetworkHubButtonConfiguration>(json);
    }
};

TEST_F(HubButtonConfigurationTest, InstalledAppsGoLastOnlyWhileFewAppsRemainAndTheCapComesAfter) {
    SetInstalledApps("AAA");
    // AAA_1 counts as installed through AAA. Two other apps remain: with a limit of 5 the
    // installed one is moved to the end, with a limit of 2 it is left out.
    const auto keep = Button(R"({"Apps": ["AAA_1", "BBB", "CCC"], "IconCountToReprioritizeInstalledApps": 5})");
    EXPECT_THAT(keep->Apps(), ElementsAre("BBB", "CCC", "AAA_1"));
    const auto dropped = Button(R"({"Apps": ["AAA_1", "BBB", "CCC"], "IconCountToReprioritizeInstalledApps": 2})");
    EXPECT_THAT(dropped->Apps(), ElementsAre("BBB", "CCC"));
    // The installed AAA is set aside first and the cut to two comes after, leaving BBB and CCC. A
    // cut made first would have kept AAA and BBB.
    const auto capped = Button(R"({"Apps": ["AAA", "BBB", "CCC", "DDD"], "MaxNbIconToShow": 2})");
    EXPECT_THAT(capped->Apps(), ElementsAre("BBB", "CCC"));
    // A negative cap empties the list; it does not mean unlimited.
    EXPECT_THAT(Button(R"({"Apps": ["BBB"], "MaxNbIconToShow": -3})")->Apps(), IsEmpty());
    const auto asListed = Button(R"({"Apps": ["AAA", "BBB"], "ReprioritizeInstalledApps": false})");
    EXPECT_THAT(asListed->Apps(), ElementsAre("AAA", "BBB"));
}

TEST_F(HubButtonConfigurationTest, TheDownloadListHasEveryIconThenTheMaskAndOutlineAfterEachApp) {
    const auto button =
        Button(R"({"Apps": ["AAA", "XYZ", "BBB"], "Mask": "Hub/mask.png", "ReprioritizeInstalledApps": false})");
    // XYZ has no icon, so it adds only its mask: icon and mask for AAA, mask for XYZ, icon and
    // mask for BBB. The mask repeats for each app, and no outline is configured here.
    EXPECT_THAT(button->TextureUris(),
                ElementsAre(Address("AAA/icon_a.png"), Address("Hub/mask.png"), Address("Hub/mask.png"),
                            Address("BBB/icon_b.png"), Address("Hub/mask.png")));
    EXPECT_EQ(OrvikNetworkHubButtonConfiguration::ExpandIconName("BBB"), "BBB/icon_b.png");
    EXPECT_EQ(OrvikNetworkHubButtonConfiguration::ExpandIconName("XYZ"), "");
    EXPECT_THROW(OrvikNetworkHubButtonConfiguration::GetRemoteTextureUris(nullptr, "", ""), std::invalid_argument);
}

TEST_F(HubButtonConfigurationTest, MissingKeysTakeTheirDefaultsAndARereadKeepsTheListsItIsNotGiven) {
    // Zero hours is raised to 1, and the cycle name is matched without regard to case.
    auto button = Button(R"({"Apps": ["AAA"], "ComplexAnimations": ["Blurb_Balloon"], "FetchFromServerInHours": 0,
                             "CycleType": "sessioncycle"})");
    EXPECT_TRUE(button->ShowExitGate());
    EXPECT_EQ(button->StandardImageResolution(), 128);
    EXPECT_EQ(button->FetchFromServerInHours(), 1);
    EXPECT_EQ(button->CycleType(), eType::SessionCycle);
    EXPECT_EQ(button->ComplexAnimations().at(0).Name, "Blurb_Balloon");
    EXPECT_EQ(button->SimpleAnimations().at(0).Name, "Icon_Sparkle");
    ASSERT_TRUE(button->Locations());
    EXPECT_EQ(button->Locations()->Keys(), (std::vector<std::string>{"MainMenu", "InGame"}));
    for (const LocationEntry& entry : OrvikNetworkHubButtonConfiguration::GetLocationEntries(button->Locations())) {
        EXPECT_FALSE(entry.EnabledForFreeUser);
    }
    // The second load runs on the same object. The lists it does not mention stay, while a cycle
    // name it does not know turns SessionCycle into NoCycle instead of being ignored.
    button->LoadFromJsonString(R"({"CycleType": "Sideways", "UseButtonAgeGate": true})");
    EXPECT_THAT(button->Apps(), ElementsAre("AAA"));
    EXPECT_EQ(button->ComplexAnimations().at(0).Name, "Blurb_Balloon");
    EXPECT_EQ(button->CycleType(), eType::NoCycle);
    EXPECT_TRUE(button->UseButtonAgeGate());
}

TEST_F(HubButtonConfigurationTest, ALocationEntryKeepsTheDefaultsOfWhatIsMissingOrOfTheWrongKind) {
    const auto table = OrvikJson::jsonDecode(R"({"InGame": {"AppCycleTimeInSecs": "7", "EnabledForFreeUser": true,
        "ButtonOffsetPercentage": "10,-5", "ButtonTypes": ["Simple", "Complex"]},
        "Odd": {"EnabledForFreeUser": "yes", "ButtonOffsetPercentage": 3, "ButtonTypes": null},
        "NotAnEntry": 4})")
                           .Table();
    const std::vector<LocationEntry> entries = OrvikNetworkHubButtonConfiguration::GetLocationEntries(table);
    // NotAnEntry holds a number where a table belongs, so it yields no entry and the other two
    // keep their order.
    ASSERT_EQ(entries.size(), 2u);
    // A number written as text is converted, whereas the text "yes" does not count as true and the
    // bare number 3 is no offset.
    EXPECT_EQ(entries[0].AppCycleTimeInSecs, 7);
    EXPECT_EQ(entries[0].CycleStartDelayInSecs, 10);
    EXPECT_TRUE(entries[0].EnabledForFreeUser);
    EXPECT_EQ(entries[0].ButtonOffsetPercentage, "10,-5");
    EXPECT_THAT(entries[0].ButtonTypes, ElementsAre("Simple", "Complex"));
    EXPECT_FALSE(entries[1].EnabledForFreeUser);
    EXPECT_EQ(entries[1].ButtonOffsetPercentage, "0,0");
    EXPECT_THAT(entries[1].ButtonTypes, ElementsAre("Complex"));
    EXPECT_THROW(OrvikNetworkHubButtonConfiguration::GetLocationEntries(nullptr), std::invalid_argument);
}
