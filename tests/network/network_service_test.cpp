#include "network/network_fixture.h"

#include "core/timing/duration_tracker.h"
#include "engine/platform/device_facts.h"
#include "engine/platform/wall_clock.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "network/core/apps/app_distributor.h"
#include "network/core/apps/apps_query_service.h"
#include "network/core/orvik_network_configuration.h"
#include "network/core/ovw_debug.h"
#include "network/telemetry/orvik_network_telemetry.h"
#include "persistence/cloud/persistent_data.h"

namespace {

class NetworkServiceTest : public NetworkFixture {};

TEST_F(NetworkServiceTest, AFreshInstallIsCountedLoggedAndSavedAndTheNextRunCountsALaunch) {
    NetworkTelemetry& telemetry = StartNetwork();
    ASSERT_NE(CoreServices::Get<IOrvikNetworkService>(), nullptr);
    const std::string today = Timestamp::GetDateTime();
    EXPECT_EQ(Record().TotalNbInstall, 1);
    EXPECT_EQ(Record().TotalNbLaunch, 1);
    EXPECT_EQ(Record().InitialInstallDate, today);
    EXPECT_EQ(Record().FirstTimeInstallDate, today);
    EXPECT_EQ(Record().ReInstallDate, "");
    EXPECT_EQ(Record().ProjectID, PROJECT_ID);
    EXPECT_EQ(Record().OrvikID, PersistentData::PrivateId());
    EXPECT_FALSE(Record().OrvikID.empty());
    EXPECT_EQ(telemetry.Parameter("FirstInstall", "reinstall"), "false");
    EXPECT_EQ(telemetry.Parameter("FirstInstall", "total_nb_install"), "1");
    RunSeconds(2.5f);
    EXPECT_EQ(telemetry.Parameter("Launch", "launch_from_first_install"), "true");
    EXPECT_EQ(telemetry.Parameter("Launch", "launch_from_reinstall"), "false");
    EXPECT_EQ(telemetry.Parameter("Launch", "total_nb_launch"), "1");
    EXPECT_EQ(telemetry.properties["PROJECT_NAME"], PROJECT_ID);

    Restart();
    NetworkTelemetry& second = StartNetwork();
    EXPECT_EQ(Record().TotalNbInstall, 1);
    EXPECT_EQ(Record().TotalNbLaunch, 2);
    EXPECT_EQ(Record().InitialInstallDate, today);
    RunSeconds(2.5f);
    EXPECT_EQ(std::ranges::count(second.events, "FirstInstall") + std::ranges::count(second.events, "Reinstall"), 0);
    EXPECT_EQ(second.Parameter("Launch", "launch_from_first_install"), "false");
    EXPECT_EQ(second.Parameter("Launch", "launch_from_reinstall"), "false");
    EXPECT_EQ(second.Parameter("Launch", "total_nb_launch"), "2");
}

TEST_F(NetworkServiceTest, TheBatteryIsReportedAsThePowerSupplyTellsIt) {
    struct Case {
        BatteryReading battery;
        const char* state;
        const char* level;
    };
    using enum eBatteryStatus;
    for (const auto& [battery, state, level] :
         {Case{{Unknown, -1.0f}, "Unknown", "NoBattery"}, Case{{Discharging, 0.456f}, "Discharging", "45%"},
          Case{{Charging, 0.99f}, "Charging", "99%"}, Case{{Charging, 1.0f}, "Full", "100%"},
          Case{{NotCharging, 0.5f}, "NotCharging", "50%"}}) {
        DeviceFacts::Current().forcedBattery = battery;
        NetworkTelemetry& telemetry = StartNetwork();
        OrvikNetworkTelemetry::SetHardwareInfoProperties();
        EXPECT_EQ(telemetry.properties["DEVICE_BATTERY_STATE"], UserPropertyValue(state)) << state;
        EXPECT_EQ(telemetry.properties["DEVICE_BATTERY_LEVEL"], UserPropertyValue(level)) << level;
        Restart();
    }
}

TEST_F(NetworkServiceTest, InstalledSiblingAppsAreListedByCodeOnceEachInTheOrderFound) {
    SetInstalledPackages("com.lumagala.zephyr,com.example.other,com.lumagala.bakery,com.lumagala.zephyr");
    NetworkTelemetry& telemetry = StartNetwork();
    EXPECT_EQ(Record().ListOfInstalledApps, "ZEP,BAK");
    EXPECT_EQ(telemetry.properties["NB_APP_CURRENT"], "2");
    EXPECT_TRUE(AppFilter::IsAppInstalled("BAK"));
    EXPECT_FALSE(AppFilter::IsAppInstalled("BA"));
    EXPECT_FALSE(AppFilter::IsAppInstalled(""));
}

TEST_F(NetworkServiceTest, NoSiblingAppsGiveAnEmptyListAndNoCount) {
    SetInstalledPackages("com.example.other");
    NetworkTelemetry& telemetry = StartNetwork();
    EXPECT_EQ(Record().ListOfInstalledApps, "");
    EXPECT_EQ(telemetry.properties["LIST_APP_CURRENT"], "");
    EXPECT_FALSE(telemetry.properties.contains("NB_APP_CURRENT"));
}

TEST_F(NetworkServiceTest, WithoutAProjectIdTheNetworkDoesNotStart) {
    Provide("Initialization/FrameworkSettings.xml", "<FrameworkSettings/>");
    Restart();
    StartModule("SaveManager");
    StartModule("OrvikNetwork");
    EXPECT_TRUE(WasLogged("Please set Project Id in OrvikNetworkSettings"));
    EXPECT_EQ(CoreServices::Get<IOrvikNetworkService>(), nullptr);
    EXPECT_EQ(OrvikNetworkService::User(), nullptr);
}

TEST_F(NetworkServiceTest, StorePagesCarryTheCampaignEscapedAndOpenOnlyWebAddresses) {
    StartNetwork();
    std::vector<std::string> opened;
    SystemOpener::Opened().Add(
        Callback<const std::string&>::Unowned([&opened](const std::string& url) { opened.push_back(url); }));
    LooseTable parameters{{"utm_campaign", std::string("OV_LGA_T1US_P00_Ico_Int_Launch")},
                          {"utm_medium", std::string("Ico&x=1")},
                          {"utm_source", std::string("HubInterstitial")}};
    OrvikNetworkService::Distributer()->OpenProductPage("com.lumagala.zephyr", &parameters);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0],
              "https://play.google.com/store/apps/details?id=com.lumagala.zephyr"
              "&utm_campaign=OV_LGA_T1US_P00_Ico_Int_Launch&utm_medium=Ico%26x%3D1&utm_source=HubInterstitial");
    EXPECT_THROW(OrvikNetworkService::Distributer()->OpenProductPage("", &parameters), std::invalid_argument);
    EXPECT_THROW(OrvikNetworkService::Distributer()->OpenProductPage("id", nullptr), std::invalid_argument);

    LooseTable apple{{"id", std::string("12345")}};
    AppleAppStore().PreloadProductPage("12345", &apple);
    EXPECT_EQ(apple.Get("mt"), Boxed(std::string("8")));
    EXPECT_EQ(apple.Get("pt"), Boxed(std::string("100000")));
    EXPECT_EQ(AmazonAppStore::ProductPageUrl("a b"), "amzn://apps/android?p=a%20b");
}

TEST_F(NetworkServiceTest, SavingBeforeAProfileDoesNothingAndAConfigurationIsMadeOnce) {
    OrvikNetworkService service;
    service.SaveUserData();
    EXPECT_EQ(OrvikNetworkService::User(), nullptr);

    StartNetwork();
    OrvikNetworkConfiguration* configuration = OrvikNetworkService::Configuration();
    ASSERT_NE(configuration, nullptr);
    DeviceFacts::Current().forcedReachability = eReachability::None;
    RunFrames(3);
    DeviceFacts::Current().forcedReachability = eReachability::LocalNetwork;
    RunFrames(3);
    EXPECT_EQ(OrvikNetworkService::Configuration(), configuration);
}

TEST(PlayerDefinitionTest, CountriesFallIntoTheirTiers) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"US", "T1US"}, {"CA", "T1EN"}, {"GB", "T1EN"}, {"FR", "T1EU"}, {"TW", "T1ZH"}, {"BR", "TROW"}, {"", "TROW"}};
    for (const auto& [country, tier] : cases) {
        EXPECT_EQ(PlayerDefinition::CountryTierByCountry(country), tier) << country;
    }
}

TEST(TrackingRecordTest, ARecordReadsBackAndMissingKeysReadAsZero) {
    OrvikNetworkTracking record;
    record.TotalNbInstall = 3;
    record.InitialInstallDate = "2026-12-01";
    const OrvikNetworkTracking copy = OrvikNetworkTracking::FromJson(record.ToJson());
    EXPECT_EQ(copy.TotalNbInstall, 3);
    EXPECT_EQ(copy.InitialInstallDate, "2026-12-01");
    EXPECT_EQ(copy.OrvikID, "Unknown");
    EXPECT_TRUE(copy.RewardedAdsEligible);
    EXPECT_NE(record.ToJson().find("\n    \"OrvikID\""), std::string::npos);

    const OrvikNetworkTracking sparse = OrvikNetworkTracking::FromJson(R"({"TotalNbLaunch": 4, "Other": 1})");
    EXPECT_EQ(sparse.TotalNbLaunch, 4);
    EXPECT_EQ(sparse.OrvikID, "");
    EXPECT_FALSE(sparse.RewardedAdsEligible);
}

} // namespace

#include "network/telemetry/drawer_user_activity.h"
#include "network/telemetry/user_activity.h"

namespace {

TEST_F(NetworkServiceTest, ClosingTheHubOrTheLandingPageWithoutATapReportsNoTapAndItsDefaults) {
    SetInstalledPackages("");
    NetworkTelemetry& telemetry = StartNetwork();
    UserActivity::CloseHub();
    for (const char* key : {"list_download_tapped", "list_creatives_tapped", "campaign_name", "position_game_tapped"}) {
        EXPECT_EQ(telemetry.Parameter("CloseHub", key), "NoTap") << key;
    }
    EXPECT_EQ(telemetry.Parameter("CloseHub", "close_reason"), "Play");
    EXPECT_EQ(telemetry.Parameter("CloseHub", "early_concept_response"), "N/A");

    DrawerUserActivity::IconTapped("ZEP", "ZEP_Icon.png");
    DrawerUserActivity::IconTapped("BAK", "BAK_Icon.png");
    DrawerUserActivity::CloseOVLandingPage();
    EXPECT_EQ(telemetry.Parameter("CloseLandingPage", "list_icons_tapped"), "BAK");
    EXPECT_EQ(telemetry.Parameter("CloseLandingPage", "nb_apps_owned"), "0");
    EXPECT_EQ(telemetry.Parameter("CloseLandingPage", "list_apps_owned"), "NoApps");
    EXPECT_EQ(telemetry.Parameter("CloseLandingPage", "early_concept_response"), "N/A");
    EXPECT_EQ(telemetry.Parameter("CloseLandingPage", "list_icons_displayed"), "NoApps");
}

TEST_F(NetworkServiceTest, CreativeNamesLoseTheirResolutionAndExtension) {
    EXPECT_EQ(UserActivity::RemoveCreativeFormat("ZEP_Interstitial_1080.mp4,ABC.png"), "ZEP_Interstitial");
    EXPECT_EQ(UserActivity::GetValueForKey("creative_format"), "1080.mp4");
}

TEST_F(NetworkServiceTest, TheDevelopersMenuStartsHiddenAndItsCloseButtonHidesIt) {
    SceneObject& root = Spawn(R"(<object name="Debug">
        <object name="Menu"><object name="Close"><Button/></object><object name="Console"><Button/></object></object>
        <OVWDebug m_Menu="Menu" m_CloseButton="Menu/Close" m_ConsoleButton="Menu/Console"/>
      </object>)");
    SceneObject& menu = *root.FindChild("Menu");
    EXPECT_FALSE(menu.IsActiveSelf());
    menu.SetActive(true);
    for (const auto& click : menu.FindChild("Close")->GetComponent<Button>()->onClick) {
        click();
    }
    EXPECT_FALSE(menu.IsActiveSelf());
}

TEST_F(NetworkServiceTest, ADurationIsInWholeSecondsOrWithItsFractionAsAskedAndNothingBeforeItBegins) {
    constexpr double START = 1'700'000'000.7;
    WallClock::SetUtcNow(DateTime::FromUnixSeconds(START));
    DurationTracker whole;
    DurationTracker exact;
    EXPECT_EQ(whole.CurrentTimeElapsed(), 0.0);
    whole.Begin();
    exact.Begin(true);
    WallClock::SetUtcNow(DateTime::FromUnixSeconds(START + 2.6));
    EXPECT_EQ(whole.CurrentTimeElapsed(), 3.0);
    EXPECT_NEAR(whole.CurrentTimeElapsed(true), 3.3, 1e-3);
    EXPECT_NEAR(exact.CurrentTimeElapsed(true), 2.6, 1e-3);
    EXPECT_NEAR(exact.End(), 2.3, 1e-3);
    EXPECT_EQ(exact.CurrentTimeElapsed(), 0.0);
}

} // namespace
