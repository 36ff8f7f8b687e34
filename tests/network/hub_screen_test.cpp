/*
 * Takes the hub screen through its life: an ad is cached, shown, tapped and closed, with pictures
 * and film served by a loopback host. The fixture registers the screen's service, creates the ad
 * service and loads two campaigns. A typical test then caches an entry, waits until it is ready,
 * plays it and finds the screen through the registered service. Results come back as status
 * updates collected in m_Statuses and as store addresses passed to the system opener. Several
 * tests also install a back key handler for the game and check that it works again once the hub
 * has gone.
 */
#include <gmock/gmock.h>

#include "ads/services/ad_status_listener.h"
#include "engine/platform/files.h"
#include "engine/platform/system_opener.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/screen.h"
#include "engine/scene/application.h"
#include "engine/ui/rect_transform.h"
#include "flow/navigation/flow_manager.h"
#include "flow/views/view.h"
#include "input_ui/canvas/oui_button.h"
#include "input_ui/canvas/oui_canvas.h"
#include "network/core/creatives/orvik_network_content_provider.h"
#include "network/core/creatives/orvik_network_creatives_configuration.h"
#include "network/hub/screens/orvik_network_hub_more_orvik.h"
#include "network/hub/screens/orvik_network_hub_more_orvik_ad_service.h"
#include "network/hub/services/orvik_network_hub_ad_service.h"
#include "network/hub/utilities/orvik_network_hardware_settings.h"
#include "network/hub/views/more_orvik_image_popup_view.h"
#include "network/hub/views/more_orvik_video_popup_view.h"
#include "network/hub/views/more_orvik_view.h"
#include "network/network_fixture.h"
#include "network/ui/ui_icon.h"
#include "support/loopback_server.h"
#include "support/network_loopback.h"
#include "video/player/orvik_video_player.h"

using namespace Orvik::OrvikNetwork::Hub::Services;
using eStatus = OrvikNetworkHubAdService::eStatus;
using testing::ElementsAre;

namespace {

/// The sample pictures of the content and the network's short film, served as if from the network's host.
LoopbackServer::Reply Picture(const LoopbackServer::Request& request) {
    // A film address gets the same short film whatever its name. Pictures are looked up by file
    // name only, so the folder in the address does not matter, and a name without a sample file
    // gets a 404.
    if (request.path.ends_with(".mp4")) {
        return LoopbackServer::Reply{Files::ReadBytes(NetworkLoopback::Film())};
    }
    const auto file =
        AppOptions::DefaultResourceFolder() / "Textures/Hub/Sample" / std::filesystem::path(request.path).filename();
    return Files::Exists(file) ? LoopbackServer::Reply{Files::ReadBytes(file)} : LoopbackServer::Reply{"", 404};
}

} // namespace

// Starts each test with the three icons downloaded and no ad cached. LAB's picture and film are
// left out of that download, so grid ads are ready within a few frames while popup ads still have
// something to fetch.
class HubScreenTest : public NetworkFixture {
protected:
    void SetUp() override {
        // Written before StartNetwork. The {0} survives the formatting, as braces in an argument
        // are not parsed, and Address() builds the same addresses with the path filled in.
        ProvideSettings(fmt::format(R"(BaseURI="{}")", m_Server.Url("/prod/{0}")));
        StartNetwork();
        m_Catalogue = DynamicConfiguration::Create<OrvikNetworkCreativesConfiguration>();
        // Only LAB has a picture and a film, so a popup has no other app to show, while all three
        // apps have an icon for the grid.
        m_Catalogue->LoadFromJsonString(R"({"Creatives": {
            "LAB": {"IconURI": [{"URI": "LAB/IconLanternBoat.png"}], "ImageURI": [{"URI": "LAB/PictureLanternBoat.png"}],
                    "VideoURI": [{"URI": "LAB/LanternBoat.mp4"}],
                    "StoreKey": "com.lumagala.lanternboat", "AppNameLine1": "Lantern", "AppNameLine2": "Boats"},
            "BBK": {"IconURI": [{"URI": "BBK/IconBerryBake.png"}], "StoreKey": "com.lumagala.berrybake"},
            "KTH": {"IconURI": [{"URI": "KTH/IconKiteHill.png"}], "StoreKey": "com.lumagala.kitehill"}}})");
        OrvikNetworkHubMoreOrvikAdService::Register();
        m_Service = std::make_shared<OrvikNetworkHubAdService>();
        // The Button campaign is listed under HubButton, which is the type of the grid entries and
        // not their location; the Map campaign is listed under InGame, the location of the popup
        // entries.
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

    // The gate is off here so that a tap goes straight to the store; tests of the gate switch it
    // on. Location and entry point get the same name, which comes back at the end of utm_campaign
    // in the store addresses.
    static OrvikNetworkHubAdService::AdEntry Entry(const std::string& location, const std::string& type) {
        OrvikNetworkHubAdService::AdEntry entry;
        entry.Location = location;
        entry.EntryPoint = location;
        entry.Type = type;
        entry.Enabled = true;
        entry.ShowExitGate = false;
        return entry;
    }

    // Null while no hub screen exists or when the registered service is of another type. The
    // function shares its name with the engine's Screen class: before :: the language looks only
    // for types and namespaces, so Screen::SetSize in a test still means the class, while Screen()
    // means this.
    static OrvikNetworkHubMoreOrvik* Screen() {
        const auto* service =
            dynamic_cast<OrvikNetworkHubMoreOrvikAdService*>(OrvikNetworkHubAdService::MoreOrvikAdService());
        return service ? service->MoreOrvikHub() : nullptr;
    }

    /// Draws the frame into a picture; the frames after it are not drawn, as before, which keeps them quick.
    static void Shoot(const std::string& name) {
        // The earlier setting is put back instead of a plain false, so a test that already draws
        // goes on drawing.
        const bool wasDrawing = Screen::IsDrawing();
        Screen::SetDrawing(true);
        Screen::Capture().SavePng(std::filesystem::path(testing::TempDir()) / name);
        Screen::SetDrawing(wasDrawing);
    }

    // Declared first, so it is destroyed last of these members and is still up while the catalogue
    // and the ad service go.
    LoopbackServer m_Server{&Picture};
    std::shared_ptr<OrvikNetworkCreativesConfiguration> m_Catalogue;
    std::shared_ptr<OrvikNetworkHubAdService> m_Service;
    std::vector<eStatus> m_Statuses;
};

TEST_F(HubScreenTest, TheIconGridShowsEveryAppWithAnIconAndATapOpensItsStorePage) {
    const auto entry = Entry("InGameHubButton", "HubButton");
    OrvikNetworkHubAdService::CacheHubButtonAd(entry);
    // Two frames are enough, because the grid needs only the icons that SetUp has downloaded.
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
    // AppPosition counts from 1 while the list counts from 0, so icons[1] stands at position 2.
    EXPECT_EQ(icons[1]->Metadata()->AppPosition, 2);
    Shoot("hub_icons.png");

    std::vector<std::string> opened;
    SystemOpener::Opened().Add(
        Callback<const std::string&>::Unowned([&opened](const std::string& url) { opened.push_back(url); }));
    icons[2]->OnIconClicked();
    ASSERT_EQ(opened.size(), 1u);
    // KTH's StoreKey becomes the id. A tap in the grid gives the medium Ico and the source Hub,
    // where the film's popup gives Vid and HubInterstitial.
    EXPECT_EQ(opened[0], "https://play.google.com/store/apps/details?id=com.lumagala.kitehill"
                         "&utm_campaign=OV_LGA_T1US_P00_Ico_But_InGameHubButton&utm_medium=Ico&utm_source=Hub");
}

TEST_F(HubScreenTest, ClosingTheImagePopupGivesBackTheBackKeyAndReportsTheDismissal) {
    FlowManager& flow = FlowManager::Instance();
    int gameBackKeys = 0;
    // In place before the hub opens, so that the hub has a handler to set aside and the count can
    // prove its return.
    flow.OnBackButtonPressed = Callback<>::Unowned([&gameBackKeys] { ++gameBackKeys; });
    const auto entry = Entry("InGame", "Interstitial");
    OrvikNetworkHubAdService::CacheInterstitialAd(entry);
    // LAB's picture is not downloaded yet, so readiness has to be waited for and cannot be counted
    // in frames.
    ASSERT_TRUE(WaitFor([this] { return !m_Statuses.empty(); }));
    EXPECT_THAT(m_Statuses, ElementsAre(eStatus::AD_CACHE_SUCCESS));
    ASSERT_TRUE(OrvikNetworkHubAdService::IsInterstitialAdCached(entry));

    // Added again for the showing. The checks after it read only m_Statuses.back(), so they hold
    // however often a status is recorded.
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
    // The entry asks for the gate, so a tap holds its store page back until AgeGateClosed reports
    // the outcome.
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
    // A second tap under the gate opens nothing and leaves nothing behind: once the gate is
    // passed, only LAB's page opens.
    icons[1]->OnIconClicked();
    EXPECT_TRUE(opened.empty());

    // A cancelled gate opens nothing; a passed one opens the page of the app tapped first.
    OrvikNetworkHubAdService::AgeGateClosed(2);
    EXPECT_TRUE(opened.empty());
    // The cancel with 2 leaves the gate in force, so the icon has to be tapped again; closing with
    // 0 then opens its page.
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

    // The view itself reports that it has nothing left while the hub is on screen. The result must
    // be a dismissal like that of the back key, with the handler returned, though no key was
    // pressed.
    Screen()->CacheViews().front()->NoMoreAppsToCache();
    RunFrames(2);
    EXPECT_FALSE(OrvikNetworkHubAdService::MoreOrvikHubIsShowing());
    EXPECT_EQ(m_Statuses.back(), eStatus::AD_DISMISSED);
    flow.OnBackButtonPressed();
    EXPECT_EQ(gameBackKeys, 1);
}

TEST_F(HubScreenTest, TheVideoPopupPlaysItsFilmOverTheDarkenedGameAndClosesOnlyOnceItsCloseButtonShows) {
    // Stands for the game's own camera. The hub switches it off while the film is up and must
    // switch the same camera on again at closing.
    SceneObject& gameCamera = Spawn(R"(<object name="GameCamera"><Camera size="384" layers="Default"/></object>)");
    FlowManager& flow = FlowManager::Instance();
    int gameBackKeys = 0;
    flow.OnBackButtonPressed = Callback<>::Unowned([&gameBackKeys] { ++gameBackKeys; });
    auto entry = Entry("InGame", "Video");
    // Two seconds of game time pass before the close button shows; the run of 2.2 seconds below
    // goes just past them.
    entry.CloseButtonTimer = 2;
    OrvikNetworkHubAdService::CacheInterstitialAd(entry);
    ASSERT_TRUE(WaitFor([this] { return !m_Statuses.empty(); }));
    EXPECT_THAT(m_Statuses, ElementsAre(eStatus::AD_CACHE_SUCCESS));
    ASSERT_TRUE(OrvikNetworkHubAdService::IsInterstitialAdCached(entry));
    const auto cached = OrvikNetworkHubAdService::CachedInterstitialAd();
    ASSERT_TRUE(cached->Video.IsReady);
    EXPECT_THAT(cached->Video.Path, testing::EndsWith("LAB/LanternBoat.mp4"));

    OrvikNetworkHubAdService::HubAdStatusUpdated().Add(
        Callback<eStatus>::Unowned([this](eStatus status) { m_Statuses.push_back(status); }));
    OrvikNetworkHubAdService::PlayInterstitialAd();
    const auto* player = Screen()->Owner().GetComponentInChildren<OrvikStudios::Videos::OrvikVideoPlayer>(false);
    ASSERT_NE(player, nullptr);
    // The film plays on game time, as the close button's wait does: a third of a second in, both are where they
    // should be however slow the machine.
    ASSERT_TRUE(RunUntil([player] { return player->VideoPlaying() && player->Frame() > 3; }, 1.0f));
    EXPECT_EQ(m_Statuses.back(), eStatus::AD_DISPLAYED);
    EXPECT_FALSE(gameCamera.GetComponent<Camera>()->IsEnabled());
    Shoot("hub_video_popup.png");

    // The close button waits; until it shows, the back key closes nothing.
    EXPECT_FALSE(Screen()->CloseButton()->IsActiveSelf());
    // The early press is swallowed: the hub stays, and the game's count is still 0 after the
    // closing, so the press was not handed on either.
    flow.OnBackButtonPressed();
    EXPECT_TRUE(OrvikNetworkHubAdService::MoreOrvikHubIsShowing());
    RunSeconds(2.2f);
    EXPECT_TRUE(Screen()->CloseButton()->IsActiveSelf());

    // The film loops for as long as the hub is up: within its two seconds of game time, it is back at its start.
    ASSERT_TRUE(RunUntil([player] { return player->Frame() < 3; }, 2.5f));
    EXPECT_TRUE(player->VideoPlaying());

    flow.OnBackButtonPressed();
    RunFrames(2);
    EXPECT_FALSE(OrvikNetworkHubAdService::MoreOrvikHubIsShowing());
    EXPECT_EQ(m_Statuses.back(), eStatus::AD_DISMISSED);
    EXPECT_TRUE(gameCamera.GetComponent<Camera>()->IsEnabled());
    EXPECT_EQ(gameBackKeys, 0);
    flow.OnBackButtonPressed();
    EXPECT_EQ(gameBackKeys, 1);
}

TEST_F(HubScreenTest, ATapOnTheFilmOpensTheStorePageAsTheHubsInterstitial) {
    OrvikNetworkHubAdService::CacheInterstitialAd(Entry("InGame", "Video"));
    ASSERT_TRUE(WaitFor([this] { return !m_Statuses.empty(); }));
    OrvikNetworkHubAdService::PlayInterstitialAd();
    RunFrames(3);
    std::vector<std::string> opened;
    SystemOpener::Opened().Add(
        Callback<const std::string&>::Unowned([&opened](const std::string& url) { opened.push_back(url); }));
    auto* popup = Screen()->Owner().GetComponentInChildren<MoreOrvikVideoPopupView>(false);
    ASSERT_NE(popup, nullptr);
    // Laid out a second time, the film and the icon still answer a tap once each.
    popup->CreateLayout(popup->CachedAdvertisement());
    using OrvikStudios::OrvikUI::OUIButton;
    auto* film = popup->Owner().FindChild("Film")->GetComponent<OUIButton>();
    auto* icon = popup->Owner().FindChild("Side/Icon")->GetComponentInChildren<OUIButton>(true);
    ASSERT_TRUE(film != nullptr && icon != nullptr);
    EXPECT_TRUE(film->Interactable());
    film->OnSubmit();
    icon->OnSubmit();
    // One page for the film and one for the icon. Had the second layout attached its handlers
    // beside the first ones, the two taps would have opened four pages.
    ASSERT_EQ(opened.size(), 2u);
    // The icon beside the film counts as part of the video ad, so both taps carry the medium Vid.
    EXPECT_EQ(opened[1], opened[0]);
    EXPECT_EQ(opened[0], "https://play.google.com/store/apps/details?id=com.lumagala.lanternboat"
                         "&utm_campaign=OV_LGA_T1US_P00_Vid_Int_InGame&utm_medium=Vid&utm_source=HubInterstitial");
}

// OTHER/PictureLanternBoat.png has the same file name as LAB's picture but another address, and
// the host serves both. A view that compared names alone, or took another finished download for
// its own, could report before its picture is there.
TEST_F(HubScreenTest, AViewWaitsForItsOwnCreativeWhileDownloadsOfOtherAddressesEnd) {
    // These end, one well and one badly, while the popup still waits for its picture.
    OrvikNetworkContentProvider::Download({Address("OTHER/PictureLanternBoat.png"), Address("OTHER/Missing.png")}, {});
    OrvikNetworkHubAdService::CacheInterstitialAd(Entry("InGame", "Interstitial"));
    ASSERT_TRUE(WaitFor([this] { return !m_Statuses.empty(); }));
    // Exactly one status: neither the finished nor the failed foreign download adds one of its
    // own.
    EXPECT_THAT(m_Statuses, ElementsAre(eStatus::AD_CACHE_SUCCESS));
    EXPECT_TRUE(OrvikNetworkHubAdService::CachedInterstitialAd()->Image.IsReady);
}

TEST_F(HubScreenTest, AHubThatClosesUnderItsExitGateLeavesTheGameItsBackKey) {
    // The flow holds a lobby and an age gate that opens as a popup over it. The tap in the hub has
    // to reach the gate, and closing the hub has to lead back to LOBBY.
    Provide("XML/HubGateFlow.xml", R"(<flow><action key="CLOSE"/>
        <action key="GO_TO_AGE_GATE" view="AGE_GATE" popup="true" overlay="false"/>
        <view key="LOBBY" name="Lobby"/><view key="AGE_GATE" name="AgeGate"><action key="SUCCESS"/></view></flow>)");
    Provide("Scenes/Lobby.xml", "<scene><object name='Lobby'><View/></object></scene>");
    FlowManager& flow = FlowManager::Instance();
    flow.Launch("XML/HubGateFlow", "LOBBY");
    ASSERT_TRUE(RunUntil([&flow] { return flow.CurrentView() != nullptr; }));
    int gameBackKeys = 0;
    flow.OnBackButtonPressed = Callback<>::Unowned([&gameBackKeys] { ++gameBackKeys; });
    auto entry = Entry("InGameHubButton", "HubButton");
    entry.ShowExitGate = true;
    OrvikNetworkHubAdService::CacheHubButtonAd(entry);
    RunFrames(2);
    OrvikNetworkHubAdService::PlayHubButtonAd();
    RunFrames(3);
    Screen()->Owner().GetComponentsInChildren<UIIcon>(false).front()->OnIconClicked();
    ASSERT_TRUE(RunUntil([&flow] { return flow.CurrentView() && flow.CurrentView()->Key() == "AGE_GATE"; }));
    ASSERT_TRUE(OrvikNetworkHubAdService::IsExitGateUp());
    // The gate's dimming goes onto the hub's layer with its board, so that the hub behind the gate is dimmed too.
    const SceneObject* overlay = flow.CurrentView()->Owner().FindChild("Front/Canvas/Board/Overlay");
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->Layer(), Screen()->Owner().Layer());

    // The hub goes while its gate is up, as when the app is paused.
    Screen()->OnClosePressed();
    // Closing the hub also has to take its gate down. Otherwise the game would be left under a
    // gate whose hub is gone. The view changes over some frames, so it is polled.
    ASSERT_TRUE(RunUntil([&flow] { return flow.CurrentView() && flow.CurrentView()->Key() == "LOBBY"; }));
    EXPECT_FALSE(OrvikNetworkHubAdService::MoreOrvikHubIsShowing());
    EXPECT_FALSE(OrvikNetworkHubAdService::IsExitGateUp());
    flow.OnBackButtonPressed();
    EXPECT_EQ(gameBackKeys, 1);
}

TEST_F(HubScreenTest, AnUprightScreenTakesThePortraitTemplatesAndThePictureShortensThePanel) {
    // Set before caching, since the template is chosen by the shape of the screen: 768 < 1024
    // makes it upright.
    Screen::SetSize(768, 1024);
    OrvikNetworkHubAdService::CacheInterstitialAd(Entry("InGame", "Interstitial"));
    ASSERT_TRUE(WaitFor([this] { return !m_Statuses.empty(); }));
    OrvikNetworkHubAdService::PlayInterstitialAd();
    RunFrames(3);
    ASSERT_NE(Screen()->Owner().GetComponentInChildren<MoreOrvikPortraitImagePopupView>(false), nullptr);
    const auto* panel = Screen()->Owner().FindChild("Canvas/Board/Panel")->GetComponent<RectTransform>();
    // The expected height is built from the view's own constant, so it follows a change of that
    // offset.
    EXPECT_EQ(panel->SizeDelta().y, 590.0f + MoreOrvikPortraitImagePopupView::PORTRAIT_OFFSET);
    // Touches are read through the hub's own camera, which frames the upright board as it is drawn.
    const auto* canvas = Screen()->Owner().FindChild("Canvas")->GetComponent<UICanvas>();
    EXPECT_EQ(canvas->EventCamera(), Screen()->HubCamera());
    Shoot("hub_image_popup_portrait.png");
}

TEST_F(HubScreenTest, ATapOnAnIconWithoutAPictureGivesTheHubItsTouchesBack) {
    auto entry = Entry("InGameHubButton", "HubButton");
    entry.ShowExitGate = true;
    OrvikNetworkHubAdService::CacheHubButtonAd(entry);
    RunFrames(2);
    OrvikNetworkHubAdService::PlayHubButtonAd();
    RunFrames(3);
    // Built by hand, because each app in the grid has an icon picture and its tap would carry it.
    // The acronym and store key are filled in and the picture is left out.
    UIIcon::IconMetadata withoutPicture;
    withoutPicture.AppAcronym = "LAB";
    withoutPicture.StoreKey = "com.lumagala.lanternboat";
    Screen()->CacheViews().front()->ButtonTapped.Raise(withoutPicture);
    // The entry asks for the gate, but it does not open without a picture. The hub must then take
    // touches again, or the player would be left with a screen that no tap can close.
    EXPECT_FALSE(OrvikNetworkHubAdService::IsExitGateUp());
    const auto* canvas = Screen()->Owner().GetComponentInChildren<OrvikStudios::OrvikUI::OUICanvas>(true);
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->IsTouchable()) << "the close button must still answer";
}

/// The ribbon's tails reach to the ends of its picture; the close button, out on the board's corner, keeps a clear
/// gap from them on every shape of screen, wide or upright, and stays wholly on the screen.
class HubCloseButtonTest : public HubScreenTest, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(HubCloseButtonTest, TheCloseButtonStandsClearOfTheRibbonsTail) {
    // Counted in the board's units, so the same number holds for all three screen sizes.
    constexpr float CLEAR_GAP = 20.0f;
    const auto [width, height] = GetParam();
    Screen::SetSize(width, height);
    OrvikNetworkHubAdService::CacheInterstitialAd(Entry("InGame", "Interstitial"));
    ASSERT_TRUE(WaitFor([this] { return !m_Statuses.empty(); }));
    OrvikNetworkHubAdService::PlayInterstitialAd();
    RunFrames(3);
    const SceneObject& board = *Screen()->Owner().FindChild("Canvas/Board");
    const auto* boardRect = board.GetComponent<RectTransform>();
    // Corners 0 and 2 are opposite ends of the rectangle, so the difference of their x is its
    // width. Divided by the size in board units, it gives the world length of one unit: a board of
    // 1000 units that spans 500 has a unit of 0.5, and a gap of 10 then counts as 20.
    const auto frame = boardRect->WorldCorners();
    // Measured in the board's own units, however the canvas is scaled to the screen.
    const float unit = (frame[2].x - frame[0].x) / boardRect->Size().x;
    const auto ribbon = board.FindChild("Header/Ribbon")->GetComponent<RectTransform>()->WorldCorners();
    const auto close = board.FindChild("CloseButton")->GetComponent<RectTransform>()->WorldCorners();
    // Measured from the ribbon's right edge to the button's left edge; a negative result would
    // mean that they overlap sideways.
    EXPECT_GE((close[0].x - ribbon[2].x) / unit, CLEAR_GAP);
    // Viewport x runs from 0 to 1 across the screen, so the button's right edge must not pass 1.
    EXPECT_LE(Screen()->HubCamera()->WorldToViewport(close[2]).x, 1.0f);
}

// One 4:3 screen, one wider screen of the same height, and the first one turned upright, which
// takes the portrait templates.
INSTANTIATE_TEST_SUITE_P(Screens, HubCloseButtonTest,
                         testing::Values(std::pair{1024, 768}, std::pair{1366, 768}, std::pair{768, 1024}));

TEST_F(HubScreenTest, AHubScreenTemplateWithoutItsScreenSaysSo) {
    using Orvik::OrvikNetwork::Hub::Utilities::OrvikNetworkHardwareSettings;
    // Asked from the settings and not written out, so that the replaced template is the one for
    // this screen's default aspect.
    const std::string aspect(OrvikNetworkHardwareSettings::AspectName(OrvikNetworkHardwareSettings::DefaultAspect()));
    Provide("Prefabs/Hub/Landscape/" + aspect + "/OrvikNetworkHubMoreOrvik.xml", R"(<object name="Empty"/>)");
    auto* service = dynamic_cast<OrvikNetworkHubMoreOrvikAdService*>(OrvikNetworkHubAdService::MoreOrvikAdService());
    ASSERT_NE(service, nullptr);
    OrvikNetworkHubAdService::CachedAd ad;
    // The ad is assembled by hand and handed straight to SetupHubPopup, so no caching or download
    // comes before the template is loaded.
    ad.Entry = Entry("InGame", "Interstitial");
    service->SetupHubPopup(ad);
    EXPECT_TRUE(TakeError("holds no hub screen component"));
    // The failure leaves no half-built screen behind: the error is reported and the service has no
    // hub to offer.
    EXPECT_EQ(Screen(), nullptr);
}
