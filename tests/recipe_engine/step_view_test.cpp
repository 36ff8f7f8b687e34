/*
 * Plays activities made of Twirl steps and checks how a step ends: by its next button, after outro
 * lines, through a question asked beforehand, or by going home from the pause. The fixture
 * provides the flow and scenes, and Start writes a DressUp flow whose Doll is a persistent object
 * shared by the steps. Tests press buttons on the current view, let time run, and then read the
 * step index, the events heard by the scene's listener and whether the Doll still exists. Since a
 * step's scene is reloaded for the next step, the view and listener have to be fetched again after
 * each move.
 */
#include "engine/base/strings.h"
#include "engine/render/camera.h"
#include "engine/scene/type_registry.h"
#include "flow/minigames/game_tables.h"
#include "flow/minigames/minigame_manager.h"
#include "flow/navigation/flow_manager.h"
#include "flow/presentation/cameras/camera_manager.h"
#include "goals/achievements/achievement.h"
#include "input_ui/scene_ui/ui_button.h"
#include "recipe_engine/pause/pause_panel_controller.h"
#include "recipe_engine/step_flows/game_flow.h"
#include "recipe_engine/step_flows/multiple_choice_popup.h"
#include "recipe_engine/step_flows/step.h"
#include "recipe_engine/step_flows/step_listener.h"
#include "recipe_engine/step_flows/step_manager.h"
#include "recipe_engine/step_flows/step_view.h"
#include "support/engine_test.h"
#include "support/flow_steps.h"

class TwirlStep : public Step {};

class TwirlStepView : public StepView {};

/// Counts the step events of the scene it stands in.
class TwirlListener : public StepListener {
public:
    // Keeps the event's name, copied out of the string view, and drops the view, step and value
    // that come with it.
    void OnStepEvent(View&, Step&, std::string_view eventName, const Boxed&) override {
        Events.emplace_back(eventName);
    }

    // In order of arrival. A reloaded step scene brings a new listener, so the list covers one
    // step and not the whole activity.
    std::vector<std::string> Events;
};

namespace {

// Every Twirl step opens the same TWIRL view, so the action asks for a reload to give each step a
// view of its own. Both popups open over the step, as the question and pause tests need.
constexpr const char* FLOW = R"(<flow>
  <action key="CLOSE"/>
  <action key="GO_TO_TWIRL_STEP" view="TWIRL" reload="true"/>
  <action key="GO_TO_WORLD_MAP" view="HOME"/>
  <action key="GO_TO_PAUSE_POPUP" view="PAUSE_POPUP" popup="true" overlay="false"/>
  <action key="GO_TO_MULTIPLE_CHOICE_POPUP" view="MULTIPLE_CHOICE_POPUP" popup="true" overlay="false"/>
  <view key="HOME" name="Home"/>
  <view key="TWIRL" name="TwirlStep"/>
  <view key="PAUSE_POPUP" name="PausePopup"/>
  <view key="MULTIPLE_CHOICE_POPUP" name="MultipleChoicePopup"/>
</flow>)";

constexpr const char* SCENE = R"(<scene>
  <object template="Prefabs/GameScene/ActivityStepScene" name="TwirlStep">
    <TwirlStepView replaces="StepView" m_StepListener="Listener"/>
    <object name="Listener"><TwirlListener/></object>
  </object>
</scene>)";

// The raw string needs its own delimiter, because the text holds a closing bracket followed by a
// quote, which would end a plain raw string early.
constexpr const char* CHOICE = R"xml(<object name="$(Name)" layer="GUI" let.Name="Yes">
  <BoxCollider size="200,200,1"/>
  <MultipleChoiceUIButton m_Id="$(Name)"/>
</object>)xml";

class StepViewTest : public EngineTest {
protected:
    StepViewTest() {
        TypeRegistry::Current().Add<TwirlStep, TwirlStepView, TwirlListener>();
        Provide("XML/TestFlow.xml", FLOW);
        Provide("Prefabs/GameScene/StepItem/Doll.xml", "<object name='Doll'><StepItem m_ItemID='Doll'/></object>");
        Provide("Prefabs/GameScene/MultipleChoices/Yes.xml", CHOICE);
        // The quotes are part of the searched text, so just the default of let.Name changes; the
        // object's name and m_Id take their value from it.
        Provide("Prefabs/GameScene/MultipleChoices/No.xml", Strings::Replace(CHOICE, "\"Yes\"", "\"No\""));
        Provide("Scenes/Home.xml", "<scene><object name='Home'><View/></object></scene>");
        Provide("Scenes/TwirlStep.xml", SCENE);
        FlowManager::Instance().Launch("XML/TestFlow", "HOME");
        Settle();
    }

    void Settle() { FlowSteps::Settle(*this); }

    // Each activity started here declares the Doll, but it is the StepObjects of a step that put
    // it to use; see DOLL.
    void Start(const std::string& steps) {
        Provide("XML/InGameFlow/DressUp.xml",
                "<flow><Steps>" + steps +
                    "</Steps><PersistentObjects><PersistentObject name='Doll' prefabPath='Doll'/></PersistentObjects>"
                    "</flow>");
        MinigameManager::Instance().SetMiniGameDatas(GameEnums::MinigameData());
        MinigameManager::Instance().StartMinigame(WorldMap::eMiniGameId::DRESS_UP);
        Settle();
    }

    // Null while a popup or HOME is current. Inside the fixture this function hides the class of
    // the same name, which is why a test below has to write class View.
    static TwirlStepView* View() { return dynamic_cast<TwirlStepView*>(FlowManager::Instance().CurrentView()); }

    // Needs a Twirl step as the current view; with a popup open View() is null.
    static void FireNext() { View()->Owner().FindChild("NextButton")->GetComponent<UIButton>()->OnButtonFire(); }

    static TwirlListener& Listener() {
        return *View()->Owner().FindDescendant("Listener")->GetComponent<TwirlListener>();
    }
};

// The primaryComponent mark is what makes the Doll the object returned by
// GetMainActivePersistentObject.
constexpr const char* DOLL = "<StepObjects><Object name='Doll' primaryComponent='true'/></StepObjects>";

TEST_F(StepViewTest, AStepWithoutOutroSaysSoAndMovesOnAndTheLastReleasesTheFlowsObjects) {
    Start(std::string("<Twirl optionalStep='true'>") + DOLL + "</Twirl><Twirl>" + DOLL + "</Twirl>");
    TwirlStepView* first = View();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->StepState(), StepView::eStepState::PLAYING);
    const Ref<StepItem> doll = StepManager::Instance().GetMainActivePersistentObject();
    ASSERT_TRUE(doll);
    // The first step is optional, so it can be left from the start and its next button is already
    // shown.
    EXPECT_TRUE(first->Owner().FindChild("NextButton")->IsActiveSelf());

    const TwirlListener& listener = Listener();
    FireNext();
    // END_STEP is heard at once, before a frame has run. The listener has to be read here, as the
    // next step's scene replaces it.
    EXPECT_EQ(listener.Events, std::vector<std::string>{"END_STEP"});
    RunSeconds(0.5f);
    Settle();
    ASSERT_NE(View(), first);
    // The flow still runs and its second step lists the Doll too, so the object outlives the scene
    // of the first step.
    EXPECT_TRUE(doll);

    TwirlStepView* last = View();
    FireNext();
    // Read before time runs on, while the last view still exists.
    EXPECT_EQ(last->StepState(), StepView::eStepState::EXITING);
    RunSeconds(0.5f);
    Settle();
    EXPECT_TRUE(MinigameManager::Instance().LastMiniGameSucceded());
    EXPECT_FALSE(doll);
    EXPECT_TRUE(PausePanelController::IsInstanceNull());
}

TEST_F(StepViewTest, TwoOutroLinesMoveOnOnce) {
    const std::string outro = "<outrovoiceover><voiceover path='TDWLG_MainMenu_AppTitle'/></outrovoiceover>";
    // There are three steps so that a second move would show as index 2; with two steps it would
    // end the activity instead.
    Start("<Twirl><voiceovers>" + outro + outro + "</voiceovers></Twirl><Twirl/><Twirl/>");
    TwirlStepView* first = View();
    // Held as a Ref because the listener's scene may be gone by the time it is asked.
    const Ref<TwirlListener> listener = Listener();
    FireNext();
    // Waits for both outro lines. View() is null between two scenes, and that must not pass for
    // the next step.
    ASSERT_TRUE(RunUntil([&] { return View() != nullptr && View() != first; }, 15.0f));
    // Gives the end of the second line time to cause another move, if it were going to.
    RunSeconds(4.0f);
    EXPECT_EQ(StepManager::Instance().CurrentStepIndex(), 1);
    // With an outro the step has said what it had to.
    EXPECT_TRUE(!listener || listener->Events.empty());
}

TEST_F(StepViewTest, AQuestionOpensBeforeTheStepAndSkippingItFinishesTheStep) {
    Start("<Twirl><MultipleChoicePopup><MultipleChoice name='Yes' action='SkipStep'/>"
          "<MultipleChoice name='No' action='Nothing'/></MultipleChoicePopup></Twirl><Twirl/>");
    class View* popup = FlowManager::Instance().CurrentView();
    ASSERT_EQ(popup->Key(), "MULTIPLE_CHOICE_POPUP");
    const auto& buttons = dynamic_cast<MultipleChoicePopup&>(*popup).Buttons();
    ASSERT_EQ(buttons.size(), 2U);
    const Camera& gui = *CameraManager::Instance().GUICamera();
    const float width = 2.0f * gui.OrthographicSize() * gui.Aspect();
    // Two buttons divide the width into three parts, measured from the centre: with a width of 12
    // they stand at 4 - 6 = -2 and 8 - 6 = 2. The width is twice the orthographic size times the
    // aspect, as that size is half the height.
    EXPECT_NEAR(buttons[0]->GetTransform().LocalPosition().x, width / 3.0f - width / 2.0f, 0.01f);
    EXPECT_NEAR(buttons[1]->GetTransform().LocalPosition().x, 2.0f * width / 3.0f - width / 2.0f, 0.01f);

    // The first button carries SkipStep, so the flow goes from index 0 to 1 without the Twirl
    // being played.
    buttons[0]->OnButtonFire();
    RunSeconds(0.5f);
    Settle();
    EXPECT_EQ(StepManager::Instance().CurrentStepIndex(), 1);
}

TEST_F(StepViewTest, APopupWithOneChoiceLeavesByTheFlow) {
    Start("<Twirl><MultipleChoicePopup><MultipleChoice name='Yes'/></MultipleChoicePopup></Twirl>");
    EXPECT_TRUE(TakeError("requires at least 2 choices"));
    // The popup reports the error and goes away by itself, which leaves the step open beneath it.
    Settle();
    ASSERT_NE(View(), nullptr);
    EXPECT_EQ(View()->State(), StepView::eStateId::OPENED);
}

TEST_F(StepViewTest, GoingHomeFromThePauseEndsTheActivityAsFailed) {
    // A second step is still to come, so the activity is broken off here and not finished.
    Start(std::string("<Twirl>") + DOLL + "</Twirl><Twirl/>");
    const Ref<StepItem> doll = StepManager::Instance().GetMainActivePersistentObject();
    FlowManager::Instance().TriggerAction("GO_TO_PAUSE_POPUP");
    Settle();
    FlowManager::Instance()
        .CurrentView()
        ->Owner()
        .FindDescendant("HomeButton")
        ->GetComponent<UIButton>()
        ->OnButtonFire();
    RunSeconds(1.0f);
    Settle();
    EXPECT_FALSE(MinigameManager::Instance().LastMiniGameSucceded());
    // Breaking off releases the flow's objects just as finishing does.
    EXPECT_FALSE(doll);
}

TEST_F(StepViewTest, AnItemAddedInAStepTicksTheCharactersAchievementUntilItIsTakenOutAgain) {
    Provide("XML/Achievements.xml", R"(<Achievements><AchievementCategory name="Pim">
      <Achievement name="Crowned"><Requirement type="Hat" value="Crown"/></Achievement>
    </AchievementCategory></Achievements>)");
    Provide("XML/InGameFlow/DressUp.xml", "<flow><Steps><Twirl achievementRequirementType='Hat'/></Steps></flow>");
    // Loads the flow through the step manager instead of a minigame, so that the character type
    // can be passed along. PIM finds the achievement category written Pim, so case makes no
    // difference.
    StepManager::Instance().LoadGameFlow("DressUp", MakeTable({{"CharacterType", "PIM"}}));
    Settle();
    Step& step = *View()->GetStep();
    Achievement* achievement = StepManager::Instance().GetGameFlow()->CurrentAchievement();
    ASSERT_NE(achievement, nullptr);
    EXPECT_TRUE(StepManager::Instance().GetGameFlow()->IsStepContainingRequirement(step));

    // The item is counted: two additions and one removal leave one Crown, which still meets the
    // requirement, and the second removal leaves none.
    step.AddItem("Crown", 1.0f);
    step.AddItem("Crown", 1.0f);
    EXPECT_TRUE(achievement->AreAllRequirementsMet());
    step.RemoveItem("Crown", 1.0f);
    EXPECT_TRUE(achievement->AreAllRequirementsMet());
    step.RemoveItem("Crown", 1.0f);
    EXPECT_FALSE(achievement->AreAllRequirementsMet());
}

} // namespace
