/*
 * Presses single settings buttons outside their screen, with the main menu open behind them. A row
 * is spawned from markup, given the live configuration and released by a direct call; the result
 * shows as a change of view, a logged line or an address caught from the system opener. For a link
 * the order is connection first, age gate second, page last. Further tests cover the script handed
 * to the help page, the width of an underline and the button that leads into the settings.
 */
#include "app/game_types.h"
#include "core/singletons/core_services.h"
#include "engine/base/strings.h"
#include "engine/platform/device_facts.h"
#include "engine/platform/system_opener.h"
#include "flow/menus/i_advertisement_activity.h"
#include "flow/navigation/flow_manager.h"
#include "flow/views/view.h"
#include "input_ui/canvas/oui_button.h"
#include "input_ui/canvas/oui_text.h"
#include "native/device/orvik_internet_reachability.h"
#include "persistence/save/save_manager.h"
#include "settings/preferences/settings_configuration.h"
#include "settings/screen/buttons/age_gate_button_effects.h"
#include "settings/screen/buttons/underline_resizer.h"
#include "settings/screen/info_menu_button.h"
#include "support/engine_test.h"
#include "support/finger.h"

#include <fmt/format.h>

namespace {

using namespace OrvikStudios::Settings;
using namespace OrvikStudios::Settings::ButtonEffects;
using Configurations::SettingsInitializer;

/// The game at its menu, with the pages' addresses and the kit's settings the test gives.
class SettingsButtonsTest : public EngineTest {
protected:
    // Both files and the FTUX flag have to be in place before the launch, which brings the game to
    // its menu with them.
    void SetUp() override {
        // The ESRB value is JSON written as a string inside JSON, hence the escaped quotes; it has
        // to be parsed a second time.
        Provide("Configs/Settings.json", R"({"PrivacyPolicyUrl": {"DEFAULT": "https://privacy.test/a b"},
            "ESRB": "{\"Show\":true,\"CanTap\":false,\"Url\":\"https://rating.test/\",\"UseAgeGate\":true}"})");
        // A row that names OpenAtOnce in its m_ConfigID has its gate switched off by this entry.
        Provide("Configs/OrvikUI.json", R"({"ButtonEffects": {"OpenAtOnce": {"UseAgeGate": false}}})");
        SaveManager::Instance().Save(SaveManager::FTUX_KEY, true);
        App().Launch(FIRST_SCENE);
        ASSERT_TRUE(RunUntil([] { return IsOpen("MAIN_MENU"); }, 20.0f));
        SystemOpener::Opened().Add(Callback<const std::string&>::Unowned(
            [opened = m_Opened](const std::string& url) { opened->push_back(url); }));
    }

    // The element name is taken from the effect's type, with each :: replaced by a dot, so A::B is
    // written as A.B; a colon would be read as a namespace prefix in XML. The configuration is
    // handed over here because the row stands outside a settings view.
    template <class Effect>
    Effect& Row(std::string_view attributes = {}) {
        Effect& effect = Spawn<Effect>(fmt::format(R"(
            <object name="Row" layer="GUI">
              <RectTransform size="300,80"/>
              <OUIButton/>
              <{0} {1}/>
            </object>)",
                                                   Strings::Replace(TypeName<Effect>(), "::", "."), attributes));
        effect.SetConfiguration(SettingsInitializer::Configuration());
        return effect;
    }

    // Calls the handler directly, without a touch, so rows spawned on the same spot do not get in
    // each other's way.
    static void Release(OrvikStudios::OrvikUI::OUIButtonEffect& effect) {
        effect.OnButtonReleased(*effect.Owner().GetComponent<OrvikStudios::OrvikUI::OUIButton>());
    }

    // The flow must be idle as well as the view OPENED, because the tests trigger the next action
    // as soon as this turns true.
    static bool IsOpen(std::string_view key) {
        const View* view = FlowManager::IsInstanceNull() ? nullptr : FlowManager::Instance().CurrentView();
        return view && view->Key() == key && view->State() == View::eStateId::OPENED &&
               !FlowManager::Instance().IsBusy();
    }

    static void SetOnline(bool isOnline) { OrvikInternetReachability::Instance().SetIsInternetReachable(isOnline); }

    std::shared_ptr<std::vector<std::string>> m_Opened = std::make_shared<std::vector<std::string>>();
};

TEST_F(SettingsButtonsTest, ALinkChecksTheConnectionThenTheGateUnlessTheKitSwitchesItOff) {
    SetOnline(false);
    Release(Row<PrivacyPolicyButtonEffect>(R"(m_UrlType="PRIVACY_POLICY")"));
    ASSERT_TRUE(RunUntil([] { return IsOpen("DIALOG_PROMPT"); }, 3.0f));
    // The menu has to be back first, so that the next view to open is the work of the next press.
    FlowManager::Instance().TriggerAction("CLOSE");
    ASSERT_TRUE(RunUntil([] { return IsOpen("MAIN_MENU"); }, 3.0f));

    SetOnline(true);
    Release(Row<PrivacyPolicyButtonEffect>(R"(m_UrlType="PRIVACY_POLICY")"));
    ASSERT_TRUE(RunUntil([] { return IsOpen("AGE_GATE"); }, 3.0f));
    FlowManager::Instance().TriggerAction("CLOSE");
    ASSERT_TRUE(RunUntil([] { return IsOpen("MAIN_MENU"); }, 3.0f));
    // Closing the gate is not passing it, so no address has reached the system.
    EXPECT_TRUE(m_Opened->empty());

    auto& atOnce = Row<PrivacyPolicyButtonEffect>(R"(m_ConfigID="OpenAtOnce" m_UrlType="PRIVACY_POLICY")");
    EXPECT_FALSE(atOnce.UseAgeGate());
    // With the gate off and the device online, the page opens within the release itself, so the
    // check below runs no frames first.
    Release(atOnce);
    // The address reaches the system whole, spaces and all.
    EXPECT_EQ(*m_Opened, std::vector<std::string>{"https://privacy.test/a b"});
    // A kind of link that has no address opens nothing.
    Release(Row<UserAgreementButtonEffect>(R"(m_ConfigID="OpenAtOnce" m_UrlType="USER_AGREEMENT")"));
    EXPECT_EQ(m_Opened->size(), 1U);
}

TEST_F(SettingsButtonsTest, TheLogoThatCannotBeTappedDoesNothingAndMoreAppsOnlyWarns) {
    // Offline on purpose: a press that was let through would bring up DIALOG_PROMPT. The menu
    // still standing after ten frames shows that CanTap false, set in SetUp, ends the press before
    // the connection is checked.
    SetOnline(false);
    Release(Row<ESRBButtonEffect>());
    RunFrames(10);
    EXPECT_TRUE(IsOpen("MAIN_MENU"));

    SetOnline(true);
    // The gate is switched off by the row's own attribute this time, so the press gets as far as
    // the warning.
    Release(Row<MoreAppsButtonEffect>(R"(m_UseAgeGate="false")"));
    EXPECT_TRUE(WasLogged("MOREAPPS is undefined."));
    EXPECT_TRUE(m_Opened->empty());
}

TEST_F(SettingsButtonsTest, TheHelpPageIsHandedTheDeviceAsTextThatCannotBreakOutOfItsScript) {
    DeviceFacts::Current().operatingSystem = "Linux 6";
    // The model holds characters that could end the string or the script element early. Quotes and
    // the backslash gain a backslash, and the angle brackets become \x3c and \x3e.
    DeviceFacts::Current().model = R"(Tab'let\2";alert(1)</script>)";
    auto& help = Row<HelpAndFaqOpenUrlButtonEffect>();
    // The variable is declared on a line ahead of the given script, so that fill can already use
    // it.
    EXPECT_EQ(help.ProcessJavascript("fill(orvikFormData);"),
              R"(var orvikFormData='Linux 6\nTab\'let\\2\";alert(1)\x3c/script\x3e';)"
              "\nfill(orvikFormData);");
}

TEST_F(SettingsButtonsTest, AnUnderlineIsAFifteenthWiderThanItsLettersButNeverWiderThanItsBox) {
    auto& resizer = Spawn<UnderlineResizer>(R"(
        <object name="Link" layer="GUI">
          <RectTransform size="400,60"/>
          <OUIText text="Terms" fontSize="30"/>
          <UnderlineResizer m_Text="." m_UnderlineRenderer="Line"/>
          <object name="Line"><LineRenderer/></object>
        </object>)");
    auto& text = *resizer.Owner().GetComponent<OrvikStudios::OrvikUI::OUIText>();
    // The factor is 1.15, so letters 100 wide would get a line of 115; the tolerance of 2 leaves
    // room for rounding.
    EXPECT_NEAR(resizer.UnderlineWidth(), 1.15f * text.PreferredWidth(), 2.0f);
    text.SetText("A much longer link text than its box can hold");
    // The longer text would ask for more than the box has, so the width stops at the box's 400. It
    // follows the new text without a further call on the resizer.
    EXPECT_FLOAT_EQ(resizer.UnderlineWidth(), 400.0f);
}

// An ad on its way, the open drawer and the age gate can each hold the press back. They are lifted
// in that order, so whichever remains is shown to be enough by itself.
TEST_F(SettingsButtonsTest, TheEntryButtonWaitsForAnAdAndTheDrawerAndOpensTheSettingsOnlyPastTheGate) {
    auto& entry = Spawn<InfoMenuButton>(R"(
        <object name="Entry" layer="GUI" position="0,0,-90">
          <BoxCollider size="120,120,1"/>
          <InfoMenuButton m_ActionKey="GO_TO_SETTINGS" m_TouchPriority="Critical"/>
        </object>)");
    // Lets the test say whether an ad is on its way by flipping one flag.
    struct PendingAd : IAdvertisementActivity {
        [[nodiscard]] bool IsAttemptingToShowAd() const override { return isOnItsWay; }
        bool isOnItsWay = true;
    };
    // The test keeps its own pointer, so flipping the flag later changes the very object
    // registered with the services.
    const auto ad = std::make_shared<PendingAd>();
    CoreServices::Set<IAdvertisementActivity>(ad);
    entry.OnButtonFire();
    RunFrames(10);
    EXPECT_TRUE(IsOpen("MAIN_MENU"));

    ad->isOnItsWay = false;
    // The ad is out of the way by now, so the drawer alone blocks this press, until
    // OnMoreAppsClosed is called.
    entry.OnMoreAppsTapped();
    entry.OnButtonFire();
    RunFrames(10);
    EXPECT_TRUE(IsOpen("MAIN_MENU"));

    entry.OnMoreAppsClosed();
    entry.OnButtonFire();
    ASSERT_TRUE(RunUntil([] { return IsOpen("AGE_GATE"); }, 3.0f));
    FlowManager::Instance().TriggerAction("CLOSE");
    ASSERT_TRUE(RunUntil([] { return IsOpen("MAIN_MENU"); }, 3.0f));
    // Ten more frames would reveal a late step that went on to the settings after the gate was
    // closed.
    RunFrames(10);
    EXPECT_TRUE(IsOpen("MAIN_MENU"));

    // The button goes by the live configuration: the same press that led to the gate now opens the
    // settings.
    SettingsInitializer::Configuration()->LoadFromJsonString(R"({"ShouldUseAgeGate": false})");
    entry.OnButtonFire();
    EXPECT_TRUE(RunUntil([] { return IsOpen("SETTINGS"); }, 3.0f));
}

} // namespace
