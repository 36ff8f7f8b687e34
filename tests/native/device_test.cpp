/*
 * Checks what the game concludes about its device: screen class, tablet or not, safe area, memory,
 * locale, reachability, audio route and whether it counts as internal. The tests write made-up
 * values into the shared DeviceFacts and then ask the singletons, with a restart where an earlier
 * measurement could otherwise be handed out again. The check over the local network is played
 * against loopback servers, with a public key and a list of addresses pinned in the settings.
 */
#include "native/device/device.h"

#include "engine/platform/device_facts.h"
#include "engine/platform/encoding.h"
#include "engine/platform/files.h"
#include "engine/render/screen.h"
#include "input_ui/canvas/oui_text.h"
#include "native/device/audio_route_listener.h"
#include "native/device/hardware_manager.h"
#include "native/device/internal_device_text.h"
#include "native/device/orvik_internet_reachability.h"
#include "native/device/screen_safe_area.h"
#include "persistence/cloud/persistent_data.h"
#include "persistence/configuration/configuration_manager.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"
#include "support/test_key.h"

class DeviceTest : public EngineTest {
protected:
    static DeviceFacts& Facts() { return DeviceFacts::Current(); }

    // The settings are written before Restart so that the new run reads them, while reachability
    // and listener are set after it. The key goes in as upper-case hex and the addresses are
    // separated by commas. The count starts at zero again, so one test can pin twice.
    void PinLocalNetwork(const TestKey& key, const std::string& urls) {
        Provide("Initialization/FrameworkSettings.xml",
                fmt::format(R"(<FrameworkSettings><m_Settings><NativeUtilitiesSettings m_LocalNetworkPublicKey="{}"
                               m_LocalNetworkHostUrls="{}"/></m_Settings></FrameworkSettings>)",
                            Encoding::ToUpperHex(key.BarePublicKey()), urls));
        Restart();
        Facts().forcedReachability = eReachability::LocalNetwork;
        m_Completions = 0;
        Device::FileRequestComplete().Add(Callback<>::Unowned([this] { ++m_Completions; }));
    }

    int m_Completions = 0;
};

TEST_F(DeviceTest, TheScreenIsClassedByItsLongestSide) {
    using enum HardwareManager::eScreenResolutionType;
    // A longest side of 480 is still 1X and 481 is 2X; the step to 4X lies between 1536 and 1600.
    // The ratio is the long side over the short one, so 800 by 1600 gives 2 just as 1536 by 768
    // does.
    const std::tuple<int, int, HardwareManager::eScreenResolutionType, float> cases[] = {
        {480, 320, REZ_1X, 1.5f}, {481, 481, REZ_2X, 1.0f}, {1536, 768, REZ_2X, 2.0f}, {800, 1600, REZ_4X, 2.0f}};
    for (const auto& [width, height, type, ratio] : cases) {
        Restart();
        Screen::SetSize(width, height);
        EXPECT_EQ(HardwareManager::Instance().ScreenResolutionType(), type) << width;
        EXPECT_EQ(HardwareManager::Instance().ScreenRatio(), ratio) << width;
    }
}

TEST_F(DeviceTest, TabletsAreOverSixInchesAndTheSafeAreaIsEvenedOut) {
    Screen::SetSize(960, 720);
    // The diagonal of 960 by 720 is 1200 pixels: 6 inches at 200 dpi, which is not enough, and
    // about 6.03 at 199. An unknown density of 0 gives no tablet. No restart comes between the
    // cases, so IsTablet must read the density on each call.
    for (const auto [dpi, isTablet] : {std::pair(200.0f, false), {199.0f, true}, {0.0f, false}}) {
        Facts().dpi = dpi;
        EXPECT_EQ(HardwareManager::Instance().IsTablet(), isTablet) << dpi;
    }
    Facts().insets = {.left = 10.5f, .bottom = 36, .right = 48};
    EXPECT_EQ(ScreenSafeArea::Insets(), Vector2Int(10, 36));
    // The larger of the left and right insets counts for both sides. That leaves 960 - 2 * 48 =
    // 864 pixels, or 0.9 of the width.
    EXPECT_EQ(ScreenSafeArea::SymmetricInsets(), Vector2Int(48, 36));
    EXPECT_FLOAT_EQ(ScreenSafeArea::NormalizedSymmetricSize().x, 0.9f);
}

TEST_F(DeviceTest, MemoryAndLocaleAreMeasuredOnce) {
    // 512 megabytes is the last low-end size. The old language code "in" becomes "id", and a
    // script after "#" moves ahead of the region.
    const std::tuple<int, bool, const char*, const char*> cases[] = {
        {512, true, "in_ID", "id_ID"}, {513, false, "zh_CN_#Hans", "zh_Hans_CN"}, {2048, false, "zh_#Hant", "zh_Hant"}};
    for (const auto& [megabytes, isLowEnd, reported, locale] : cases) {
        Restart();
        Facts().memoryMegabytes = megabytes;
        Facts().locale = reported;
        const HardwareManager& hardware = HardwareManager::Instance();
        // Changed after the instance exists: if memory were read again, the devices with 513 and
        // 2048 megabytes would turn low-end.
        Facts().memoryMegabytes = 1;
        EXPECT_EQ(hardware.IsLowEndDevice(), isLowEnd);
        EXPECT_TRUE(hardware.IsWorstOrEqualtInMemoryThen(DeviceType::AppleTV));
        EXPECT_EQ(hardware.HardwareLocale(), locale);
        EXPECT_EQ(hardware.UUID(), PersistentData::PrivateId());
    }
}

TEST_F(DeviceTest, ListenersHearEachChangeOfReachabilityOnce) {
    std::vector<bool> heard;
    const auto listener = Callback<bool>::Unowned([&](bool isReachable) { heard.push_back(isReachable); });
    OrvikInternetReachability::Instance().RegisterCallback(listener);
    // Registering the same listener twice must not make it hear a change twice.
    OrvikInternetReachability::Instance().RegisterCallback(listener);

    using enum eReachability;
    for (const eReachability now : {None, MobileData, LocalNetwork, None, None, LocalNetwork}) {
        Facts().forcedReachability = now;
        RunFrames(3);
    }
    // The first None is no change, MobileData gives true, and moving on to LocalNetwork stays
    // reachable and silent. The next None gives false, its repeat nothing, and the last
    // LocalNetwork true.
    EXPECT_EQ(heard, (std::vector{true, false, true}));
}

TEST_F(DeviceTest, OnlyANewAudioRouteIsPassedOn) {
    std::string heard;
    AudioRouteListener& listener = AudioRouteListener::Instance();
    listener.m_OnAudioRouteChanged.Add(&listener, [&](const std::string& route) { heard += route; });
    for (const char* route : {"Speaker", "Speaker", "Headphones"}) {
        // The message finds its object and method by these strings, so renaming either one cuts
        // the listener off.
        Scenes::PostMessage("AudioRouteListener", "AudioRouteChangedCallback", route);
    }
    RunFrames();
    EXPECT_EQ(heard, "SpeakerHeadphones");
}

TEST_F(DeviceTest, ADeviceIsInternalByItsNameOrByTheMarkerFile) {
    EXPECT_FALSE(Device::IsInternal());
    // The word is found anywhere in the name and in any mix of cases.
    Facts().name = "QA-oRvIk-7";
    EXPECT_TRUE(Device::IsInternal());

    Facts().name = "Kitchen";
    // The marker is written empty, so its presence is enough.
    Files::Write(DataFolder() / "shared/.OrvikGameFiles/internaldevice.json", "");
    EXPECT_TRUE(Device::IsInternal());
}

TEST_F(DeviceTest, TheInternalDeviceNoteShowsOnlyOnATestDevice) {
    using OrvikStudios::OrvikUI::OUIText;
    const std::string note = R"(<object name="Note"><UICanvas/><RectTransform size="300,40"/><OUIText/>
        <InternalDeviceText m_Text="."/></object>)";
    // This one is spawned while the device still has an ordinary name, so the object switches
    // itself off and clears its text.
    SceneObject& elsewhere = Spawn(note);
    EXPECT_FALSE(elsewhere.IsActiveSelf());
    EXPECT_EQ(elsewhere.GetComponent<OUIText>()->Text(), "");

    Facts().name = "QA-Orvik-2";
    SceneObject& here = Spawn(note);
    EXPECT_TRUE(here.IsActiveSelf());
    // The shown text is the component's own and not the "." given as m_Text.
    EXPECT_EQ(here.GetComponent<OUIText>()->Text(), "This is an internal device");
}

TEST_F(DeviceTest, ThePinnedServerMakesADeviceInternalAndItsFiltersApply) {
    const TestKey key;
    const LoopbackServer server({.body = "{}"}, &key);
    Provide("Configs/Configurations.json",
            R"({"Filters": {"InternalDeviceFilter": {"Content": [{"Overrides": {"Cheats": true}}]}}})");
    // The first address is not served by this test, so the check has to move on to the second one.
    PinLocalNetwork(key, "https://127.0.0.1:1/," + server.Url("/internaldevice.json"));
    Device::UpdateStatus();
    ConfigurationManager::Instance().Initialize();
    // Still false, as the server's answer has not arrived. The filter must then apply on
    // completion, without a second Initialize.
    EXPECT_FALSE(ConfigurationManager::Instance().GetBoolValue("Cheats", false));

    ASSERT_TRUE(WaitFor([&] { return m_Completions > 0; }));
    EXPECT_TRUE(Device::IsInternal());
    EXPECT_TRUE(ConfigurationManager::Instance().GetBoolValue("Cheats", false));
    EXPECT_EQ(server.Requests().size(), 1);
}

TEST_F(DeviceTest, NoOtherServerOrNetworkMakesADeviceInternal) {
    const TestKey key;
    const TestKey otherKey;
    const LoopbackServer genuine({.body = "{}"}, &key);
    // Answers with the same body but under another key, while the plain server has no key at all.
    // The check completes with both and still leaves the device as it was.
    const LoopbackServer impostor({.body = "{}"}, &otherKey);
    const LoopbackServer plain({.body = "{}"});

    PinLocalNetwork(key, impostor.Url() + "," + plain.Url());
    Device::UpdateStatus();
    ASSERT_TRUE(WaitFor([&] { return m_Completions > 0; }));
    EXPECT_FALSE(Device::IsInternal());

    PinLocalNetwork(key, genuine.Url());
    // Set after PinLocalNetwork, which forces the local network. Even the genuine server must not
    // count now.
    Facts().forcedReachability = eReachability::MobileData;
    Device::UpdateStatus();
    // No waiting is needed: off the local network the check completes inside UpdateStatus.
    EXPECT_EQ(m_Completions, 1);
    EXPECT_FALSE(Device::IsInternal());
}
