#include <gmock/gmock.h>

#include "ads/services/ad_status_listener.h"
#include "engine/platform/files.h"
#include "engine/platform/system_opener.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/screen.h"
#include "engine/scene/application.h"
#include "flow/navigation/flow_manager.h"
#include "network/core/creatives/orvik_network_content_provider.h"
#include "network/core/creatives/orvik_network_creatives_configuration.h"
#include "network/hub/screens/orvik_network_hub_more_orvik.h"
#include "network/hub/screens/orvik_network_hub_more_orvik_ad_service.h"
#include "network/hub/services/orvik_network_hub_ad_service.h"
#include "network/hub/views/more_orvik_view.h"
#include "network/network_fixture.h"
#include "network/ui/ui_icon.h"
#include "support/loopback_server.h"

using namespace Orvik::OrvikNetwork::Hub::Services;
using eStatus = OrvikNetworkHubAdService::eStatus;
using testing::ElementsAre;

namespace {

/// The sample pictures of the content, served as if from the network's host.
LoopbackServer::Reply Picture(const LoopbackServer::Request& request) {
    const auto file =
        AppOptions::DefaultResourceFolder() / "Textures/Hub/Sample" / std::filesystem::path(request.path).filename();
    return Files::Exists(file) ? LoopbackServer::Reply{Files::ReadBytes(file)} : LoopbackServer::Reply{"", 404};
}

} // namespace

class HubScreenTest : public NetworkFixture {
protected:
    void SetUp() override {
        ProvideSettings(fmt::format(R"(BaseURI="{}")", m_Server.Url("/prod/{0}")));
        StartNetwork();
        m_Catalogue = DynamicConfiguration::Create<OrvikNetworkCreativesConfiguration>();
        m_Catalogue->LoadFromJsonString(R"({"Creatives": {
            "LAB": {"IconURI": [{"URI": "LAB/IconLanternBoat.png"}], "ImageURI": [{"URI": "LAB/PictureLanternBoat.png"}],
                    "StoreKey": "com.lumagala.lanternboat", "AppNameLine1": "Lantern", "AppNameLine2": "Boats"},
            "BBK": {"IconURI": [{"URI": "BBK/IconBerryBake.png"}], "StoreKey": "com.lumagala.berrybake"},
            "KTH": {"IconURI": [{"URI": "KTH/IconKiteHill.png"}], "StoreKey": "com.lumagala.kitehill"}}})");
        OrvikNetworkHubMoreOrvikAdService::Register();
        m_Service = std::make_shared<OrvikNetworkHubAdService>();
        OrvikNetworkHubAdService::Configuration()->LoadFromJsonString(R"({"Campaigns": {
            "Button": {"Locations": ["HubButton"], "Apps": ["LAB", "BBK", "KTH"], "CycleType": "SessionCycle"},
            "Map": {"Locations": ["InGame"], "Apps": ["LAB"], "CycleType": "NoCycle"}}})");
        bool isDownloaded = false;
        OrvikNetworkContentProvider::Download(
            {Address("LAB/IconLanternBoat.png"), Address("BBK/IconBerryBake.png"), Address("KTH/IconKiteHill.png")},
            Callback<>::Unowned([&isDownloaded] { isDownloaded = true; }));
        ASSERT_TRUE(WaitFor([&isDownloaded] { return isDownloaded; }));
        OrvikNetworkHubAdService::HubAdStatusUpdated().Add(
            Callback<eStatus>::Unowned([this](eStatus status) { m_Statuses.push_back(status); }));
    }

    std::string Address(const std::string& path) const { return m_Server.Url("/prod/" + path); }

    static OrvikNetworkHubAdService::AdEntry Entry(const std::string& location, const std::string& type) {
        OrvikNetworkHubAdService::AdEntry entry;
        entry.Location = location;
        entry.EntryPoint = location;
        entry.Type = type;
        entry.Enabled = true;
        entry.ShowExitGate = false;
        return entry;
    }

    static OrvikNetworkHubMoreOrvik* Screen() {
        const auto* service =
            dynamic_cast<OrvikNetworkHubMoreOrvikAdService*>(OrvikNetworkHubAdService::MoreOrvikAdService());
        return service ? service->MoreOrvikHub() : nullptr;
    }

    static void Shoot(const std::string& name) {
        Screen::SetDrawing(true);
        Screen::Capture().SavePng(std::filesystem::path(testing::TempDir()) / name);
    }

    LoopbackServer m_Server{&Picture};
    std::shared_ptr<OrvikNetworkCreativesConfiguration> m_Catalogue;
    std::shared_ptr<OrvikNetworkHubAdService> m_Service;
    std::vector<eStatus> m_Statuses;
};

TEST_F(HubScreenTest, TheIconGridShowsEveryAppWithAnIconAndATapOpensItsStorePage) {
    const auto entry = Entry("InGameHubButton", "HubButton");
    OrvikNetworkHubAdService::CacheHubButtonAd(entry);
    RunFrames(2);
    EXPECT_THAT(m_Statuses, ElementsAre(eStatus::AD_CACHE_SUCCESS));
    ASSERT_TRUE(OrvikNetworkHubAdService::IsHubButtonAdCached(entry));

    OrvikNetworkHubAdService::HubAdStatusUpdated().Add(
        Callback<eStatus>::Unowned([this](eStatus status) { m_Statuses.push_back(status); }));
    OrvikNetworkHubAdService::PlayHubButtonAd();
    RunFrames(3);
    EXPECT_TRUE(OrvikNetworkHubAdService::MoreOrvikHubIsShowing());
    const auto icons = Screen()->Owner().GetComponentsInChildren<UIIcon>(false);
    ASSERT_EQ(icons.size(), 3u);
    EXPECT_EQ(icons[1]->Metadata()->AppAcronym, "BBK");
    EXPECT_EQ(icons[1]->Metadata()->AppPosition, 2);
    Shoot("hub_icons.png");

    std::vector<std::string> opened;
    SystemOpener::Opened().Add(
        Callback<const std::string&>::Unowned([&opened](const std::string& url) { opened.push_back(url); }));
    icons[2]->OnIconClicked();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], "https://play.google.com/store/apps/details?id=com.lumagala.kitehill"
                         "&utm_campaign=OV_LGA_T1US_P00_Ico_But_InGameHubButton&utm_medium=Ico&utm_source=Hub");
}

TEST_F(HubScreenTest, ClosingTheImagePopupGivesBackTheBackKeyAndReportsTheDismissal) {
    FlowManager& flow = FlowManager::Instance();
    int gameBackKeys = 0;
    flow.OnBackButtonPressed = Callback<>::Unowned([&gameBackKeys] { ++gameBackKeys; });
    const auto entry = Entry("InGame", "Interstitial");
    OrvikNetworkHubAdService::CacheInterstitialAd(entry);
    ASSERT_TRUE(WaitFor([this] { return !m_Statuses.empty(); }));
    EXPECT_THAT(m_Statuses, ElementsAre(eStatus::AD_CACHE_SUCCESS));
    ASSERT_TRUE(OrvikNetworkHubAdService::IsInterstitialAdCached(entry));

    OrvikNetworkHubAdService::HubAdStatusUpdated().Add(
        Callback<eStatus>::Unowned([this](eStatus status) { m_Statuses.push_back(status); }));
    OrvikNetworkHubAdService::PlayInterstitialAd();
    RunFrames(3);
    ASSERT_NE(Screen(), nullptr);
    EXPECT_EQ(OrvikNetworkHubAdService::CachedInterstitialAd()->Image.IsReady, true);
    Shoot("hub_image_popup.png");

    // While the hub is up the back key is the hub's: it closes the hub, and the game's handling comes back.
    flow.OnBackButtonPressed();
    RunFrames(2);
    EXPECT_EQ(gameBackKeys, 0);
    EXPECT_FALSE(OrvikNetworkHubAdService::MoreOrvikHubIsShowing());
    EXPECT_EQ(m_Statuses.back(), eStatus::AD_DISMISSED);
    EXPECT_EQ(OrvikNetworkHubAdService::CachedInterstitialAd(), nullptr);
    flow.OnBackButtonPressed();
    EXPECT_EQ(gameBackKeys, 1);
}

TEST_F(HubScreenTest, TheExitGateStandsBeforeTheFirstStoreVisitOfAShowingOnly) {
    auto entry = Entry("InGameHubButton", "HubButton");
    entry.ShowExitGate = true;
    OrvikNetworkHubAdService::CacheHubButtonAd(entry);
    RunFrames(2);
    ASSERT_TRUE(OrvikNetworkHubAdService::IsHubButtonAdCached(entry));
    OrvikNetworkHubAdService::PlayHubButtonAd();
    RunFrames(3);
    std::vector<std::string> opened;
    SystemOpener::Opened().Add(
        Callback<const std::string&>::Unowned([&opened](const std::string& url) { opened.push_back(url); }));
    const auto icons = Screen()->Owner().GetComponentsInChildren<UIIcon>(false);
    ASSERT_EQ(icons.size(), 3u);

    icons[0]->OnIconClicked();
    EXPECT_TRUE(OrvikNetworkHubAdService::IsExitGateUp());
    icons[1]->OnIconClicked();
    EXPECT_TRUE(opened.empty());

    // A cancelled gate opens nothing; a passed one opens the page of the app tapped first.
    OrvikNetworkHubAdService::AgeGateClosed(2);
    EXPECT_TRUE(opened.empty());
    icons[0]->OnIconClicked();
    OrvikNetworkHubAdService::AgeGateClosed(0);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_THAT(opened[0],
                testing::StartsWith("https://play.google.com/store/apps/details?id=com.lumagala.lanternboat"));

    // The campaign lets later taps of this showing past the gate.
    icons[2]->OnIconClicked();
    EXPECT_FALSE(OrvikNetworkHubAdService::IsExitGateUp());
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_THAT(opened[1], testing::StartsWith("https://play.google.com/store/apps/details?id=com.lumagala.kitehill"));
}

TEST_F(HubScreenTest, AViewThatRunsOutOfAppsClosesAShownHubAndGivesBackWhatItTook) {
    FlowManager& flow = FlowManager::Instance();
    int gameBackKeys = 0;
    flow.OnBackButtonPressed = Callback<>::Unowned([&gameBackKeys] { ++gameBackKeys; });
    const auto entry = Entry("InGame", "Interstitial");
    OrvikNetworkHubAdService::CacheInterstitialAd(entry);
    ASSERT_TRUE(WaitFor([this] { return !m_Statuses.empty(); }));
    OrvikNetworkHubAdService::HubAdStatusUpdated().Add(
        Callback<eStatus>::Unowned([this](eStatus status) { m_Statuses.push_back(status); }));
    OrvikNetworkHubAdService::PlayInterstitialAd();
    RunFrames(2);
    ASSERT_TRUE(OrvikNetworkHubAdService::MoreOrvikHubIsShowing());

    Screen()->CacheViews().front()->NoMoreAppsToCache();
    RunFrames(2);
    EXPECT_FALSE(OrvikNetworkHubAdService::MoreOrvikHubIsShowing());
    EXPECT_EQ(m_Statuses.back(), eStatus::AD_DISMISSED);
    flow.OnBackButtonPressed();
    EXPECT_EQ(gameBackKeys, 1);
}
