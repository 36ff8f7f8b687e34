/*
 * Runs the advertisement facade against a loopback network, from a preload at a named location to
 * the hub on screen and back to the game. The fixture edits the served configuration, launches a
 * one-view flow and records the statuses the facade reports; the tests then call the facade and
 * wait on that record or on its result events. The eligibility fixture adds one more location
 * before the shared setup runs, and its test follows a flag on the player's record.
 */
#include <gmock/gmock.h>

#include "ads/advertisement_helper.h"
#include "ads/services/advertisement_status_handler.h"
#include "audio/audio_manager.h"
#include "flow/navigation/flow_manager.h"
#include "flow/views/view.h"
#include "network/core/orvik_network_service.h"
#include "network/hub/screens/orvik_network_hub_more_orvik.h"
#include "network/hub/screens/orvik_network_hub_more_orvik_ad_service.h"
#include "network/hub/services/orvik_network_hub_ad_service.h"
#include "network/network_loopback_fixture.h"
#include "persistence/save/save_manager.h"

using namespace Orvik::Advertisements;
using namespace Orvik::OrvikNetwork::Hub::Services;
using eStatus = Services::AdStatusListener::eAdvertisementServiceStatus;

namespace {

/// The game asks the facade for ads at "Launch"; the hub is its only service and has the network's film to show.
class HubAdsTest : public NetworkLoopbackFixture {
protected:
    void SetUp() override {
        // The edits go in before StartChain, so the chain starts with them in place.
        auto& configurations = m_Network.Configurations();
        configurations["OrvikNetworkHub"]["InterstitialsFirstRun"] = true;
        for (auto& entry : configurations["OrvikNetworkHub"]["Locations"]) {
            if (entry["Location"] == "Launch") {
                entry["ShowExitGate"] = false;
                // With no gate and no wait on the close button, the back key can close the hub as
                // soon as it is displayed.
                entry["CloseButtonTimer"] = 0;
            }
        }
        Provide("XML/HubAdsFlow.xml", R"(<flow><action key="CLOSE"/><view key="LOBBY" name="Lobby"/></flow>)");
        Provide("Scenes/Lobby.xml", "<scene><object name='Lobby'><View/></object></scene>");
        StartModule("AudioManager");
        StartChain();
        Settle();
        // The facade shows an ad only over the view that asked for it.
        FlowManager::Instance().Launch("XML/HubAdsFlow", "LOBBY");
        ASSERT_TRUE(RunUntil([] { return FlowManager::Instance().CurrentView() != nullptr; }));
        ASSERT_TRUE(AdvertisementHelper::Initialized());
        // Registered last, once the lobby is up and the facade is initialized, so m_Statuses holds
        // only what is reported after the setup.
        Services::AdvertisementStatusHandler::RegisterAdvertisementCallbacks(
            Services::AdStatusListener::Callback::Unowned(
                [this](Services::AdStatusListener& listener) { m_Statuses.push_back(listener.Status()); }));
    }

    bool Reported(eStatus status) const { return std::ranges::find(m_Statuses, status) != m_Statuses.end(); }

    static OrvikNetworkHubMoreOrvik* Screen() {
        const auto* service =
            dynamic_cast<OrvikNetworkHubMoreOrvikAdService*>(OrvikNetworkHubAdService::MoreOrvikAdService());
        return service ? service->MoreOrvikHub() : nullptr;
    }

    std::vector<eStatus> m_Statuses;
};

} // namespace

TEST_F(HubAdsTest, APreloadThenAShowAtLaunchDisplaysTheHubAndItsCloseDismissesIt) {
    FlowManager& flow = FlowManager::Instance();
    int gameBackKeys = 0;
    // The game's own back handler is in place before the hub opens. The count must stay at 0 while
    // the hub holds the key and reach 1 on the press after the dismissal, which shows that the
    // handler was put back.
    flow.OnBackButtonPressed = Callback<>::Unowned([&gameBackKeys] { ++gameBackKeys; });
    std::vector<bool> preloads;
    AdvertisementHelper::OnPreloadResult().Add(Callback<bool, const std::string&>::Unowned(
        [&preloads](bool isLoaded, const std::string&) { preloads.push_back(isLoaded); }));
    AdvertisementHelper::PreloadAdvertisement("Launch");
    ASSERT_TRUE(WaitFor([&preloads] { return !preloads.empty(); }));
    ASSERT_TRUE(preloads.front());
    AdvertisementHelper::ShowAdvertisement("Launch");
    ASSERT_TRUE(WaitFor([this] { return Reported(eStatus::AD_DISPLAYED); }));
    EXPECT_TRUE(OrvikNetworkHubAdService::MoreOrvikHubIsShowing());
    EXPECT_TRUE(AudioManager::Instance().MusicPaused()) << "the film has the sound to itself";
    EXPECT_TRUE(OrvikNetworkHubAdService::CachedInterstitialAd()->Video.IsReady);

    flow.OnBackButtonPressed();
    ASSERT_TRUE(WaitFor([this] { return Reported(eStatus::AD_DISMISSED); }));
    EXPECT_FALSE(OrvikNetworkHubAdService::MoreOrvikHubIsShowing());
    EXPECT_FALSE(AudioManager::Instance().MusicPaused());
    // The facade may end its attempt some frames after the dismissal is reported, so the flag is
    // polled for up to two seconds.
    EXPECT_TRUE(RunUntil([] { return !AdvertisementHelper::IsAttemptingToShowAd(); }, 2.0f));
    EXPECT_EQ(gameBackKeys, 0);
    flow.OnBackButtonPressed();
    EXPECT_EQ(gameBackKeys, 1);
}

namespace {

/// The hub also lists a rewarded entry, capped at one a day.
class HubRewardEligibilityTest : public HubAdsTest {
protected:
    void SetUp() override {
        // Appended before the base setup, which starts the chain. The base loop then passes over
        // this entry, since its location is not Launch.
        m_Network.Configurations()["OrvikNetworkHub"]["Locations"].push_back({{"Enabled", true},
                                                                              {"Location", "Reward"},
                                                                              {"Type", "Reward"},
                                                                              {"Id", "Reward"},
                                                                              {"UnpaidFrequency", -1},
                                                                              {"MaxAdsPerDay", 1}});
        HubAdsTest::SetUp();
    }
};

} // namespace

TEST_F(HubRewardEligibilityTest, ThePlayersRecordKeepsWhetherTheLastRewardedCheckAllowedAnAd) {
    // A reference and not a copy, so each check below reads what the preceding call wrote.
    OrvikNetworkTracking& record = OrvikNetworkService::User()->UserTelemetry;
    // One ad shown against a MaxAdsPerDay of 1 uses up the day, so the check refuses; with the
    // count back at 0 it allows.
    SaveManager::Instance().Save("AdsShownTodayCount", 1);
    EXPECT_FALSE(AdvertisementHelper::CanShowAdvertisement("Reward"));
    EXPECT_FALSE(record.RewardedAdsEligible);

    SaveManager::Instance().Save("AdsShownTodayCount", 0);
    EXPECT_TRUE(AdvertisementHelper::CanShowAdvertisement("Reward"));
    // The flag is true at this point, so the false expected at the end has to come from the
    // preload that follows.
    EXPECT_TRUE(record.RewardedAdsEligible);

    // A rewarded preload that no service can answer ends ineligible.
    AdvertisementHelper::SetRewardedAdFailedToShow(true);
    bool ended = false;
    AdvertisementHelper::OnRewardPreloadResult().Add(
        Callback<bool, const std::string&>::Unowned([&ended](bool, const std::string&) { ended = true; }));
    AdvertisementHelper::PreloadRewardAdvertisement("Reward");
    ASSERT_TRUE(WaitFor([&ended] { return ended; }));
    EXPECT_FALSE(record.RewardedAdsEligible);
}
