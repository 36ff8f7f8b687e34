/*
 * Tests the age gate from its single challenges up to the whole view over the running game.
 * Challenges are fed inputs and their answers collected; configuration and builder are checked
 * through the values they give out. The view tests start the app, wait for the main menu, open a
 * gate through a builder and tap its keys with a simulated finger, then compare the order in which
 * the gate's handlers were called. The later tests cover the age entry for a mixed audience, the
 * older screens that share the same controller, and the links for moving between controls.
 */
#include "ads/advertisement_helper.h"
#include "app/game_types.h"
#include "engine/base/strings.h"
#include "engine/platform/random.h"
#include "engine/platform/wall_clock.h"
#include "flow/navigation/flow_manager.h"
#include "input_ui/canvas/oui_text.h"
#include "persistence/save/save_manager.h"
#include "settings/age_gates/age_gate.h"
#include "settings/age_gates/age_gate_builder.h"
#include "settings/age_gates/age_gate_configuration.h"
#include "settings/age_gates/age_gate_view.h"
#include "settings/age_gates/challenges/number_challenges.h"
#include "settings/age_gates/challenges/picture_challenges.h"
#include "settings/age_gates/legacy/legacy_age_gate_ui.h"
#include "settings/age_gates/legacy/legacy_age_gate_views.h"
#include "settings/age_gates/mixed_audience_age_gate.h"
#include "settings/age_gates/ui/age_gate_keypad.h"
#include "settings/age_gates/ui/age_gate_navigation_layout.h"
#include "settings/age_gates/ui/age_gate_view_ui.h"
#include "support/finger.h"
#include "support/recording_telemetry.h"
#include "telemetry/services/telemetry_service_manager.h"

namespace {

using namespace OrvikStudios::AgeGates;
using namespace OrvikStudios::AgeGates::Challenges;
using eResponse = AgeGateChallenge::eResponse;

/// Owns the handlers that a test hangs on a gate, and counts what they heard.
class Listener : public Component {
public:
    // Compared as a whole by the tests, so both the order of the calls and any call too many would
    // show.
    std::vector<std::string> heard;
    void Note(std::string what) { heard.push_back(std::move(what)); }
};

/// What a challenge answered to each input.
std::vector<eResponse> AnswersTo(AgeGateChallenge& challenge, const std::vector<std::string>& inputs) {
    // An input that gets no answer leaves no entry, so the result may be shorter than the inputs.
    // That is how the tests see a challenge waiting for more digits.
    std::vector<eResponse> answers;
    for (const std::string& input : inputs) {
        // The callback refers to a local vector, so it must be called during Attempt and not after
        // this function has returned.
        challenge.Attempt(input, AgeGateChallenge::ResponseCallback::Unowned(
                                     [&answers](eResponse response) { answers.push_back(response); }));
    }
    return answers;
}

using AgeGateChallengeTest = EngineTest;

TEST_F(AgeGateChallengeTest, ASequenceWaitsForItsFourDigitsAndGivesOneRetry) {
    SequenceChallenge challenge;
    challenge.Construct();
    const std::string answer = challenge.Answer();
    ASSERT_EQ(answer.size(), 4U);
    EXPECT_EQ(challenge.Title(), "AGEGATE_NUMBERS");
    // Four digits written out as a list have three commas between them.
    EXPECT_EQ(std::count(challenge.Prompt().begin(), challenge.Prompt().end(), ','), 3);

    // The answer is drawn at random, so a wrong one has to be picked to differ from it.
    const std::string wrong = answer == "0000" ? "1111" : "0000";
    // Three digits get no answer, the first wrong four get RETRY and the second get FAIL. The
    // incomplete input is not counted, which leaves two attempts.
    EXPECT_EQ(AnswersTo(challenge, {answer.substr(0, 3), wrong, wrong}),
              (std::vector{eResponse::RETRY, eResponse::FAIL}));
    EXPECT_EQ(challenge.AttemptsCount(), 2);

    SequenceChallenge another;
    another.Construct();
    EXPECT_EQ(AnswersTo(another, {another.Answer()}), std::vector{eResponse::SUCCESS});
}

TEST_F(AgeGateChallengeTest, AMultiplicationNeverRepeatsItsAnswerAndTakesOnlyItsProducts) {
    MultiplicationChallenge challenge;
    challenge.Construct();
    const std::set<std::string> products = {"4",  "6",  "8",  "12", "14", "16", "18",
                                            "20", "30", "40", "60", "70", "80", "90"};
    // The questions are random, so many are drawn to give a repeated or foreign product a chance
    // to turn up.
    for (int question = 0; question < 50; ++question) {
        // A copy, since Reset replaces the answer that it is compared with.
        const std::string previous = challenge.Answer();
        challenge.Reset();
        EXPECT_TRUE(products.contains(challenge.Answer())) << challenge.Answer();
        EXPECT_NE(challenge.Answer(), previous);
        EXPECT_TRUE(challenge.Prompt().ends_with(" = ?")) << challenge.Prompt();
    }
}

TEST_F(AgeGateChallengeTest, TheYearOfBirthIsJudgedByTheAgeItGives) {
    const int year = WallClock::LocalNow().Year();
    BirthYearChallenge adult(nullptr);
    // Set before Construct and the checks, so that the limit does not depend on the default.
    adult.AdultAge = 18;
    adult.Construct();
    // Goes by the year alone: 17 years back is refused and 18 accepted, while 115 is too old to be
    // believed.
    EXPECT_FALSE(adult.IsValidResponse(std::to_string(year - 17)));
    EXPECT_TRUE(adult.IsValidResponse(std::to_string(year - 18)));
    EXPECT_FALSE(adult.IsValidResponse(std::to_string(year - 115)));
    EXPECT_FALSE(SaveManager::Instance().ContainsKey("BIRTHYEAR"));
    // Three digits are no year yet, so the challenge waits instead of counting an attempt.
    EXPECT_TRUE(AnswersTo(adult, {"199"}).empty());

    BirthYearChallenge saving(nullptr);
    // In this mode a child's year is a valid answer too, and judging it also stores it; the adult
    // challenge above stored nothing.
    saving.MixedAudienceChallenge = true;
    saving.Construct();
    EXPECT_TRUE(saving.IsValidResponse(std::to_string(year - 5)));
    EXPECT_EQ(SaveManager::Instance().Load("BIRTHYEAR", 0), year - 5);
}

TEST_F(AgeGateChallengeTest, AnAgeInRangePassesAtOnceAndOneOutsideFailsAtOnce) {
    MixedAudienceChallenge challenge;
    challenge.Construct();
    // Three inputs give two answers: the first gets none, 115 fails without a retry, and 0 passes.
    EXPECT_EQ(AnswersTo(challenge, {"", "115", "0"}), (std::vector{eResponse::FAIL, eResponse::SUCCESS}));
    // An age of 0 gives this year as the year of birth.
    EXPECT_EQ(SaveManager::Instance().Load("BIRTHYEAR", 0), WallClock::LocalNow().Year());
}

TEST_F(AgeGateChallengeTest, TheAccessCodeIsThatOfItsAssetAndNoCodePassesWithoutIt) {
    AccessCodeChallenge challenge;
    challenge.Construct();
    EXPECT_EQ(challenge.Title(), "Please Enter Access Code");
    EXPECT_EQ(AnswersTo(challenge, {"61709"}), std::vector{eResponse::SUCCESS});

    Provide("Security/AccessCodeAgeGate.xml", "<AccessCodeAgeGate/>");
    // Starts afresh so that the next challenge works from the asset provided above, which holds no
    // code.
    Restart();
    AccessCodeChallenge withoutCode;
    withoutCode.Construct();
    EXPECT_FALSE(withoutCode.IsValidResponse(""));
    // Without a code the challenge gives no answer at all, not even RETRY or FAIL.
    EXPECT_TRUE(AnswersTo(withoutCode, {"61709", "00000"}).empty());
}

TEST_F(AgeGateChallengeTest, OnlyTheEightNamedKindsAreKnownByName) {
    EXPECT_EQ(AgeGate::GetChallengeType("EXIT_GATE"), eChallengeType::EXIT_GATE);
    EXPECT_EQ(AgeGate::GetChallengeType("MULTIPLICATION"), eChallengeType::MULTIPLICATION);
    // Names are matched with their case. AGE and CUSTOM_MIXED_AUDIENCE_GATE are kinds used
    // elsewhere in these tests, but a name does not lead to them and they come back as DEFAULT.
    EXPECT_EQ(AgeGate::GetChallengeType("exit_gate"), eChallengeType::DEFAULT);
    EXPECT_EQ(AgeGate::GetChallengeType("AGE"), eChallengeType::DEFAULT);
    EXPECT_EQ(AgeGate::GetChallengeType("CUSTOM_MIXED_AUDIENCE_GATE"), eChallengeType::DEFAULT);
}

using AgeGateConfigurationTest = EngineTest;

TEST_F(AgeGateConfigurationTest, ADownloadedCopyThatIsMalformedIsSkippedWithWarnings) {
    auto configuration = Assets::Create<Configurations::AgeGateConfiguration>();
    // Of the five overrides the first alone is kept. The second repeats its location in other
    // case, the third has no location, the fourth no kind, and the last is not an object; each
    // leaves a warning, and loading goes on.
    configuration->LoadFromJsonString(R"({
        "DefaultAgeGateChallengeType": "AGE",
        "ExitGateImages": ["star", "STAR", "sun"],
        "AgeGateOverrides": [
            {"Location": "settings", "OverrideChallengeType": "MULTIPLICATION"},
            {"Location": "Settings", "OverrideChallengeType": "SHAPE"},
            {"OverrideChallengeType": "SHAPE"},
            {"Location": "Shop"},
            "EXIT_GATE"
        ]})");
    EXPECT_EQ(configuration->AgeGateChallengeType(), eChallengeType::DEFAULT);
    // Locations are looked up without regard to case, and the first entry wins, so MULTIPLICATION
    // stands and not SHAPE.
    EXPECT_EQ(configuration->GetLocationOverride("SETTINGS"), eChallengeType::MULTIPLICATION);
    EXPECT_EQ(configuration->GetLocationOverride("SHOP"), eChallengeType::DEFAULT);
    // The image names are taken as written, including two that differ in case alone.
    EXPECT_EQ(configuration->ExitGateImages(), (std::vector<std::string>{"star", "STAR", "sun"}));
    EXPECT_TRUE(WasLogged("Attempting to override Age Gate without a location"));
    EXPECT_TRUE(WasLogged("Attempting to override Age Gate without an overriden Challenge Type"));
    EXPECT_TRUE(WasLogged("given twice"));
    EXPECT_TRUE(WasLogged("not an object"));
}

TEST_F(AgeGateConfigurationTest, TheBuilderWritesItsOptionsAndTheCallersKeysLast) {
    AgeGateBuilder builder;
    TablePtr table = builder.CreateFlowParameters();
    // A kind that was not set is left out of the table instead of being written as DEFAULT.
    EXPECT_FALSE(table->Contains("CHALLENGE_TYPE"));
    EXPECT_EQ(table->Get("MAX_ATTEMPTS"), Boxed(2));
    EXPECT_EQ(table->Get("SHOW_CLOSE_MESSAGE"), Boxed(true));
    EXPECT_EQ(table->Get("NOTE_MESSAGE"), Boxed("AGEGATE_LEAVING_APP"));
    EXPECT_EQ(table->Get("CHALLENGE_PARAMETERS").Table(), builder.ChallengeParameters());

    builder.SetChallengeType(eChallengeType::EXIT_GATE);
    // The caller's own keys are written after the builder's options, so 5 replaces the default of
    // 2.
    builder.FlowParameters().Set("MAX_ATTEMPTS", 5);
    table = builder.CreateFlowParameters();
    EXPECT_EQ(table->Get("CHALLENGE_TYPE"), Boxed(eChallengeType::EXIT_GATE));
    EXPECT_EQ(table->Get("MAX_ATTEMPTS"), Boxed(5));
}

/// The game up to its menu, with the gate opened over it by a builder that the test lets go.
class AgeGateViewTest : public EngineTest {
protected:
    void OpenMenu() {
        SaveManager::Instance().Save(SaveManager::FTUX_KEY, true);
        App().Launch(FIRST_SCENE);
        // After the start-up films, which cannot be skipped the first time.
        constexpr float FILMS_SECONDS = 20.0f;
        ASSERT_TRUE(RunUntil([] { return IsOpen("MAIN_MENU"); }, FILMS_SECONDS));
        // Spawned once the game is up. A test that restarts and opens the menu again gets a new
        // listener with an empty record, and the old pointer must not be used.
        m_Listener = &SpawnWith<Listener>();
    }

    void ShowGate(eChallengeType type = eChallengeType::DEFAULT, int maxAttempts = 2) {
        AgeGateBuilder builder;
        builder.SetChallengeType(type);
        builder.SetMaxAttempts(maxAttempts);
        // A local copy, so that the handlers hold the listener itself and not the fixture. The
        // builder goes out of scope when this method returns, while the gate is still open and has
        // yet to call them.
        Listener* listener = m_Listener;
        builder.Succeeded().Add(listener, [listener] { listener->Note("Succeeded"); });
        builder.Failed().Add(listener, [listener] { listener->Note("Failed"); });
        builder.Cancelled().Add(listener, [listener] { listener->Note("Cancelled"); });
        builder.Closed().Add(listener, [listener](eResult result) { listener->Note("Closed " + ResultName(result)); });
        builder.ShowAgeGate();
        ASSERT_TRUE(RunUntil([] { return IsOpen("AGE_GATE"); }));
    }

    static bool IsOpen(std::string_view key) {
        // While the app starts there may be no flow manager or no view yet, and the polling has to
        // get through that without touching either.
        const View* view = FlowManager::IsInstanceNull() ? nullptr : FlowManager::Instance().CurrentView();
        // Being the current view is not enough: it must have finished opening and the flow must be
        // idle, or a tap could fall into a transition.
        return view && view->Key() == key && view->State() == View::eStateId::OPENED &&
               !FlowManager::Instance().IsBusy();
    }

    // Needs the gate to be the current view, since the cast to a reference throws if it is
    // another.
    static AgeGate& Gate() {
        return *dynamic_cast<OrvikStudios::AgeGates::AgeGateView&>(*FlowManager::Instance().CurrentView()).Controller();
    }
    static SceneObject& Part(std::string_view path) {
        return *FlowManager::Instance().CurrentView()->Owner().FindChild(path);
    }
    // Taps the key objects on screen, so the digits take the same way as a player's and depend on
    // the keypad being shown and active.
    void Type(const std::string& digits) {
        for (const char digit : digits) {
            Finger(*this).Tap(At(Part(std::string("Front/Canvas/Board/Keypad/Numbers/Key") + digit)));
        }
    }

    Listener* m_Listener = nullptr;
};

TEST_F(AgeGateViewTest, ARightAnswerSucceedsAfterItsMessage) {
    OpenMenu();
    ShowGate();
    // The gate was opened with DEFAULT, which ends up as a sequence here.
    ASSERT_EQ(Gate().ChallengeType(), eChallengeType::SEQUENCE);
    // The fourth digit sends the answer; no confirmation follows.
    Type(dynamic_cast<SequenceChallenge&>(*Gate().Challenge()).Answer());
    EXPECT_EQ(Part("Front/Canvas/Board/Input/Text").GetComponent<OrvikStudios::OrvikUI::OUIText>()->Text(),
              "Thank you!");
    // The message is on screen first. The handlers are called later, the particular one before
    // Closed.
    EXPECT_TRUE(m_Listener->heard.empty());
    ASSERT_TRUE(RunUntil([] { return IsOpen("MAIN_MENU"); }, 3.0f));
    EXPECT_EQ(m_Listener->heard, (std::vector<std::string>{"Succeeded", "Closed SUCCESS"}));
}

TEST_F(AgeGateViewTest, TwoWrongAnswersFailAndTheCloseButtonCancels) {
    // Created before the game starts, so that the service is there for the launch as well as for
    // the gate.
    RecordingTelemetry& log = TelemetryServiceManager::CreateService<RecordingTelemetry>();
    log.LogInitEvents();
    OpenMenu();
    ShowGate(eChallengeType::MULTIPLICATION);
    // Neither 1 nor 11 is a product that this challenge asks for, so these taps are wrong whatever
    // question was drawn.
    Type("1");
    Type("1");
    // Lets the reaction to the first wrong answer pass, so that the next taps count as a second
    // attempt.
    RunSeconds(1.2f);
    Type("1");
    Type("1");
    ASSERT_TRUE(RunUntil([] { return IsOpen("MAIN_MENU"); }, 3.0f));
    EXPECT_EQ(m_Listener->heard, (std::vector<std::string>{"Failed", "Closed FAILED"}));
    std::vector<std::string> closing;
    // The parameters are kept in the order in which they were sent, so the comparison covers order
    // as well as values.
    for (const auto& [name, value] : log.lastParameters["AgeGate"]) {
        closing.push_back(name + "=" + value);
    }
    EXPECT_EQ(closing, (std::vector<std::string>{"result=FAILED", "type=MULTIPLICATION", "location=MAIN_MENU",
                                                 "failedAttempts=2"}));
    // Each attempt reaches the gate's telemetry with what the challenge noted of it.
    EXPECT_EQ(std::ranges::count(log.events, "AttemptGate"), 2);
    EXPECT_EQ(log.Parameter("AttemptGate", "attempts"), "2");
    EXPECT_EQ(log.Parameter("AttemptGate", "attempt_result"), "Failed");
    EXPECT_NE(log.Parameter("AttemptGate", "duration"), "Unknown");
    // The app was launched twice, once bare and once to its menu: the gate is still told once of each.
    EXPECT_EQ(std::ranges::count(log.events, "OpenGate"), 1);
    EXPECT_EQ(std::ranges::count(log.events, "CloseGate"), 1);

    // Forgets the first gate's calls, so that the second gate's can be compared alone.
    m_Listener->heard.clear();
    ShowGate();
    Finger(*this).Tap(At(Part("Front/Canvas/Board/CloseButton")));
    ASSERT_TRUE(RunUntil([] { return IsOpen("MAIN_MENU"); }, 3.0f));
    EXPECT_EQ(m_Listener->heard, (std::vector<std::string>{"Cancelled", "Closed CANCELLED"}));
}

TEST_F(AgeGateViewTest, APictureKindLeavesTheKeypadToTheNextKind) {
    OpenMenu();
    ShowGate(eChallengeType::SHAPE);
    EXPECT_FALSE(Part("Front/Canvas/Board/Keypad/Numbers").IsActiveSelf());
    auto& shape = dynamic_cast<ShapeChallenge&>(*Gate().Challenge());
    ASSERT_EQ(shape.ShapeButtons().size(), 4U);
    std::set<std::string> pairs;
    // Each button shows a different text and one of them is the answer, so the question can be
    // solved and has a single solution.
    for (const Ref<OrvikStudios::OrvikUI::OUIButton>& button : shape.ShapeButtons()) {
        pairs.insert(button->Text()->Text());
    }
    EXPECT_EQ(pairs.size(), 4U);
    EXPECT_TRUE(pairs.contains(shape.Answer()));

    // Changes the kind while the gate stays open. The picture kind had hidden the number keys, and
    // the next kind has to get them and the prompt back.
    Gate().SetChallengeType(eChallengeType::SEQUENCE);
    EXPECT_TRUE(Part("Front/Canvas/Board/Keypad/Numbers").IsActiveSelf());
    EXPECT_FALSE(Part("Front/Canvas/Board/Keypad/Shapes").IsActiveSelf());
    EXPECT_TRUE(Part("Front/Canvas/Board/Prompt").IsActiveSelf());
    Type(dynamic_cast<SequenceChallenge&>(*Gate().Challenge()).Answer());
    ASSERT_TRUE(RunUntil([] { return IsOpen("MAIN_MENU"); }, 3.0f));
    EXPECT_EQ(m_Listener->heard.front(), "Succeeded");
}

TEST_F(AgeGateViewTest, TheExitGateShowsThreeDifferentShirtsAndDimsThemAfterAWrongTap) {
    OpenMenu();
    ShowGate(eChallengeType::EXIT_GATE);
    auto& exit = dynamic_cast<ExitGateChallenge&>(*Gate().Challenge());
    const std::vector<std::string> shown = Strings::Split(exit.ImagesShown(), ',');
    ASSERT_EQ(shown.size(), 3U);
    EXPECT_EQ(std::set(shown.begin(), shown.end()).size(), 3U);
    for (int index = 0; index < 3; ++index) {
        SceneObject& shirt = Part("Front/Canvas/Board/Keypad/Shirts/Shirt" + std::to_string(index));
        // The three shirts differ, so at most one carries the answer and a wrong one is found
        // among the first two. One tap is enough, and the loop stops there.
        if (shirt.GetComponent<OrvikStudios::OrvikUI::OUIButton>()->Text()->Text() != exit.Answer()) {
            Finger(*this).Tap(At(shirt));
            break;
        }
    }
    // Shirt0 is looked at whichever shirt was tapped: a wrong tap dims them all, and they are
    // bright again after the pause.
    EXPECT_FLOAT_EQ(
        Part("Front/Canvas/Board/Keypad/Shirts/Shirt0/Picture").GetComponent<ExitGateShirtGraphic>()->Alpha(), 0.3f);
    RunSeconds(1.2f);
    EXPECT_FLOAT_EQ(
        Part("Front/Canvas/Board/Keypad/Shirts/Shirt0/Picture").GetComponent<ExitGateShirtGraphic>()->Alpha(), 1.0f);
    EXPECT_EQ(exit.FailedAttemptsCount(), 1);

    // Its close button gives way to the back button, which leaves as closing does.
    EXPECT_FALSE(Part("Front/Canvas/Board/CloseButton").IsActiveSelf());
    ASSERT_TRUE(Part("Front/Canvas/Board/BackButton").IsActiveSelf());
    Finger(*this).Tap(At(Part("Front/Canvas/Board/BackButton")));
    ASSERT_TRUE(RunUntil([] { return IsOpen("MAIN_MENU"); }, 3.0f));
    EXPECT_EQ(m_Listener->heard, (std::vector<std::string>{"Cancelled", "Closed CANCELLED"}));
}

using EventLog = RecordingTelemetry;

/// The age entry as the ads' warning opens it: with the kind that by itself would ask four digits.
class MixedAudienceAgeGateTest : public AgeGateViewTest {
protected:
    // A single attempt is allowed, and Closed is the one handler hung on the gate, so a finished
    // entry leaves exactly one note. The kind set here is not the one asked: the action opens a
    // gate that turns it into AGE.
    void ShowAgeEntry(bool showsResultMessage) {
        AgeGateBuilder builder;
        builder.SetChallengeType(eChallengeType::CUSTOM_MIXED_AUDIENCE_GATE);
        builder.SetFlowAction("GO_TO_MIXED_AUDIENCE_AGE_GATE");
        builder.SetMaxAttempts(1);
        builder.SetSaveBirthYear(true);
        builder.SetShowResultMessage(showsResultMessage);
        builder.SetShowLeavingAgeGate(false);
        Listener* listener = m_Listener;
        builder.Closed().Add(listener, [listener](eResult result) { listener->Note("Closed " + ResultName(result)); });
        builder.ShowAgeGate();
        ASSERT_TRUE(RunUntil([] { return IsOpen("MIXED_AUDIENCE_AGE_GATE"); }));
    }

    // Holds for a gate opened by ShowAgeEntry; on the ordinary gate the cast throws.
    static MixedAudienceAgeGate& AgeEntry() { return dynamic_cast<MixedAudienceAgeGate&>(Gate()); }
    static std::string Shown() {
        return Part("Front/Canvas/Board/Input/Text").GetComponent<OrvikStudios::OrvikUI::OUIText>()->Text();
    }
    // An age has no fixed number of digits, so typing does not send it as it does a sequence; this
    // button does.
    void Confirm() { Finger(*this).Tap(At(Part("Front/Canvas/Board/ConfirmButton"))); }
    void Clear() { Finger(*this).Tap(At(Part("Front/Canvas/Board/ClearButton"))); }
};

TEST_F(MixedAudienceAgeGateTest, TheAgeEntryTakesThreeDigitsAndLightsItsCheckMark) {
    OpenMenu();
    ShowAgeEntry(true);
    ASSERT_EQ(AgeEntry().ChallengeType(), eChallengeType::AGE);
    ASSERT_NE(dynamic_cast<MixedAudienceChallenge*>(AgeEntry().Challenge()), nullptr);

    Type("7");
    // One digit could be followed by more, so the check mark waits for a later frame.
    EXPECT_FALSE(AgeEntry().IsValidateButtonLit());
    RunFrames(2);
    EXPECT_TRUE(AgeEntry().IsValidateButtonLit()) << "the default delay is none: lit in the next frame";
    EXPECT_TRUE(AgeEntry().Keypad()->IsInteractable());

    Clear();
    EXPECT_EQ(Shown(), "");
    EXPECT_FALSE(AgeEntry().IsValidateButtonLit());
    Type("107");
    EXPECT_TRUE(AgeEntry().IsValidateButtonLit()) << "three digits light it at once";
    // Three digits are the most that an age can have, so the keys are locked as well.
    EXPECT_FALSE(AgeEntry().Keypad()->IsInteractable());
    // Raises the keypad's event directly, past the locked keys, to show that the gate itself
    // refuses a fourth digit.
    AgeEntry().Keypad()->ButtonReleased.Raise("5", "5");
    EXPECT_EQ(AgeEntry().GetUserInput(), "107");
}

TEST_F(MixedAudienceAgeGateTest, AnAdultIsReportedAsOneWhetherOrNotTheMessageClearsTheEntry) {
    // The result message takes the place of the typed age on screen. The two rounds make sure that
    // the report on the user's type does not depend on whether the entry is still there.
    for (const bool showsResultMessage : {true, false}) {
        SCOPED_TRACE(showsResultMessage ? "with the result message" : "without it");
        // Each round needs a clean game: the restart comes first, then the telemetry service, then
        // the menu with its new listener.
        Restart();
        EventLog& log = TelemetryServiceManager::CreateService<EventLog>();
        log.LogInitEvents();
        OpenMenu();
        ShowAgeEntry(showsResultMessage);
        Confirm();
        // Longer than the gate takes to close after a real answer would need to begin, so a judged
        // entry would show here.
        RunSeconds(1.5f);
        EXPECT_TRUE(IsOpen("MIXED_AUDIENCE_AGE_GATE")) << "an empty entry is not judged";

        Type("40");
        Confirm();
        ASSERT_TRUE(RunUntil([] { return IsOpen("MAIN_MENU"); }, 3.0f));
        EXPECT_EQ(m_Listener->heard, std::vector<std::string>{"Closed SUCCESS"});
        EXPECT_EQ(SaveManager::Instance().Load("BIRTHYEAR", 0), WallClock::LocalNow().Year() - 40);
        EXPECT_TRUE(SaveManager::Instance().Load("PASSED_MIXED_AUDIENCE_AGE_GATE", false));
        // This report may arrive after the menu is back, so it is waited for separately.
        ASSERT_TRUE(RunUntil([&log] { return log.lastParameters.contains("AgeGate.UserType"); }, 2.0f));
        EXPECT_EQ(log.lastParameters["AgeGate.UserType"]["result"], "True");
        EXPECT_EQ(log.lastParameters["AgeGate"]["type"], "AGE");
    }
}

TEST_F(MixedAudienceAgeGateTest, AnAgeOutOfRangeFailsAtOnceAndPassesNothing) {
    EventLog& log = TelemetryServiceManager::CreateService<EventLog>();
    log.LogInitEvents();
    OpenMenu();
    ShowAgeEntry(true);
    // Three digits are accepted as an entry, but 200 lies outside the ages that count. With one
    // attempt the gate closes as failed.
    Type("200");
    Confirm();
    EXPECT_EQ(Shown(), "Ask a grown-up to help");
    ASSERT_TRUE(RunUntil([] { return IsOpen("MAIN_MENU"); }, 3.0f));
    EXPECT_EQ(m_Listener->heard, std::vector<std::string>{"Closed FAILED"});
    // A refused age must leave no trace, neither a year of birth nor the mark of having passed.
    EXPECT_FALSE(SaveManager::Instance().ContainsKey("BIRTHYEAR"));
    EXPECT_FALSE(SaveManager::Instance().ContainsKey("PASSED_MIXED_AUDIENCE_AGE_GATE"));
    ASSERT_TRUE(RunUntil([&log] { return log.lastParameters.contains("AgeGate.UserType"); }, 2.0f));
    // A report is still sent, with False as its result.
    EXPECT_EQ(log.lastParameters["AgeGate.UserType"]["result"], "False");
}

/// An older in-scene screen's gate, with its ten keys numbered by their button ids.
class LegacyAgeGateTest : public EngineTest {
protected:
    // Builds the screen from text: the view's fields name child objects by path, and the key list
    // reads Keys/Key0, Keys/Key1 and so on. Further fields, such as m_InputLength, are passed in
    // by the test as ready attributes.
    template <class View>
    View& SpawnView(const std::string& viewClass, const std::string& fields = {}) {
        std::string keys;
        std::string keyObjects;
        for (int digit = 0; digit < 10; ++digit) {
            const std::string name = "Keys/Key" + std::to_string(digit);
            keys += (digit ? ", " : "") + name;
            // The keys stand 20 apart and are 16 wide, which leaves 4 between them so that no two
            // overlap.
            keyObjects += "<object name='Key" + std::to_string(digit) + "' position='" + std::to_string(digit * 20) +
                          ",0,0'><BoxCollider size='16,16,1'/><UIButton m_UIButtonID='" + std::to_string(digit) +
                          "'/></object>";
        }
        return Spawn<View>("<object name='Gate'><" + viewClass + " m_CodeText='Prompt' m_InputText='Input' " +
                           "m_CloseButton='Close' m_LeavingNote='Note' m_NumberPadButtons='" + keys + "' " + fields +
                           "/><object name='Prompt'><TextRenderer/></object><object name='Input'><TextRenderer/>"
                           "</object><object name='Note'/><object name='Close'><BoxCollider size='16,16,1'/>"
                           "<UIButton/></object><object name='Keys'>" +
                           keyObjects + "</object></object>");
    }

    // Without a kind the configuration is set to null, which is a case of its own and not the same
    // as one naming DEFAULT. Call it before spawning a view, which chooses its challenge from it.
    static void UseConfiguration(std::optional<eChallengeType> kind) {
        std::shared_ptr<Configurations::AgeGateConfiguration> configuration;
        if (kind) {
            configuration = Assets::Create<Configurations::AgeGateConfiguration>();
            configuration->SetAgeGateChallengeType(*kind);
        }
        Initialization::AgeGateInitializer::SetConfiguration(configuration);
    }
};

TEST_F(LegacyAgeGateTest, ASequenceViewAsksItsOwnLengthUnlessAConfigurationNamesANumberKind) {
    // A digits value of 0 means that the length is not checked. Picture kinds cannot be asked on a
    // number pad, so SHAPE and EXIT_SHAPE_IMAGE fall back to the sequence of six, while
    // MULTIPLICATION is followed.
    const struct {
        std::optional<eChallengeType> configured;
        eChallengeType asked;
        size_t digits;
    } cases[] = {
        {std::nullopt, eChallengeType::SEQUENCE, 6},
        {eChallengeType::MULTIPLICATION, eChallengeType::MULTIPLICATION, 0},
        {eChallengeType::SHAPE, eChallengeType::SEQUENCE, 6},
        {eChallengeType::EXIT_SHAPE_IMAGE, eChallengeType::SEQUENCE, 6},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.configured ? ChallengeTypeName(*test.configured) : "no configuration");
        UseConfiguration(test.configured);
        auto& view = SpawnView<Legacy::Views::SequenceAgeGateView>("SequenceAgeGateView", "m_InputLength='6'");
        RunFrames(2);
        AgeGate& gate = *view.Controller();
        EXPECT_EQ(gate.ChallengeType(), test.asked);
        if (test.digits > 0) {
            auto& sequence = dynamic_cast<SequenceChallenge&>(*gate.Challenge());
            EXPECT_EQ(sequence.Answer().size(), test.digits) << "the question is drawn again after its length is set";
            const std::string prompt = gate.Labels()->ChallengePrompt();
            // Six digits give five commas.
            EXPECT_EQ(std::count(prompt.begin(), prompt.end(), ','), static_cast<long>(test.digits) - 1) << prompt;
            EXPECT_EQ(gate.GetMaxRetryCount(), 1);
        }
        // Removes this round's gate and lets a frame pass, so that the next round starts without
        // it.
        Destroy(&view.Owner());
        RunFrames(1);
    }
}

TEST_F(LegacyAgeGateTest, KeysSendTheirIdsAndTheResultReachesItsHookOnce) {
    UseConfiguration(std::nullopt);
    auto& view = SpawnView<Legacy::Views::SequenceAgeGateView>("SequenceAgeGateView", "m_InputLength='4'");
    RunFrames(2);
    AgeGate& gate = *view.Controller();
    auto* keypad = dynamic_cast<Legacy::UI::LegacyAgeGateKeypad*>(gate.Keypad());
    ASSERT_NE(keypad, nullptr);
    std::vector<std::string> sent;
    // Value and shown text are joined with a bar, so one comparison covers both; an old key has no
    // text of its own and sends just its id.
    keypad->ButtonReleased.Add(Callback<const std::string&, const std::string&>::Unowned(
        [&sent](const std::string& value, const std::string& shown) { sent.push_back(value + "|" + shown); }));
    keypad->PressButton(7);
    // There are ten keys, 0 to 9, so 10 names none and must send nothing.
    keypad->PressButton(10);
    EXPECT_EQ(sent, std::vector<std::string>{"7|"});
    EXPECT_EQ(gate.GetUserInput(), "7");
    EXPECT_EQ(gate.Labels()->UserInput(), "7");

    std::vector<eResult> results;
    gate.ResultReceived.Add(Callback<eResult>::Unowned([&results](eResult result) { results.push_back(result); }));
    // The 7 from above is still in the entry and would otherwise count as the first of the four
    // digits.
    gate.ClearUserInput();
    for (const char digit : dynamic_cast<SequenceChallenge&>(*gate.Challenge()).Answer()) {
        // Turns a digit character into its button id, so '7' becomes 7.
        keypad->PressButton(digit - '0');
    }
    RunSeconds(1.2f);
    // The wait is long enough for a second call to show, and there must be none.
    EXPECT_EQ(results, std::vector{eResult::SUCCESS});
}

TEST_F(LegacyAgeGateTest, LegacyLabelsHideWhatIsEmptyAndHaveNoNoteText) {
    UseConfiguration(std::nullopt);
    auto& view = SpawnView<Legacy::Views::BirthYearAgeGateView>("BirthYearAgeGateView");
    RunFrames(2);
    UI::IAgeGateLabels& labels = *view.Controller()->Labels();
    labels.SetBottomTitle("AGEGATE_LEAVING_APP");
    // These screens have no text for the bottom title, so setting one has no effect and it reads
    // back empty.
    EXPECT_EQ(labels.BottomTitle(), "");
    auto* input = view.Owner().FindChild("Input")->GetComponent<TextRenderer>();
    labels.SetUserInput("");
    // An empty text switches its renderer off, and the next text has to switch it on again.
    EXPECT_FALSE(input->IsEnabled());
    labels.SetUserInput("19");
    EXPECT_TRUE(input->IsEnabled());
    EXPECT_EQ(input->Text(), "19");
    EXPECT_EQ(view.Controller()->ChallengeType(), eChallengeType::BIRTH_YEAR);
}

using AgeGateNavigationTest = EngineTest;

TEST_F(AgeGateNavigationTest, TheCloseButtonLeadsDownIntoEachShownGroupAndItsTopRowLeadsBackUp) {
    auto& layout = Spawn<AgeGateNavigationLayout>(R"(<object name="Panel">
        <AgeGateNavigationLayout m_NavigationGroups="Keys, Shapes" m_CloseButton="Close"/>
        <object name="Close" position="300,220,0"><RectTransform size="100,100"/><OUIButton/></object>
        <object name="Keys"><NavigationGroup/>
          <object name="Low" position="-100,-100,0"><RectTransform size="80,80"/><OUIButton/></object>
          <object name="High" position="-100,40,0"><RectTransform size="80,80"/><OUIButton/></object>
          <object name="Right" position="250,-100,0"><RectTransform size="80,80"/><OUIButton/></object>
        </object>
        <object name="Shapes" active="false"><NavigationGroup/>
          <object name="Shape" position="0,-100,0"><RectTransform size="80,80"/><OUIButton/></object>
        </object>
      </object>)");
    // The links depend on positions and on which groups are shown, so they are worked out by this
    // call once everything is in place.
    layout.UpdateNavigationLinks();
    const auto selectable = [&layout](std::string_view path) {
        return layout.Owner().FindChild(path)->GetComponent<Selectable>();
    };
    Selectable* close = selectable("Close");
    EXPECT_EQ(close->GetNavigation().mode, Navigation::eMode::Explicit);
    // From Close at 300, 220 the key Right is 50 across and 320 down, about 324 away. High is 400
    // across and 180 down, about 439, so it loses although it is higher up.
    EXPECT_EQ(close->GetNavigation().selectOnDown.Get(), selectable("Keys/Right")) << "the nearest";
    EXPECT_EQ(selectable("Keys/High")->GetNavigation().selectOnUp.Get(), close);
    // High and Right have no control above them in their group, so up leads to Close. Low has High
    // right above it and keeps that link.
    EXPECT_EQ(selectable("Keys/Right")->GetNavigation().selectOnUp.Get(), close);
    EXPECT_EQ(selectable("Keys/Low")->GetNavigation().selectOnUp.Get(), selectable("Keys/High"))
        << "a control with a way up keeps it";
    EXPECT_EQ(selectable("Shapes/Shape")->GetNavigation().selectOnUp.Get(), nullptr) << "a hidden group is left alone";
}

} // namespace
