#include <gmock/gmock.h>

#include "ads/advertisement_helper.h"
#include "native/device/orvik_internet_reachability.h"
#include "network/hub/button/orvik_network_hub_button.h"
#include "network/hub/button/orvik_network_hub_button_manager.h"
#include "network/hub/button/orvik_network_hub_button_ui.h"
#include "network/hub/orvik_network_hub_wrapper.h"
#include "network/network_fixture.h"

using namespace Orvik::OrvikNetwork::Hub::Button;
using Orvik::Advertisements::AdvertisementHelper;
using Orvik::OrvikNetwork::Hub::eHubTrigger;
using Orvik::OrvikNetwork::Hub::OrvikNetworkHubWrapper;
using testing::Contains;
using testing::Not;

class HubButtonTest : public NetworkFixture {
protected:
    static void SetOnline(bool isOnline) { OrvikInternetReachability::Instance().SetIsInternetReachable(isOnline); }

    OrvikNetworkHubButton& MakeButton(Vector3 position) {
        Provide("Prefabs/Test/HubButton.xml", R"(<object name="HubButton">
              <object name="Button" position=")" + fmt::format("{},{},{}", position.x, position.y, position.z) +
                                                  R"(">
                <OrvikNetworkHubButtonUIPanel m_HiddenPositionDiff="-300,40,0" m_OrvikNetworkHubButton="."/>
                <OrvikNetworkHubButton m_OrvikNetworkHubButtonUIPanel="."/>
              </object>
            </object>)");
        SceneObject& instance = Instantiate(*Assets::LoadTemplate("Prefabs/Test/HubButton"));
        return *instance.GetComponentInChildren<OrvikNetworkHubButton>(true);
    }
};

TEST_F(HubButtonTest, ATapThatWaitedForAFailedPreloadNeverOpensTheHubLater) {
    NetworkTelemetry& telemetry = StartNetwork();
    SetOnline(true);
    OrvikNetworkHubButtonManager& manager = OrvikNetworkHubButtonManager::Instance();
    manager.Initialize(false);
    ASSERT_TRUE(OrvikNetworkHubButtonManager::Initialized());

    // With no ad service registered, the facade answers the tap's preload with a failure at once.
    manager.OpenOrvikNetworkHub();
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
    OrvikNetworkHubButton::SetCurrentImageIndex(3);
    // No configuration means no cycle: hiding puts the position back at the first app.
    button.HideImmediately();
    EXPECT_EQ(OrvikNetworkHubButton::CurrentImageIndex(), 0);
    EXPECT_EQ(button.CurrentStatus(), eOrvikNetworkHubButtonStatus::HIDDEN);
    EXPECT_FALSE(button.IsVisible());
}
