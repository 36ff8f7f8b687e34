/*
 * Covers the hub button from the manager's tap handling to the icon drawn on screen. Some tests
 * work through the manager singleton, whose initialization depends on the network being reachable
 * at that moment; others build a button from a small template and drive it directly. The on-screen
 * tests load the creatives and the button's configuration, download the icons from a loopback host
 * and only then show a shipped button, so that its slide and cycle can be followed on game time.
 * The position in the app cycle is static and shared between buttons.
 */
#include <gmock/gmock.h>

#include "ads/advertisement_helper.h"
#include "engine/platform/device_facts.h"
#include "engine/platform/files.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/scene/application.h"
#include "engine/scene/layers.h"
#include "native/device/orvik_internet_reachability.h"
#include "network/core/creatives/orvik_network_content_provider.h"
#include "network/core/creatives/orvik_network_creatives_configuration.h"
#include "network/hub/button/orvik_network_hub_button.h"
#include "network/hub/button/orvik_network_hub_button_manager.h"
#include "network/hub/button/orvik_network_hub_button_ui.h"
#include "network/hub/orvik_network_hub_wrapper.h"
#include "network/network_fixture.h"
#include "support/loopback_server.h"

using namespace Orvik::OrvikNetwork::Hub::Button;
using Orvik::Advertisements::AdvertisementHelper;
using Orvik::OrvikNetwork::Hub::eHubTrigger;
using Orvik::OrvikNetwork::Hub::OrvikNetworkHubWrapper;
using testing::Contains;

class HubButtonTest : public NetworkFixture {
protected:
    // Reachability is held in two places, the device facts and the reachability singleton, and
    // both are set so that they agree.
    static void SetOnline(bool isOnline) {
        DeviceFacts::Current().forcedReachability = isOnline ? eReachability::LocalNetwork : eReachability::None;
        OrvikInternetReachability::Instance().SetIsInternetReachable(isOnline);
    }

    // Writes the template text with the wanted position, then instantiates it. Each call makes
    // another instance, and the returned reference points into that instance.
    OrvikNetworkHubButton& MakeButton(Vector3 position) {
        Provide("Prefabs/Test/HubButton.xml", R"(<object name="HubButton">
              <object name="Button" position=")" + fmt::format("{},{},{}", position.x, position.y, position.z) +
                                                  R"(">
                <OrvikNetworkHubButtonUIPanel m_HiddenPositionDiff="-300,40,0" m_OrvikNetworkHubButton="."/>
                <OrvikNetworkHubButton m_Button="Icon" m_ButtonCollider="Icon" m_OrvikNetworkHubButtonUIPanel="."
                                       m_OrvikNetworkHubButtonUIEffect="."/>
                <OrvikNetworkHubButtonUISparkle m_Renderer="Icon"/>
                <object name="Icon">
                  <MeshRenderer quad="128,128"/>
                  <BoxCollider size="170,170,1"/>
                  <OrvikNetworkHubButtonUI/>
                </object>
              </object>
            </object>)");
        SceneObject& instance = Instantiate(*Assets::LoadTemplate("Prefabs/Test/HubButton"));
        return *instance.GetComponentInChildren<OrvikNetworkHubButton>(true);
    }
};

TEST_F(HubButtonTest, ATapThatWaitedForAFailedPreloadNeverOpensTheHubLater) {
    NetworkTelemetry& telemetry = StartNetwork();
    // Online comes before Initialize, since a manager that starts offline stays uninitialized.
    SetOnline(true);
    OrvikNetworkHubButtonManager& manager = OrvikNetworkHubButtonManager::Instance();
    manager.Initialize(false);
    ASSERT_TRUE(OrvikNetworkHubButtonManager::Initialized());

    // With no ad service registered, the facade answers the tap's preload with a failure at once.
    manager.OpenOrvikNetworkHub();
    // The tap is counted even though its preload fails. That failure clears both the opening state
    // and the trigger, so nothing remains for a later result to act on.
    EXPECT_THAT(telemetry.events, Contains("OrvikNetworkHubButton.ButtonTapped"));
    EXPECT_FALSE(manager.IsOpeningHub());
    EXPECT_EQ(OrvikNetworkHubWrapper::HubTrigger(), eHubTrigger::NONE);

    // Some later preload that succeeds is no tap.
    AdvertisementHelper::OnPreloadResult().Raise(true, "InGameHubButton");
    EXPECT_FALSE(manager.IsOpeningHub());
    EXPECT_EQ(OrvikNetworkHubWrapper::HubTrigger(), eHubTrigger::NONE);
}

TEST_F(HubButtonTest, OfflineATapIsCountedAndOpensNothing) {
    NetworkTelemetry& telemetry = StartNetwork();
    SetOnline(true);
    OrvikNetworkHubButtonManager& manager = OrvikNetworkHubButtonManager::Instance();
    manager.Initialize(false);
    // The network is dropped only after Initialize, so the tap meets a manager that started
    // online.
    SetOnline(false);
    manager.OpenOrvikNetworkHub();
    EXPECT_THAT(telemetry.events, Contains("OrvikNetworkHubButton.ButtonTapped"));
    EXPECT_FALSE(manager.IsOpeningHub());
    EXPECT_EQ(OrvikNetworkHubWrapper::HubTrigger(), eHubTrigger::NONE);
}

TEST_F(HubButtonTest, OfflineAtStartTheManagerStaysUninitializedForTheRun) {
    StartNetwork();
    SetOnline(false);
    OrvikNetworkHubButtonManager::Instance().Initialize(false);
    EXPECT_FALSE(OrvikNetworkHubButtonManager::Initialized());
    OrvikNetworkHubButtonManager::Instance().ShowHubButton("InGame", nullptr);
    EXPECT_EQ(OrvikNetworkHubButtonManager::Instance().HubButton(), nullptr);
}

TEST_F(HubButtonTest, TheOffsetMovesTheButtonTowardItsParentAndLengthensItsSlide) {
    struct Case {
        const char* offset;
        Vector3 position;
        Vector3 slide;
    };
    // With 10 the x of 200 shrinks by a tenth to 180 and the slide by the same 20, from -300 to
    // -280. The hidden place stays where it was, as 180 - 280 and 200 - 300 are both -100. The
    // template's y of 40 appears in no slide, so the button moves sideways only.
    const Case cases[] = {
        {"10,0", {180.0f, -100.0f, 0.0f}, {-280.0f, 0.0f, 0.0f}},
        // A malformed offset is no offset.
        {"ten", {200.0f, -100.0f, 0.0f}, {-300.0f, 0.0f, 0.0f}},
        {"5", {200.0f, -100.0f, 0.0f}, {-300.0f, 0.0f, 0.0f}},
    };
    for (const Case& each : cases) {
        OrvikNetworkHubButton& button = MakeButton({200.0f, -100.0f, 0.0f});
        OrvikNetworkHubButtonConfig::LocationEntry entry;
        entry.ButtonOffsetPercentage = each.offset;
        button.InitializeButton(entry, "InGame");
        EXPECT_EQ(button.GetTransform().LocalPosition(), each.position) << each.offset;
        EXPECT_EQ(button.ButtonPanel()->HiddenPositionDiff(), each.slide) << each.offset;
        EXPECT_EQ(button.LocationName(), "InGame");
    }
}

TEST_F(HubButtonTest, TheIconPositionFollowsTheCycleKind) {
    StartNetwork();
    OrvikNetworkHubButton& button = MakeButton({});
    // The index is static, so it is set without the button, and it has to differ from 0 for the
    // reset to show.
    OrvikNetworkHubButton::SetCurrentImageIndex(3);
    // No configuration means no cycle: hiding puts the position back at the first app.
    button.HideImmediately();
    EXPECT_EQ(OrvikNetworkHubButton::CurrentImageIndex(), 0);
    EXPECT_EQ(button.CurrentStatus(), eOrvikNetworkHubButtonStatus::HIDDEN);
    EXPECT_FALSE(button.IsVisible());
}

namespace {

// Answers by file name alone: /prod/LAB/IconLanternBoat.png is read as IconLanternBoat.png from
// the sample folder, whatever directory the address names. A name without a file gets an empty
// body and status 404.
LoopbackServer::Reply SamplePicture(const LoopbackServer::Request& request) {
    const auto file =
        AppOptions::DefaultResourceFolder() / "Textures/Hub/Sample" / std::filesystem::path(request.path).filename();
    return Files::Exists(file) ? LoopbackServer::Reply{Files::ReadBytes(file)} : LoopbackServer::Reply{"", 404};
}

} // namespace

/// The button on screen, with the sample icons downloaded from a loopback host.
class HubButtonOnScreenTest : public HubButtonTest {
protected:
    void SetUp() override {
        // The {0} passes through the formatting untouched, because braces in an argument are not
        // parsed again, and stays in the setting as the place for a creative's path. The setting
        // is written before StartNetwork, so the network starts with the loopback address.
        ProvideSettings(fmt::format(R"(BaseURI="{}")", m_Server.Url("/prod/{0}")));
        m_Telemetry = &StartNetwork();
        m_Catalogue = DynamicConfiguration::Create<OrvikNetworkCreativesConfiguration>();
        m_Catalogue->LoadFromJsonString(R"({"Creatives": {
            "LAB": {"IconURI": [{"URI": "LAB/IconLanternBoat.png"}]},
            "BBK": {"IconURI": [{"URI": "BBK/IconBerryBake.png"}]},
            "KTH": {"IconURI": [{"URI": "KTH/IconKiteHill.png"}]}}})");
        SetOnline(true);
        OrvikNetworkHubButtonManager& manager = OrvikNetworkHubButtonManager::Instance();
        manager.Initialize(false);
        // Loaded after Initialize, onto the configuration the manager already holds.
        // Reprioritizing is off so that the order LAB, BBK, KTH does not depend on installed apps.
        manager.Configuration()->LoadFromJsonString(R"({"Apps": ["LAB", "BBK", "KTH"],
            "ReprioritizeInstalledApps": false, "CycleType": "SessionCycle",
            "Locations": {"InGame": {"EnabledForFreeUser": true, "AppCycleTimeInSecs": 2, "CycleStartDelayInSecs": 1}}})");
        bool isDownloaded = false;
        // The icons have to be there before a button is shown. The callback writes to a local, and
        // the wait holds SetUp until it has run.
        OrvikNetworkContentProvider::Download(manager.Configuration()->TextureUris(),
                                              Callback<>::Unowned([&isDownloaded] { isDownloaded = true; }));
        ASSERT_TRUE(WaitFor([&isDownloaded] { return isDownloaded; }));
    }

    /// At the first app, a second's delay and a two-second cycle.
    static OrvikNetworkHubButton& ShownWaveButton() {
        SceneObject& instance = Instantiate(*Assets::LoadTemplate("Prefabs/OrvikNetworkHubButton/Blurb_Wave"));
        OrvikNetworkHubButton& button = *instance.GetComponentInChildren<OrvikNetworkHubButton>(true);
        OrvikNetworkHubButtonConfig::LocationEntry entry;
        entry.AppCycleTimeInSecs = 2;
        entry.CycleStartDelayInSecs = 1;
        button.InitializeButton(entry, "InGame");
        // Set explicitly because the static index may keep what an earlier button left in it.
        OrvikNetworkHubButton::SetCurrentImageIndex(0);
        button.ShowButton();
        return button;
    }

    // Gives the texture that the icon's material shows now, or null without a renderer or a
    // material. Tests compare it with Icon() by pointer, so a match means the very same texture
    // and not one that looks alike.
    static std::shared_ptr<Texture> IconOn(const OrvikNetworkHubButton& button) {
        const auto* renderer = button.Button()->GetComponent<Renderer>();
        return renderer && renderer->SharedMaterial() ? renderer->SharedMaterial()->MainTexture() : nullptr;
    }

    static std::shared_ptr<Texture> Icon(const std::string& path) {
        return OrvikNetworkContentProvider::GetTextureForUri(path);
    }

    LoopbackServer m_Server{&SamplePicture};
    std::shared_ptr<OrvikNetworkCreativesConfiguration> m_Catalogue;
    NetworkTelemetry* m_Telemetry = nullptr;
};

TEST_F(HubButtonOnScreenTest, TheWaveButtonSlidesInAndSwitchesToTheNextAppUnderItsWave) {
    SceneObject& eye = SceneObject::Create("GUICamera");
    eye.GetTransform().SetPosition({0.0f, 0.0f, -100.0f});
    Camera& camera = eye.AddComponent<Camera>();
    // Only the GUI layer is drawn, over a plain colour, so the saved pictures show nothing of
    // other layers.
    camera.SetCullingMask(LayerMask::Only(Layers::Named("GUI")));
    camera.SetOrthographicSize(384.0f);
    camera.SetClearMode(eClearMode::Color);
    camera.SetBackground({0.9f, 0.56f, 0.77f, 1.0f});
    OrvikNetworkHubButton& button = ShownWaveButton();
    EXPECT_THAT(m_Telemetry->events, Contains("DisplayOVButton"));
    EXPECT_THAT(m_Telemetry->events, Contains("OrvikNetworkHubButton.ButtonServed"));
    EXPECT_EQ(m_Telemetry->Parameter("DisplayOVButton", "list_icon_displayed"), "LAB,BBK,KTH");

    // The slide and the cycle run on game time; the icons are already downloaded.
    ASSERT_TRUE(RunUntil([&button] { return button.CurrentStatus() == eOrvikNetworkHubButtonStatus::DISPLAYED; }, 2));
    EXPECT_TRUE(button.IsVisible());
    EXPECT_EQ(IconOn(button), Icon("LAB/IconLanternBoat.png"));
    Screen::SetDrawing(true);
    Screen::Capture().SavePng(std::filesystem::path(testing::TempDir()) / "hub_button_first.png");

    // The start delay, one cycle, then the wave's switch half a second into its roll.
    ASSERT_TRUE(RunUntil([&button] { return button.GetCurrentImage() == "BBK"; }, 4));
    // The app changes before its picture does: GetCurrentImage() can answer BBK while the old
    // texture is still on the icon, so the texture has its own wait. One second of delay and two
    // of cycle put the change near three seconds, inside the limit of four.
    ASSERT_TRUE(RunUntil([&button] { return IconOn(button) == Icon("BBK/IconBerryBake.png"); }, 2));
    RunFrames(10);
    Screen::Capture().SavePng(std::filesystem::path(testing::TempDir()) / "hub_button_second.png");
}

TEST_F(HubButtonOnScreenTest, AShowingAgainDuringTheStartDelayGoesOnToTheCycleTime) {
    OrvikNetworkHubButton& button = ShownWaveButton();
    ASSERT_TRUE(RunUntil([&button] { return button.CurrentStatus() == eOrvikNetworkHubButtonStatus::DISPLAYED; }, 2));

    // Slid in within the second of delay, it is shown again, as the manager does when a preload answers.
    button.ShowButton();
    // The limit separates two behaviours. With the delay cut short, the next app comes after the
    // two seconds of cycle, within 2.4; a delay begun again would need 1 + 2 = 3 seconds.
    EXPECT_TRUE(RunUntil([&button] { return button.GetCurrentImage() == "BBK"; }, 2.4f));
}
