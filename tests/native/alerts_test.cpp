/*
 * Plays the system alerts with simulated touches and keys, then checks what is shown and what runs
 * afterwards. A test launches the storage permission view, shows a popup proxy, makes a module
 * fail or opens a web page, then finds the alert's objects in the scene by path and touches them
 * where the alert's own camera places them. Frames have to run between the steps, so the helpers
 * run them around each touch or key.
 */
#include <gmock/gmock.h>

#include "core/startup/module_initializer.h"
#include "desktop/desktop_permissions.h"
#include "engine/assets/assets.h"
#include "engine/input/input.h"
#include "engine/platform/device_facts.h"
#include "engine/platform/plugins.h"
#include "engine/platform/system_opener.h"
#include "engine/render/camera.h"
#include "engine/text/text_renderer.h"
#include "flow/presentation/cameras/camera_manager.h"
#include "input_ui/scene_ui/ui_button.h"
#include "native/permissions/permissions.h"
#include "native/utilities/native_popup_proxy.h"
#include "native/web_view/native_web_view_manager.h"
#include "support/engine_test.h"

using DesktopPermissions::ePermission;
using DesktopPermissions::eState;

/// Plays the desktop's alerts with real touches.
class AlertsTest : public EngineTest {
protected:
    // Gives "" when no alert is up, which lets the tests use an empty result as "nothing is
    // shown". A part that does exist must carry a TextRenderer, since the component is used
    // unchecked.
    static std::string Shown(const std::string& part = "Message") {
        const SceneObject* text = Scenes::FindObject("SystemAlert/" + part);
        return text != nullptr ? text->GetComponent<TextRenderer>()->Text() : "";
    }

    // Press and release are both fed before a frame runs. The frames afterwards let the touch be
    // handled and its consequences play out before the caller looks.
    void Tap(Vector2 position) {
        InputFeed::Fingers().Press(0, position);
        InputFeed::Fingers().Release(0);
        RunFrames(12);
    }

    // Two frames go by first, so that an alert asked for just now can have its buttons in the
    // scene. A missing button fails the test, but the assertion leaves only this helper and the
    // caller carries on.
    void Press(int button = 0) {
        RunFrames(2);
        const SceneObject* target = Scenes::FindObject("SystemAlert/Buttons/Button" + std::to_string(button));
        ASSERT_NE(target, nullptr);
        const Camera* camera = Scenes::FindObject("SystemAlert/Camera")->GetComponent<Camera>();
        Tap(camera->WorldToScreen(target->GetTransform().Position()));
    }

    void PressBack() {
        RunFrames(2);
        InputFeed::PressKey(eKey::Back);
        InputFeed::ReleaseKey(eKey::Back);
        RunFrames(4);
    }

    // Scene, permission and load listener are all in place before the view is spawned, so no early
    // decision or load is missed. The options go unchanged into the view's element as further
    // attributes.
    void Launch(eState storage, const std::string& options = "") {
        Provide("Scenes/Target.xml", "<scene/>");
        DesktopPermissions::Set(ePermission::Storage, storage);
        Scenes::SceneLoaded().Add(Callback<Scene&, eSceneLoadMode>::Unowned([this](Scene&, auto) { ++m_Loads; }));
        Spawn(R"(<object name="Launch"><OBBDownloaderView m_TargetedView="Target" )" + options + "/></object>");
        RunFrames(12);
    }

    /// What the alerts say, a letter each, when the player only ever presses OK: J for why, S for the settings.
    std::string PressThrough() {
        std::string story;
        // The limit of nine letters ends the loop when an alert keeps coming back or cannot be
        // pressed.
        while (!Shown().empty() && story.size() < 9) {
            story += Shown().find("settings") == std::string::npos ? 'J' : 'S';
            Press();
        }
        return story;
    }

    // Launch does not reset this, so a test with two launches reads the sum of both.
    int m_Loads = 0;
};

TEST_F(AlertsTest, WithStorageGrantedTheTargetLoadsOnceWithoutAnAlert) {
    Launch(eState::Granted);
    EXPECT_EQ(PressThrough(), "");
    EXPECT_EQ(m_Loads, 1);
    EXPECT_EQ(Scenes::Active().Name(), "Target");
}

TEST_F(AlertsTest, AGrantAtTheFirstRequestTakesOneExplanation) {
    Launch(eState::Askable);
    // A single J means that the request after the explanation was granted and no further alert
    // came up.
    EXPECT_EQ(PressThrough(), "J");
    EXPECT_EQ(m_Loads, 1);
}

TEST_F(AlertsTest, RefusingToTheEndQuitsAndALaterLaunchIsBriefer) {
    Launch(eState::Denied);
    // Two explanations come first, then the alert about the settings, and pressing OK on that one
    // asks the app to quit.
    EXPECT_EQ(PressThrough(), "JJS");
    EXPECT_TRUE(App().IsQuitRequested());

    Restart();
    Launch(eState::Denied);
    // The same refusal now leads straight to the settings alert, so a trace of the first run has
    // to outlast Restart.
    EXPECT_EQ(PressThrough(), "S");
    EXPECT_TRUE(App().IsQuitRequested());
    EXPECT_EQ(m_Loads, 0);
}

TEST_F(AlertsTest, WithExpansionFilesARefusalGoesTheSameWay) {
    Launch(eState::Denied, R"(m_UseAPKExpansionFiles="true")");
    EXPECT_EQ(PressThrough(), "JJS");
    EXPECT_TRUE(App().IsQuitRequested());
}

TEST_F(AlertsTest, TheExplanationIsInTheDevicesLanguageAndAGrantFromOutsideContinues) {
    // The locale is set ahead of Launch, because the alert is already up when Launch returns.
    DeviceFacts::Current().locale = "zh_CN";
    Launch(eState::Denied);
    EXPECT_EQ(Shown("Buttons/Button0/Label"), "确定");
    Press();
    // The permission changes without any press here, so the view has to notice it by itself within
    // the next frames.
    DesktopPermissions::Set(ePermission::Storage, eState::Granted);
    RunFrames(5);
    EXPECT_EQ(m_Loads, 1);
}

TEST_F(AlertsTest, AnAlertStillKeepsTouchesFromTheGameWhenAFilmShownAfterItEnds) {
    CameraManager::Init();
    RunFrames();
    // The collider is far larger than the screen, so a touch that gets past the alert would be
    // heard by this button.
    auto& behind = Spawn<UIButton>(R"(<object name="Behind"><BoxCollider size="4000,4000,1"/><UIButton/></object>)");
    std::string heard;
    behind.ButtonDownResponse.Add(&behind, [&] { heard += "down "; });
    behind.ButtonFiredResponse.Add(&behind, [&] { heard += "fired "; });
    auto& proxy = SpawnWith<NativePopupProxy>("Proxy");
    proxy.SetTitle("Storage");
    proxy.SetButton(0, "OK", {});
    proxy.Show();
    RunFrames(2);

    auto& film = SpawnWith<NativePopupProxy>("Film");
    // The film takes the input while the alert is still up. Destroying it must give the touches
    // back to the alert and not to the game.
    InputCapture::Begin(film);
    RunFrames();
    DestroyNow(&film.Owner());
    Press();
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(heard, "");
    // With the alert gone the same button does react, which shows that the silence before came
    // from the alert and not from a deaf button.
    Tap({512, 200});
    EXPECT_EQ(heard, "down fired ");
}

TEST_F(AlertsTest, AProxyRunsThePressedButtonAndKeepsTouchesFromTheGame) {
    std::string pressed;
    // Both buttons carry the same label, so only the digit they append tells which one ran.
    const auto show = [&](bool isCancellable) {
        auto& proxy = SpawnWith<NativePopupProxy>("Proxy");
        proxy.SetTitle("Again?");
        proxy.SetIsCancellable(isCancellable);
        proxy.SetButton(0, "Same", {&proxy, [&] { pressed += "0"; }});
        proxy.SetButton(1, "Same", {&proxy, [&] { pressed += "1"; }});
        proxy.Show();
    };

    show(false);
    PressBack();
    // The finger is held down here instead of using Tap, because the touches have to be read
    // before the release.
    InputFeed::Fingers().Press(0, {5, 5});
    RunFrames();
    EXPECT_TRUE(Input::Touches().empty());
    InputFeed::Fingers().Release(0);
    Press(1);
    EXPECT_EQ(Scenes::FindObject("Proxy"), nullptr);

    show(true);
    PressBack();
    show(true);
    RunFrames(2);
    Tap({5, 5});
    // The 1 comes from Press(1), and the two zeros from Back and from a tap beside the buttons,
    // both of which run button 0 on a cancellable alert. Back and the corner touch on the first
    // proxy added nothing.
    EXPECT_EQ(pressed, "100");
}

TEST_F(AlertsTest, ShortStorageFailsTheModuleOnlyOnceTheAlertIsAcknowledged) {
    Provide("Initialization/FrameworkSettings.xml", R"(<FrameworkSettings><m_Settings>
        <NativeUtilitiesSettings m_RequiredFreeSpace="5000000000"/></m_Settings></FrameworkSettings>)");
    Restart();
    const auto module = Assets::Load<ModuleInitializer>("Initialization/NativeUtilitiesInitializer");
    int failures = 0;
    module->Failed.Add(module.get(), [&](ScriptableInitializer&) { ++failures; });

    // One byte less than the required 5000000000.
    DeviceFacts::Current().forcedFreeBytes = 4'999'999'999;
    module->Initialize();
    // No frame runs in between, so Initialize itself has to put the alert up, while the failure
    // waits for the press.
    EXPECT_EQ(Shown(), "NO_MEMORY_POPUP_MSG");
    EXPECT_EQ(failures, 0);
    Press();
    EXPECT_EQ(failures, 1);

    // Exactly the required space is enough, and the module can be initialized again after it
    // failed.
    DeviceFacts::Current().forcedFreeBytes = 5'000'000'000;
    module->Initialize();
    EXPECT_TRUE(module->IsInitialized());
}

TEST_F(AlertsTest, ClosingAWebPageCallsBackOnceAndBringsPinchingBack) {
    std::string heard;
    const auto note = [&](const char* what) { return Callback<>::Unowned([&heard, what] { heard += what; }); };
    SystemOpener::Opened().Add(Callback<const std::string&>::Unowned([&](const std::string& url) { heard += url; }));
    NativeWebViewManager& web = NativeWebViewManager::Instance();

    web.OpenNativeWebView("https://help.test", {NativeWebViewOption::OnClose(note(" closed")),
                                                NativeWebViewOption::OnPageLoad(note(" loaded")),
                                                NativeWebViewOption::OnTimeout(note(" timed out"))});
    // Asked for while a page is open, this address must not reach the opener, so it is missing
    // from the string checked below.
    web.OpenNativeWebView("file:///etc/passwd");
    EXPECT_FALSE(Input::IsMultiTouchEnabled());
    web.HandleWebViewCallback("Close");
    EXPECT_TRUE(web.IsWebViewOpen());

    Press();
    // A Back key after the press must not call the close option a second time.
    PressBack();
    EXPECT_EQ(heard, "https://help.test loaded closed");
    EXPECT_EQ(Shown(), "");
    EXPECT_FALSE(web.IsWebViewOpen());
    EXPECT_TRUE(Input::IsMultiTouchEnabled());
}
