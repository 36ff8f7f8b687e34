/*
 * Takes the three ad views (warning, intro and birth-year gate) through a flow of their own and
 * checks that each ends at the main menu. StartAds first brings up the ad service on the plain map
 * flow, and Go then switches to the flow under test. Age gate and dialog popups raised by the
 * warning are plain views here, and the test answers for the player by calling the callback they
 * were given. Results are read from the top view, the saved pass flag and, for the birth-year
 * gate, telemetry.
 */
#include <gmock/gmock.h>

#include "ads/ads_fixture.h"
#include "ads/views/advertisement_age_gate.h"
#include "ads/views/advertisement_intro_view.h"
#include "ads/views/advertisement_warning_view.h"
#include "core/pause/pause_manager.h"
#include "input_ui/canvas/dialog_prompt_view.h"
#include "persistence/configuration/configuration_manager.h"
#include "settings/age_gates/age_gate.h"
#include "settings/age_gates/age_gate_builder.h"
#include "settings/age_gates/challenges/number_challenges.h"
#include "settings/age_gates/legacy/legacy_age_gate_ui.h"
#include "support/finger.h"
#include "support/flow_steps.h"

using Json = nlohmann::json;
using OrvikStudios::AgeGates::eResult;

namespace {

// Both popups close through the same CLOSE action, so Answer can dismiss either without knowing
// which is on top.
constexpr const char* VIEWS_FLOW = R"(
<flow>
  <action key="CLOSE"/>
  <action key="GO_TO_WARNING" view="WARNING"/>
  <action key="GO_TO_INTRO" view="ADVERTISEMENT_INTRO_VIDEO"/>
  <action key="GO_TO_BIRTH_YEAR" view="ADVERTISEMENT_AGE_GATE"/>
  <action key="GO_TO_MAIN_MENU" view="MAIN_MENU" queue="true"/>
  <action key="GO_TO_AGE_GATE" view="AGE_GATE" popup="true" queue="true"/>
  <action key="GO_TO_DIALOG_PROMPT" view="DIALOG_PROMPT" popup="true" queue="true"/>
  <view key="WARNING" name="AdvertisementWarning"/>
  <view key="ADVERTISEMENT_INTRO_VIDEO" name="AdvertisementIntro"/>
  <view key="MAIN_MENU" name="MainMenu"/>
  <view key="ADVERTISEMENT_AGE_GATE" name="AdvertisementAgeGate"/>
  <view key="AGE_GATE" name="AgeGate" base="WARNING" defaultAction="CLOSE"/>
  <view key="DIALOG_PROMPT" name="DialogPrompt" base="WARNING" defaultAction="CLOSE"/>
</flow>)";

} // namespace

// The Answer declared here hides the fixture's Answer for server values. StartAds still reaches
// that one, because it calls it from inside the base class.
class AdvertisementViewsTest : public AdsFixture {
protected:
    AdvertisementViewsTest() {
        Provide("XML/AdsViewsFlow.xml", VIEWS_FLOW);
        Provide("Scenes/AdvertisementWarning.xml",
                "<scene><object name='AdvertisementWarning'><AdvertisementWarningView/></object></scene>");
        Provide("Scenes/AdvertisementIntro.xml", "<scene><object name='AdvertisementIntro'><AdvertisementIntroView "
                                                 "m_ActionKey='GO_TO_MAIN_MENU'/></object></scene>");
        for (const std::string name : {"MainMenu", "AgeGate", "DialogPrompt"}) {
            Provide("Scenes/" + name + ".xml", "<scene><object name='" + name + "'><View/></object></scene>");
        }
    }

    void StartWithWarning(const std::string& action) {
        Json helper = HelperValues();
        helper["AdvertisementWarningEnabled"] = true;
        helper["WarningViewAction"] = action;
        StartAds(helper);
        // Subscribed before the view opens, because the warning may pass at once, as it does for
        // an adult with a saved birth year.
        Views::AdvertisementWarningView::OnDidPassAdWarningView().Add(Callback<>::Unowned([this] { ++m_Passes; }));
        Go("XML/AdsViewsFlow", "WARNING");
    }

    void Go(const std::string& flow, const std::string& view) {
        FlowManager::Instance().Launch(flow, view);
        Settle();
    }

    void Settle() { FlowSteps::Settle(*this); }

    // Gives the name of the view's object, such as "MainMenu", not its key in the flow,
    // "MAIN_MENU".
    static std::string Top() { return FlowManager::Instance().CurrentView()->Owner().Name(); }

    /// Closes the dialog or the gate on top as its player would, and records which it was.
    void Answer(eResult result = eResult::SUCCESS) {
        // Name and callback are both taken before CLOSE, since another view is on top once the
        // flow has settled.
        const std::string top = Top();
        m_Shown.push_back(top);
        const Boxed closed = FlowManager::Instance().CurrentView()->GetParameter("CLOSED_ACTION");
        FlowManager::Instance().TriggerAction("CLOSE");
        Settle();
        // The gate's callback takes a result and the dialog's takes none, so each has to be
        // unboxed with its own type. For a dialog the result argument is ignored.
        if (top == "AgeGate") {
            closed.As<Callback<eResult>>()(result);
        } else {
            closed.As<Callback<>>()();
        }
        Settle();
    }

    int m_Passes = 0;
    std::vector<std::string> m_Shown;
};

TEST_F(AdvertisementViewsTest, TheWarningGoesOnOnceWhateverTheGateAnswers) {
    struct Case {
        const char* action;
        eResult result;
        std::vector<std::string> shown;
        std::optional<bool> passed;
    };
    // The action's name gives the order of the popups. With the gate first, only a success leads
    // on to the message box; a failure saves false, and a cancelled gate saves nothing at all.
    for (const Case& c : {Case{"AGE_GATE_MESSAGE_BOX", eResult::SUCCESS, {"AgeGate", "DialogPrompt"}, true},
                          Case{"AGE_GATE_MESSAGE_BOX", eResult::FAILED, {"AgeGate"}, false},
                          Case{"AGE_GATE_MESSAGE_BOX", eResult::CANCELLED, {"AgeGate"}, std::nullopt},
                          Case{"MESSAGE_BOX_AGE_GATE", eResult::SUCCESS, {"DialogPrompt", "AgeGate"}, true}}) {
        Restart();
        SaveManager::PrewarmInstance();
        // The save outlives Restart, so a flag left by the case before would make the cancelled
        // case look as if it had stored an answer.
        SaveManager::Instance().Remove("PASSED_ADVERTISEMENT_AGEGATE");
        m_Passes = 0;
        m_Shown.clear();
        StartWithWarning(c.action);
        // The limit of four answers turns a flow that never reaches the main menu into a failed
        // check instead of an endless loop.
        while (Top() != "MainMenu" && m_Shown.size() < 4) {
            Answer(c.result);
        }
        EXPECT_EQ(m_Shown, c.shown) << c.action << " " << static_cast<int>(c.result);
        EXPECT_EQ(m_Passes, 1) << c.action;
        EXPECT_EQ(Top(), "MainMenu");
        const SaveManager& save = SaveManager::Instance();
        EXPECT_EQ(save.ContainsKey("PASSED_ADVERTISEMENT_AGEGATE"), c.passed.has_value()) << c.action;
        if (c.passed) {
            // The default is the opposite of the expected value, so a flag that cannot be read
            // fails the check.
            EXPECT_EQ(save.Load("PASSED_ADVERTISEMENT_AGEGATE", !*c.passed), *c.passed);
        }
    }
}

TEST_F(AdvertisementViewsTest, AnAdultWithABirthYearPassesTheAgeGateWarningAtOnce) {
    SaveManager::PrewarmInstance();
    SaveManager::Instance().Save("BIRTHYEAR", 1990);
    StartWithWarning("AGE_GATE");
    EXPECT_TRUE(m_Shown.empty());
    // Nothing was answered on the way, so being at the main menu means no popup waited for the
    // player.
    EXPECT_EQ(Top(), "MainMenu");
    EXPECT_EQ(m_Passes, 1);
}

TEST_F(AdvertisementViewsTest, TheIntroWaitsForItsAdUntilTheTimeOutAndOnlyWhileNotPaused) {
    Json service = ServiceValues();
    // Keeps the service's own time-out well beyond the 15.5 seconds this test runs, so it is the
    // view that gives up first.
    service["AdHandlerWaitTime"] = 60;
    service["Locations"].push_back({{"Location", "IntroVideo"},
                                    {"Type", "Interstitial"},
                                    {"Id", "intro"},
                                    {"Enabled", true},
                                    {"UnpaidFrequency", -1}});
    StartAds(HelperValues(), service);
    TestAdHandler::Script().cache = TestServiceScript::eCache::SILENT;
    Go("XML/AdsViewsFlow", "ADVERTISEMENT_INTRO_VIDEO");
    EXPECT_EQ(Top(), "AdvertisementIntro");
    // The view has asked for its ad, and the silent service leaves it waiting.
    EXPECT_EQ(TestAdHandler::Script().cacheRequests, 1);
    PauseManager::Instance().Pause();
    // Ten paused seconds must not count. Afterwards the view is still there at 4 seconds and gone
    // by 5.5, so its limit lies between the two in unpaused time.
    RunSeconds(10.0f);
    EXPECT_EQ(Top(), "AdvertisementIntro");
    PauseManager::Instance().Resume();
    RunSeconds(4.0f);
    EXPECT_EQ(Top(), "AdvertisementIntro");
    RunSeconds(1.5f);
    Settle();
    EXPECT_EQ(Top(), "MainMenu");
}

TEST_F(AdvertisementViewsTest, TheIntroGoesOnAtOnceWhereNoAdCanShow) {
    StartAds();
    // The default values list no "IntroVideo" location, so the view moves on without asking the
    // service for anything.
    Go("XML/AdsViewsFlow", "ADVERTISEMENT_INTRO_VIDEO");
    EXPECT_EQ(Top(), "MainMenu");
    EXPECT_EQ(TestAdHandler::Script().cacheRequests, 0);
}

TEST_F(AdvertisementViewsTest, TheBirthYearGateGoesOnOnceWhetherPassedFailedClosedOrNotDue) {
    using OrvikStudios::AgeGates::AgeGate;
    using OrvikStudios::AgeGates::Challenges::SequenceChallenge;
    using OrvikStudios::AgeGates::Legacy::UI::LegacyAgeGateKeypad;
    enum class eAnswer { RIGHT, WRONG, CLOSE, NOT_DUE };
    // The closing reports how the gate ended, though the gate's own result hooks have already moved on by then.
    const struct {
        eAnswer answer;
        bool passed;
        const char* closeReason;
    } cases[] = {{eAnswer::RIGHT, true, "Success"},
                 {eAnswer::WRONG, false, "Failed"},
                 {eAnswer::CLOSE, false, "Closed"},
                 {eAnswer::NOT_DUE, true, "Closed"}};
    for (const auto& c : cases) {
        // Failures are labelled with the number of the answer: 0 for RIGHT, 1 for WRONG, 2 for
        // CLOSE and 3 for NOT_DUE.
        SCOPED_TRACE(static_cast<int>(c.answer));
        Restart();
        Json helper = HelperValues();
        // Turning the warning off is what makes the gate not due.
        helper["AdvertisementWarningEnabled"] = c.answer != eAnswer::NOT_DUE;
        StartAds(helper);
        // Created before the view opens, so that the opening is recorded as well as the closing.
        RecordingService& telemetry = Telemetry();
        // The game's values show the gate itself, and a failed gate goes on.
        ConfigurationManager::Instance().Initialize();
        Go("XML/AdsViewsFlow", "ADVERTISEMENT_AGE_GATE");
        if (c.answer == eAnswer::NOT_DUE) {
            EXPECT_EQ(Top(), "MainMenu");
        } else {
            ASSERT_EQ(Top(), "AdvertisementAgeGate");
            auto& view = dynamic_cast<Views::AdvertisementAgeGate&>(*FlowManager::Instance().CurrentView());
            EXPECT_TRUE(view.Owner().FindChild("Gate")->IsActiveSelf());
            AgeGate& gate = *view.Controller();
            auto& keypad = dynamic_cast<LegacyAgeGateKeypad&>(*gate.Keypad());
            // Read from the running challenge, so the test knows the right digits whatever they
            // are this time. "0000" serves as the wrong answer unless it happens to be the right
            // one, in which case "1111" takes its place.
            const std::string answer = dynamic_cast<SequenceChallenge&>(*gate.Challenge()).Answer();
            const std::string wrong = answer == "0000" ? "1111" : "0000";
            if (c.answer == eAnswer::CLOSE) {
                Finger(*this).Tap(At(*view.Owner().FindChild("Board/CloseButton")));
            } else {
                // Counted before the first try: the last wrong one takes the gate away.
                const int attempts = c.answer == eAnswer::RIGHT ? 1 : gate.GetMaxRetryCount();
                for (int attempt = 0; attempt < attempts; ++attempt) {
                    for (const char digit : c.answer == eAnswer::RIGHT ? answer : wrong) {
                        // Turns the character into the number on the key: '7' becomes 7.
                        keypad.PressButton(digit - '0');
                    }
                    // Gives the gate time to deal with one try before the next digits are pressed.
                    RunSeconds(1.2f);
                }
            }
            Settle();
            EXPECT_EQ(Top(), "MainMenu");
        }
        // A gate that is not due is saved as passed, though its close reason is the same "Closed"
        // as when the player shuts it. The default is again the opposite of what is expected.
        EXPECT_EQ(SaveManager::Instance().Load("PASSED_ADVERTISEMENT_AGEGATE", !c.passed), c.passed);
        EXPECT_EQ(FlowManager::Instance().CurrentViewNode()->Key(), "MAIN_MENU");
        EXPECT_EQ(telemetry.Parameter("CloseGate", "close_reason"), c.closeReason);
        // One opening and one closing are due in all four cases, even where the player never gets
        // to see the gate.
        EXPECT_EQ(std::ranges::count(telemetry.events, "OpenGate"), 1);
        EXPECT_EQ(std::ranges::count(telemetry.events, "CloseGate"), 1);
    }
}
