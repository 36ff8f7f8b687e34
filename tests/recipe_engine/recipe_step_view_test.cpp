/*
 * Plays short recipes through the flow, view and minigame managers and checks how a step begins,
 * pays off, pauses and is left. The fixture registers a test kind of step, supplies flow, scene
 * and prefab as XML and launches at HOME; Start then writes a recipe and starts the minigame,
 * which leads to the first step's view. Tests act on that view through buttons, flow actions or
 * the members it exposes, let the flow settle and read the managers' state. A step change brings
 * another view, so the current one has to be fetched again after it.
 */
#include "audio/audio_manager.h"
#include "audio/narrators/baking_vo_controller.h"
#include "engine/physics/colliders_3d.h"
#include "engine/render/texture.h"
#include "engine/scene/type_registry.h"
#include "flow/minigames/game_tables.h"
#include "flow/minigames/minigame_manager.h"
#include "flow/navigation/flow_manager.h"
#include "flow/presentation/effects/confetti_maker.h"
#include "goals/special_orders/special_order_manager.h"
#include "input_ui/scene_ui/ui_button.h"
#include "recipe_engine/items/step_item_positionner.h"
#include "recipe_engine/pause/baking_pause_panel_controller.h"
#include "recipe_engine/photos/baking_photo_manager.h"
#include "recipe_engine/photos/recipe_gallery_saver.h"
#include "recipe_engine/recipes/recipe_manager.h"
#include "recipe_engine/recipes/recipe_step_view.h"
#include "recipe_engine/scene_helpers/baking_common_functions.h"
#include "support/engine_test.h"
#include "support/flow_steps.h"
#include "telemetry/orvik_telemetry.h"
#include "telemetry/telemetry_context.h"

// Adds nothing to RecipeStep; it gives the Knead elements of the test recipes a type to pair with
// the test view.
class KneadRecipeStep : public RecipeStep {};

/// A kind that puts the step's bowl on the counter, and lets the test reach what kinds reach.
class KneadRecipeStepView : public RecipeStepView {
public:
    using RecipeStepView::AddItem;
    using RecipeStepView::LogTelemetryEvents;
    using RecipeStepView::m_ItemsForTelemetry;
    using RecipeStepView::OnStepFinish;
    using RecipeStepView::ShowNextButton;

protected:
    // The base load runs first, then the bowl named by the step is looked up in the recipe. If
    // there is none the step simply goes without. The y of -60 is what the tests read back to see
    // that the bowl is in place.
    void LoadStep() override {
        RecipeStepView::LoadStep();
        if (RecipeItem* bowl = RecipeManager::Instance().GetRecipeItem(GetStep()->RecipeStepBowl())) {
            RegisterRecipeItem(*bowl, {0, -60, 0}, {1, 1, 1}, true);
        }
    }
};

namespace {

// Successive steps share the one KNEAD view, so its action has reload set: moving on goes from
// KNEAD to KNEAD. GO_TO_ELSEWHERE opens the same view as GO_TO_WORLD_MAP under another key, which
// lets a test leave a step by a different action.
constexpr const char* FLOW = R"(<flow>
  <action key="CLOSE"/>
  <action key="GO_TO_KNEAD_RECIPE_STEP" view="KNEAD" reload="true"/>
  <action key="GO_TO_WORLD_MAP" view="HOME"/>
  <action key="GO_TO_ELSEWHERE" view="HOME"/>
  <action key="GO_TO_PAUSE_POPUP" view="PAUSE_POPUP" popup="true" overlay="false"/>
  <view key="HOME" name="Home"/>
  <view key="KNEAD" name="KneadRecipeStep"/>
  <view key="PAUSE_POPUP" name="PausePopup"/>
</flow>)";

// Takes the RecipeStepScene template and puts the test view in place of its RecipeStepView; the
// rest of the scene is what the template gives.
constexpr const char* SCENE = R"(<scene>
  <object template="Prefabs/GameScene/RecipeStepScene" name="KneadRecipeStep">
    <KneadRecipeStepView replaces="RecipeStepView"/>
  </object>
</scene>)";

constexpr const char* LINE = R"(<VoiceOver path="TDWLG_MainMenu_AppTitle"/>)";

class RecipeStepViewTest : public EngineTest {
protected:
    // The types and XML have to be in place before Launch, which reads the flow and opens HOME.
    RecipeStepViewTest() {
        TypeRegistry::Current().Add<KneadRecipeStep, KneadRecipeStepView>();
        Provide("XML/TestFlow.xml", FLOW);
        Provide("Prefabs/GameScene/Bowl/Plain.xml",
                "<object name='Plain'><RecipeItem/><MeshRenderer quad='200,100' gradient='#22aeb0 #22aeb0'/></object>");
        Provide("Scenes/Home.xml", "<scene><object name='Home'><View/></object></scene>");
        Provide("Scenes/KneadRecipeStep.xml", SCENE);
        FlowManager::Instance().Launch("XML/TestFlow", "HOME");
        Settle();
    }

    void Settle() { FlowSteps::Settle(*this); }

    /// The recipe of those steps, each with the bowl.
    void Start(const std::vector<std::string>& steps) {
        // The bowl is declared once for the whole recipe and the steps refer to it by name, which
        // is how one bowl can last from step to step. The file has to be provided before
        // StartMinigame, which begins the recipe under the CAKE id.
        std::string xml =
            "<recipe><Components><Component name='Bowl' prefabName='Plain' type='BOWL'/></Components><steps>";
        for (const std::string& step : steps) {
            xml += step;
        }
        Provide("XML/Recipes/Cake.xml", xml + "</steps></recipe>");
        MinigameManager::Instance().SetMiniGameDatas(GameEnums::MinigameData());
        MinigameManager::Instance().StartMinigame(WorldMap::eMiniGameId::CAKE);
        Settle();
    }

    // Gives null when the current view is of another kind, such as HOME or the pause popup.
    static KneadRecipeStepView* View() {
        return dynamic_cast<KneadRecipeStepView*>(FlowManager::Instance().CurrentView());
    }

    // Fires the button directly, without a touch, and so needs a Knead step to be the current
    // view.
    static void FireNext() {
        UIButton* next = View()->Owner().FindChild("NextButton")->GetComponent<UIButton>();
        next->OnButtonFire();
    }

    // Both arguments go into the XML unescaped, so they must be well formed. Attributes take
    // single quotes, as in showCheckmarkOnSuccess='true'; an empty string gives a plain step with
    // the bowl and no voice-overs.
    static std::string Step(std::string attributes, std::string voiceOvers = {}) {
        return "<Knead " + attributes + "><components><component name='Bowl'/></components><VoiceOvers>" + voiceOvers +
               "</VoiceOvers></Knead>";
    }
};

TEST_F(RecipeStepViewTest, TheNextButtonLeadsThroughTheCheckmarkToTheNextStepAndTheLastEndsTheRecipe) {
    Start({Step("showCheckmarkOnSuccess='true'"), Step("")});
    KneadRecipeStepView* first = View();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->StepState(), RecipeStepView::eStepState::PLAYING);
    // Held as a Ref because the test later asks whether the bowl still exists: it reads true after
    // the step change and false once the recipe is unloaded.
    const Ref<RecipeItem> bowl = RecipeManager::Instance().GetRecipeItem("Bowl");
    EXPECT_EQ(bowl->Owner().GetTransform().Position().y, -60.0f);

    first->ShowNextButton();
    FireNext();
    EXPECT_EQ(first->StepState(), RecipeStepView::eStepState::GOING_TO_NEXT);
    // Two frames reach the middle of the payoff, while the checkmark is up; the Settle after it
    // runs on to the next step.
    RunFrames(2);
    EXPECT_NE(BakingCommonFunctions::Instance().CurrentCheckmark(), nullptr);
    Settle();
    KneadRecipeStepView* second = View();
    ASSERT_NE(second, first);
    // The next step uses the bowl: it stayed on the counter.
    EXPECT_TRUE(bowl);
    EXPECT_EQ(bowl->Owner().GetTransform().Position().y, -60.0f);

    FireNext();
    // No step follows this one, so the same button gives EXITING where the first step gave
    // GOING_TO_NEXT.
    EXPECT_EQ(second->StepState(), RecipeStepView::eStepState::EXITING);
    Settle();
    EXPECT_TRUE(MinigameManager::Instance().LastMiniGameSucceded());
    EXPECT_EQ(RecipeManager::Instance().GetRecipe(), nullptr);
    EXPECT_FALSE(bowl);
}

TEST_F(RecipeStepViewTest, APromptWaitsItsFirstTimeThenItsPromptTimeAfterEachTimeItIsSpoken) {
    Start({Step("", std::string("<PromptVoiceOver key='IDLE' promptTime='8' firstPromptTime='3'>") + LINE +
                        "</PromptVoiceOver>")});
    RecipeStep& step = *View()->GetStep();
    EXPECT_NEAR(View()->TimeRemainingToPlayVOPrompt(), 3.0f, 0.1f);
    // At 2.5 seconds the first wait of 3 is not over and the index stays 0; one more second makes
    // 3.5, and the prompt has been spoken once.
    RunSeconds(2.5f);
    EXPECT_EQ(step.PromptVOs().at("IDLE")[0].m_CurrentTimeIndex, 0);
    RunSeconds(1.0f);
    EXPECT_EQ(step.PromptVOs().at("IDLE")[0].m_CurrentTimeIndex, 1);
    // The prompt began about half a second ago, so a wait counted from its start would read about
    // 7.5. Reading 8 shows that the wait is not yet running down.
    EXPECT_NEAR(View()->TimeRemainingToPlayVOPrompt(), 8.0f, 0.1f);
}

TEST_F(RecipeStepViewTest, AnOutroThatTheNarratorDropsStillMovesOnAndConfettiEndsThePayoffOnce) {
    // The line rests for a minute after it is first heard, so the outro's copy of it is dropped.
    const std::string restingLine = R"(<VoiceOver path="TDWLG_MainMenu_AppTitle" doNotPlayTime="60" force="true"/>)";
    Start({Step("playConfettiOnSuccess='true' showCheckmarkOnSuccess='true'", "<IntroVoiceOver>" + restingLine +
                                                                                  "</IntroVoiceOver><OutroVoiceOver>" +
                                                                                  restingLine + "</OutroVoiceOver>"),
           Step("")});
    KneadRecipeStepView* first = View();
    // Once the narrator is free again the intro is over, so only the line's resting time can keep
    // the outro from being heard.
    ASSERT_TRUE(RunUntil([] { return BakingVOController::Instance().CanPlayVO(); }));
    FireNext();
    // The limit of 12 seconds is well inside the 60 the line rests, so the step cannot have moved
    // on by waiting until the line may play again.
    ASSERT_TRUE(RunUntil([&] { return View() != first; }, 12.0f));
    Settle();
    // Confetti and checkmark are both on. A payoff that ended twice would have carried the flow
    // past this second step.
    EXPECT_EQ(View()->StepState(), RecipeStepView::eStepState::PLAYING);
}

TEST_F(RecipeStepViewTest, QuittingFromThePauseStopsTheRecipeAsFailedAndUnloadsIt) {
    Start({Step(""), Step("")});
    const Ref<RecipeItem> bowl = RecipeManager::Instance().GetRecipeItem("Bowl");
    FlowManager::Instance().TriggerAction("GO_TO_PAUSE_POPUP");
    Settle();
    EXPECT_EQ(FlowManager::Instance().CurrentView()->Key(), "PAUSE_POPUP");
    UIButton* home =
        FlowManager::Instance().CurrentView()->Owner().FindDescendant("HomeButton")->GetComponent<UIButton>();
    home->OnButtonFire();
    RunSeconds(1.0f);
    Settle();
    // Quitting unloads the recipe and the bowl just as finishing does, but is reported as a
    // failure.
    EXPECT_FALSE(MinigameManager::Instance().LastMiniGameSucceded());
    EXPECT_EQ(RecipeManager::Instance().GetRecipe(), nullptr);
    EXPECT_FALSE(bowl);
}

TEST_F(RecipeStepViewTest, ResumingFromThePauseTakesThePopupOffAndGoesOnWithTheStep) {
    Start({Step("")});
    KneadRecipeStepView* view = View();
    FlowManager::Instance().TriggerAction("GO_TO_PAUSE_POPUP");
    Settle();
    UIButton* resume =
        FlowManager::Instance().CurrentView()->Owner().FindDescendant("ResumeButton")->GetComponent<UIButton>();
    resume->OnButtonFire();
    RunSeconds(1.0f);
    Settle();
    // The same pointer as before the pause: resuming returns to the view under the popup and does
    // not load the step again.
    EXPECT_EQ(FlowManager::Instance().CurrentView(), view);
    EXPECT_EQ(view->State(), View::eStateId::OPENED);
    EXPECT_EQ(view->StepState(), RecipeStepView::eStepState::PLAYING);
}

TEST_F(RecipeStepViewTest, AnotherActionClosingAPlayingStepEndsTheRecipeInsteadOfHoldingTheFlow) {
    Start({Step(""), Step("")});
    // The view is closed from outside while its step is still PLAYING. Arriving at HOME shows that
    // the step let the flow go on, and the null recipe that it was ended on the way.
    FlowManager::Instance().TriggerAction("GO_TO_ELSEWHERE");
    Settle();
    EXPECT_EQ(FlowManager::Instance().CurrentView()->Key(), "HOME");
    EXPECT_EQ(RecipeManager::Instance().GetRecipe(), nullptr);
}

TEST_F(RecipeStepViewTest, RunningOffTheRecipeWithNoQualifyingStepStillUnloadsIt) {
    // Going back from the first step finishes the recipe without this view exiting.
    Start({Step(""), Step("")});
    // The direction reaches the view as a focus parameter. Nothing comes before the first step,
    // and running out of steps this way counts as success, unlike quitting.
    FlowManager::Instance().CurrentView()->GainFocus(MakeTable({{"STEP_NAVIGATION_KEY", "PREVIOUS_STEP"}}));
    Settle();
    EXPECT_TRUE(MinigameManager::Instance().LastMiniGameSucceded());
    EXPECT_EQ(RecipeManager::Instance().GetRecipe(), nullptr);
}

TEST_F(RecipeStepViewTest, EachItemAddedIsSentAndCountedOnceForTelemetry) {
    Start({Step("")});
    KneadRecipeStepView* view = View();
    // The list holds a repeat and an empty name, so of four calls only Egg and Milk stay in the
    // telemetry list.
    for (const char* item : {"Egg", "Egg", "", "Milk"}) {
        view->AddItem(item, 1.0f);
    }
    EXPECT_EQ(view->m_ItemsForTelemetry, (std::vector<std::string>{"Egg", "Milk"}));
    view->RemoveItem("Egg", 1.0f);
    EXPECT_EQ(view->m_ItemsForTelemetry, std::vector<std::string>{"Milk"});
    // The step keeps amounts where telemetry keeps names: two additions of 1 less one removal of 1
    // leave 1, though Egg is already gone from the telemetry list.
    EXPECT_EQ(view->GetStep()->AddedItems().at("Egg"), 1.0f);
}

TEST_F(RecipeStepViewTest, TheRecipePauseButtonTakesTouchesOnlyOnceItHasSlidIn) {
    Start({Step("")});
    BakingPausePanelController& panel = BakingPausePanelController::Instance();
    ASSERT_NE(panel.PausePanelContainer(), nullptr);
    RunSeconds(0.5f);
    auto* collider = panel.PausePanelContainer()->GetComponentInChildren<BoxCollider>(true);
    EXPECT_FALSE(panel.IsHidden());
    EXPECT_TRUE(collider->IsEnabled());
    // A hide that cuts short a slide still standing where it is shown leaves the button off as well.
    panel.Show();
    panel.Hide();
    EXPECT_FALSE(collider->IsEnabled());
    RunSeconds(0.4f);
    EXPECT_TRUE(panel.IsHidden());
    EXPECT_FALSE(collider->IsEnabled());
    panel.Show();
    // Three frames into the slide the button is still moving and must not take touches; 0.4
    // seconds is enough for it to arrive and be switched on.
    RunFrames(3);
    EXPECT_FALSE(collider->IsEnabled());
    RunSeconds(0.4f);
    EXPECT_TRUE(collider->IsEnabled());
}

TEST_F(RecipeStepViewTest, AStepThatMeetsTheFriendsOrderCompletesItWhenItEnds) {
    // The order is for the Cake recipe that Start writes, and its MixIn request matches the
    // specialOrderType of the first step, so that step is the one that can meet it.
    Provide("XML/Recipes/SpecialOrders.xml", R"(<orders><order name="Choco" recipe="Cake" friend="Pim">
      <request type="MixIn" value="Chips" iconPath="MixIns"/></order></orders>)");
    Start({Step("specialOrderType='MixIn'"), Step("")});
    KneadRecipeStepView* view = View();
    // Without the card's template the step starts as it would without an order.
    EXPECT_EQ(view->StepState(), RecipeStepView::eStepState::PLAYING);
    EXPECT_EQ(view->GetSpecialOrderRequestValues(), std::vector<std::string>{"Chips"});
    // Refusing another value is checked only in the first-time experience; the requested Chips
    // must be accepted either way.
    if (RecipeManager::Instance().GetRecipe()->IsFirstTimeUserExperience()) {
        EXPECT_FALSE(view->SatisfiesFirstTimeUserExperienceSpecialOrderRequest("Nuts"));
    }
    EXPECT_TRUE(view->SatisfiesFirstTimeUserExperienceSpecialOrderRequest("Chips"));

    view->AddItem("Chips", 1.0f);
    view->OnStepFinish();
    // The lookup still returns this order although IsCompleted() is already true for it, so a
    // result here does not mean that the order is open.
    SpecialOrder* order = SpecialOrderManager::Instance().FindFirstIncompleteSpecialOrder();
    ASSERT_NE(order, nullptr);
    EXPECT_TRUE(order->IsCompleted());
    EXPECT_TRUE(RecipeManager::Instance().CompletedSpecialOrder());
    Settle();
}

TEST_F(RecipeStepViewTest, AStepThatTakesTheRecipePhotoMakesTheCardBeforeItMovesOn) {
    Start({Step("takeRecipePhoto='true'"), Step("")});
    KneadRecipeStepView* first = View();
    first->OnStepFinish();
    // View() is null while no Knead step is current, and null also differs from first, so without
    // the null check the wait could end between the two steps.
    ASSERT_TRUE(RunUntil([&] { return View() != nullptr && View() != first; }));
    const std::shared_ptr<Texture>& photo = BakingPhotoManager::Instance().RecipePhoto();
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->Width(), 1024);
    EXPECT_EQ(photo->Height(), 768);
    // The card was made during the first step's payoff, takes its key from the recipe and, with no
    // order provided, is not a special order.
    ASSERT_TRUE(RecipeGallerySaver::Instance().GetCompletedRecipeData().has_value());
    EXPECT_EQ(RecipeGallerySaver::Instance().GetCompletedRecipeData()->Key(), "Cake");
    EXPECT_FALSE(RecipeGallerySaver::Instance().GetCompletedRecipeData()->IsSpecialOrder());
}

} // namespace
