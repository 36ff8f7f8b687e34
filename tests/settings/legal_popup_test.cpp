/*
 * Follows the legal notice from launch to the main menu: when it is due, what a tap on it saves,
 * and how its JSON is read. The fixture provides a configuration before the app launches, waits
 * for a view to settle, then taps objects in the scene or asks the manager for its decision
 * directly. Some tests launch with the notice disabled, so that the menu is reached first and
 * other copies can be tried on the live configuration. The last two leave the notice aside and
 * look at text sizes per language and at scalers that lack a rectangle.
 */
#include "app/game_types.h"
#include "core/singletons/core_services.h"
#include "flow/navigation/flow_manager.h"
#include "flow/views/view.h"
#include "input_ui/canvas/oui_text.h"
#include "localization/i_localization_service.h"
#include "native/device/orvik_internet_reachability.h"
#include "native/web_view/native_web_view_manager.h"
#include "persistence/save/save_manager.h"
#include "settings/legal/legal_popup_configuration.h"
#include "settings/legal/legal_popup_ui.h"
#include "settings/legal/legal_requirements.h"
#include "support/finger.h"

namespace {

using namespace Orvik::LegalRequirements;

// MessageKey is also what a confirmation saves, so LEGAL_POPUP_MSG_1 turns up again in the checks
// on LastShownConfigKey.
constexpr std::string_view ENABLED = R"({"Enabled": true, "TitleKey": "LEGAL_POPUP_TITLE",
                                          "MessageKey": "LEGAL_POPUP_MSG_1", "ShowCloseButton": true})";

/// The game from its first scene, with the legal notice configured as the test says.
class LegalPopupTest : public EngineTest {
protected:
    // The copy is provided first because the notice comes up on the way to the menu, so the launch
    // has to find it in place.
    void Launch(std::string_view configuration) {
        Provide("Configs/LegalPopup.json", std::string(configuration));
        App().Launch(FIRST_SCENE);
    }

    // False means that the time ran out, so callers assert on it and stop before they reach into a
    // view that is not there.
    [[nodiscard]] bool ReachesView(std::string_view key, float seconds = 20.0f) {
        return RunUntil([key] { return IsOpen(key); }, seconds);
    }

    // A view counts only when it is current, fully OPENED and the flow is idle, so that a tap does
    // not land in the middle of a transition. While there is no flow manager yet, the answer is
    // false without a call to Instance().
    static bool IsOpen(std::string_view key) {
        const View* view = FlowManager::IsInstanceNull() ? nullptr : FlowManager::Instance().CurrentView();
        return view && view->Key() == key && view->State() == View::eStateId::OPENED &&
               !FlowManager::Instance().IsBusy();
    }

    // Dereferences the found child at once, so the view must be open and the path must exist in
    // it; use it after ReachesView has succeeded.
    static SceneObject& Part(std::string_view path) {
        return *FlowManager::Instance().CurrentView()->Owner().FindChild(path);
    }

    // A key that was never saved and one saved as empty both read as an empty string.
    static std::string Saved(std::string_view key) { return SaveManager::Instance().Load(key, std::string()); }

    // The text goes into the live configuration and stays there, so a later ShouldShowPopup judges
    // by the copy decided last.
    static bool Decide(std::string_view json) {
        LegalRequirementsInitializer::Configuration()->LoadFromJsonString(json);
        return LegalRequirementsManager::ShouldShowPopup();
    }
};

TEST_F(LegalPopupTest, OnlyAConfirmationKeepsTheNoticeAwayAndEitherWayTheMapComes) {
    Launch(ENABLED);
    ASSERT_TRUE(ReachesView("LEGAL_PROMPT"));
    // ENABLED names no links, and their container is switched off to match.
    EXPECT_FALSE(Part("Canvas/Board/Links").IsActiveSelf());
    Finger(*this).Tap(At(Part("Canvas/Board/CloseButton")));
    ASSERT_TRUE(ReachesView("MAIN_MENU"));
    EXPECT_EQ(Saved("LastShownConfigKey"), "");

    // Saved values outlive a restart, so seeing the notice a second time proves that the close
    // button left no mark.
    Restart();
    Launch(ENABLED);
    ASSERT_TRUE(ReachesView("LEGAL_PROMPT"));
    Finger(*this).Tap(At(Part("Canvas/Board/Buttons/ConfirmButton")));
    ASSERT_TRUE(ReachesView("MAIN_MENU"));
    EXPECT_EQ(Saved("LastShownConfigKey"), "LEGAL_POPUP_MSG_1");
    EXPECT_EQ(Saved("LastShownAppVersion"), LegalRequirementsManager::AppVersion());
    EXPECT_FALSE(LegalRequirementsManager::ShouldShowPopup());
}

// The first launch only brings the game up. No notice has been confirmed by then, so the decisions
// that follow depend on the copy alone until SaveLastShown is called.
TEST_F(LegalPopupTest, TheNoticeIsDueForANewVersionOrMessageOnlyWhenEnabledAndTranslated) {
    Launch(R"({"Enabled": false})");
    ASSERT_TRUE(ReachesView("MAIN_MENU"));
    EXPECT_TRUE(Decide(ENABLED));
    // An enabled notice still stays away when its key has no translation; the empty key below is
    // treated alike.
    EXPECT_FALSE(Decide(R"({"Enabled": true, "MessageKey": "NO_SUCH_MESSAGE"})"));
    EXPECT_FALSE(Decide(R"({"Enabled": true, "MessageKey": ""})"));
    EXPECT_FALSE(Decide(R"({"Enabled": false, "MessageKey": "LEGAL_POPUP_MSG_1"})"));
    // Forced for the maker's own devices, it shows on no other, whatever else the copy says.
    EXPECT_FALSE(Decide(R"({"Enabled": true, "MessageKey": "LEGAL_POPUP_MSG_1", "InternalForceShow": true})"));

    EXPECT_TRUE(Decide(ENABLED));
    // Records the message and version now in force, which is why the same copy is no longer due on
    // the next line.
    LegalRequirementsManager::SaveLastShown();
    EXPECT_FALSE(LegalRequirementsManager::ShouldShowPopup());
    // LEGAL_POPUP_TITLE differs from the saved LEGAL_POPUP_MSG_1, so the notice is due; going back
    // to ENABLED matches the saved key and ends that.
    EXPECT_TRUE(Decide(R"({"Enabled": true, "MessageKey": "LEGAL_POPUP_TITLE"})"));
    EXPECT_FALSE(Decide(ENABLED));
    // The message still matches here, so the differing version is what makes the notice due: one
    // difference is enough.
    SaveManager::Instance().Save("LastShownAppVersion", std::string("0.0.1"));
    EXPECT_TRUE(LegalRequirementsManager::ShouldShowPopup());
}

TEST_F(LegalPopupTest, ADownloadedCopyKeepsItsObjectLinksInOrderAndAnEmptyOneChangesNothing) {
    auto configuration = DynamicConfiguration::Create<LegalPopupConfiguration>();
    configuration->LoadFromJsonString(R"({"Enabled": true, "MessageKey": "M", "ESRB": "not a record",
        "Links": [{"Text": "LINK_TERMS", "URL": {"DEFAULT": "https://terms.test/"}, "UseAgeGate": false},
                  "a text", 7, {"Text": "LINK_PRIVACY"}]})");
    // Four entries go in and two come out: the string and the number are skipped, and the objects
    // around them keep their order.
    ASSERT_EQ(configuration->Links().size(), 2U);
    EXPECT_EQ(configuration->Links()[0].TextKey(), "LINK_TERMS");
    EXPECT_EQ(configuration->Links()[0].UrlMap().Url(), "https://terms.test/");
    EXPECT_FALSE(configuration->Links()[0].UseAgeGate());
    // The second link gives neither an address nor UseAgeGate, so its address is empty and its
    // gate is on: a link has to switch the gate off explicitly.
    EXPECT_EQ(configuration->Links()[1].UrlMap().Url(), "");
    EXPECT_TRUE(configuration->Links()[1].UseAgeGate());
    // A logo record that does not parse falls back to the popup's own default, gate included.
    EXPECT_TRUE(configuration->ESRBLogo().Show);
    EXPECT_TRUE(configuration->ESRBLogo().UseAgeGate);
    EXPECT_TRUE(WasLogged("not a JSON object"));

    // An empty object is valid JSON but names no value, so Enabled and the message M from the
    // first load stay.
    configuration->LoadFromJsonString("{}");
    EXPECT_TRUE(configuration->Enabled());
    EXPECT_EQ(configuration->MessageKey(), "M");
}

TEST_F(LegalPopupTest, ALinkWithoutTheGateOpensItsPageAtThePress) {
    Launch(R"({"Enabled": true, "TitleKey": "LEGAL_POPUP_TITLE", "MessageKey": "LEGAL_POPUP_MSG_1",
               "Links": [{"Text": "LEGAL_POPUP_CONFIRM", "URL": {"DEFAULT": "https://terms.test/"},
                          "UseAgeGate": false}]})");
    ASSERT_TRUE(ReachesView("LEGAL_PROMPT"));
    // Set by hand, so the outcome does not hang on the network of the machine that runs the test.
    OrvikInternetReachability::Instance().SetIsInternetReachable(true);
    SceneObject& link = *Part("Canvas/Board/Links").Children().at(0);
    ASSERT_TRUE(link.GetComponent<Popup::UI::OpenLinkButtonEffect>());
    EXPECT_EQ(link.GetComponent<Popup::UI::OpenLinkButtonEffect>()->URL(), "https://terms.test/");
    Finger(*this).Tap(At(link));
    EXPECT_TRUE(NativeWebViewManager::Instance().IsWebViewOpen());
    EXPECT_FALSE(IsOpen("AGE_GATE"));
}

TEST_F(LegalPopupTest, TextSizesFollowTheFirstRecordOfTheLanguageAndOrientationAsTheTextIsMade) {
    Launch(R"({"Enabled": false})");
    ASSERT_TRUE(ReachesView("MAIN_MENU"));
    // The language is chosen before the spawn, because the sizes are picked as the text is made.
    CoreServices::Get<ILocalizationService>()->SetLocale(Locale::Parse("fr").value());
    auto& text = Spawn<OrvikStudios::OrvikUI::OUIText>(R"(
        <object name="Notice" layer="GUI">
          <RectTransform size="400,80"/>
          <OUIText fontSize="30" minSize="12" maxSize="30"/>
          <AdjustTextBasedOnLocale _textToAdjust=".">
            <_overrideData>
              <item LocaleId="en" Orientation="Landscape" FontSize="50" MinTextSize="1" MaxTextSize="50"/>
              <item LocaleId="fr" Orientation="Portrait" FontSize="22" MinTextSize="9" MaxTextSize="22"/>
              <item LocaleId="fr" Orientation="Landscape" FontSize="26" MinTextSize="10" MaxTextSize="28"/>
              <item LocaleId="fr" Orientation="Landscape" FontSize="99" MinTextSize="99" MaxTextSize="99"/>
            </_overrideData>
          </AdjustTextBasedOnLocale>
        </object>)");
    // The third and fourth records both match French in landscape; the earlier one wins and gives
    // 26, 10 and 28 instead of 99.
    EXPECT_EQ(text.FontSize(), 26);
    EXPECT_EQ(text.MinSize(), 10);
    EXPECT_EQ(text.MaxSize(), 28);
    // The English landscape record asks for 50, yet the size stays 26: a change of language does
    // not resize a text that already exists.
    CoreServices::Get<ILocalizationService>()->SetLocale(Locale::Parse("en").value());
    EXPECT_EQ(text.FontSize(), 26);
}

TEST_F(LegalPopupTest, AScalerOnAnObjectWithoutARectangleSaysSo) {
    Spawn(R"(<object name="Tall"><AspectRatioHeightScaler/></object>)");
    EXPECT_TRUE(TakeError("Tall: the height scaler has no rect transform"));
    // Box has a rectangle and serves as the container, but Share needs one of its own, so the
    // error names Share.
    Spawn(R"(<object name="Box"><RectTransform size="10,10"/>
               <object name="Share"><RelativeHeightScaler m_ContainerRect=".."/></object></object>)");
    EXPECT_TRUE(TakeError("Share: the relative height scaler has no rect transform"));
    Spawn(R"(<object name="Fill"><UIScaleToParent/></object>)");
    EXPECT_TRUE(TakeError("Fill: the parent scaler has no rect transform"));
}

} // namespace
