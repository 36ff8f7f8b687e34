/*
 * Plays appliance steps of a recipe, namely baking, freezing, blending and choosing an appliance,
 * through the running flow, and checks what the player would get. A test provides recipe, item and
 * sometimes scene or prefab as text, starts the cake minigame through the fixture, then takes the
 * step's view from the flow manager. It drives the oven, dial or blender by direct notifications
 * or calls, without touches, and lets game time run until a state is reached. Flow, minigame and
 * recipe managers are singletons shared by these tests, so a loop that plays several recipes must
 * end each one and go back to the home view first.
 */
#include "cooking/appliances/blender_base.h"
#include "cooking/appliances/push_button_appliance_tool.h"
#include "core/pause/pause_manager.h"
#include "engine/base/xml_element.h"
#include "engine/physics/colliders_3d.h"
#include "engine/scene/type_registry.h"
#include "flow/feedback/baking_flash.h"
#include "flow/minigames/game_tables.h"
#include "flow/minigames/minigame_manager.h"
#include "flow/navigation/flow_manager.h"
#include "input_ui/scene_ui/ui_button.h"
#include "recipe_engine/recipes/recipe_manager.h"
#include "steps_preparation/appliances/appliance_recipe_steps.h"
#include "steps_preparation/appliances/bake_step_view.h"
#include "steps_preparation/appliances/baking_conventionnal_step_view.h"
#include "steps_preparation/appliances/baking_conventionnal_timer.h"
#include "steps_preparation/appliances/blend_step_view.h"
#include "steps_preparation/appliances/freeze_step_view.h"
#include "steps_preparation/appliances/freezer.h"
#include "steps_preparation/appliances/oven.h"
#include "steps_preparation/appliances/oven_conventionnal.h"
#include "support/engine_test.h"
#include "support/flow_steps.h"

/// An item that counts what the recipe's actions ask of it.
class CountingTin : public RecipeItem {
public:
    // Counting is all this does, so a test can tell how often a Reset action reached the item and
    // whether it ran at the wrong moment.
    void Reset() override { ++m_Resets; }
    int m_Resets = 0;
};

/// Reaches what the appliance selection button would.
class SwitchingBlendStepView : public BlendStepView {
public:
    using BlendStepView::ReplaceAppliance;
    using RecipeStepView::LoadApplianceTool;
};

namespace {

using ApplianceState = PushButtonApplianceTool::eState;
using ButtonState = ButtonComponent::ButtonState;

// A step is reached through the action named GO_TO_ plus its key, which leads to the view whose
// name is also the scene's name. A test that plays another kind of step needs both an action and a
// view added here. HOME serves as the start and as the place where a finished recipe ends up.
constexpr const char* FLOW = R"(<flow>
  <action key="CLOSE"/>
  <action key="GO_TO_BAKE_RECIPE_STEP" view="BAKE_RECIPE_STEP" reload="true"/>
  <action key="GO_TO_FREEZE_RECIPE_STEP" view="FREEZE_RECIPE_STEP" reload="true"/>
  <action key="GO_TO_BLEND_RECIPE_STEP" view="BLEND_RECIPE_STEP" reload="true"/>
  <action key="GO_TO_APPLIANCE_SELECTION_RECIPE_STEP" view="APPLIANCE_SELECTION_RECIPE_STEP" reload="true"/>
  <action key="GO_TO_BAKING_CONVENTIONNAL_RECIPE_STEP" view="BAKING_CONVENTIONNAL_RECIPE_STEP" reload="true"/>
  <action key="GO_TO_WORLD_MAP" view="HOME"/>
  <view key="HOME" name="Home"/>
  <view key="BAKE_RECIPE_STEP" name="BakeRecipeStep"/>
  <view key="FREEZE_RECIPE_STEP" name="FreezeRecipeStep"/>
  <view key="BLEND_RECIPE_STEP" name="BlendRecipeStep"/>
  <view key="APPLIANCE_SELECTION_RECIPE_STEP" name="ApplianceSelectionRecipeStep"/>
  <view key="BAKING_CONVENTIONNAL_RECIPE_STEP" name="BakingConventionnalRecipeStep"/>
</flow>)";

/// The shipped step scenes and appliances, over a test flow whose home is an empty view.
class ApplianceStepsTest : public EngineTest {
protected:
    // The order matters: the two test types must be registered before a scene or prefab names them
    // as elements, and the flow and home scene must be provided before Launch reads them. Settling
    // afterwards leaves each test to start on the home view.
    ApplianceStepsTest() {
        TypeRegistry::Current().Add<CountingTin, SwitchingBlendStepView>();
        Provide("XML/TestFlow.xml", FLOW);
        Provide("Scenes/Home.xml", "<scene><object name='Home'><View/></object></scene>");
        FlowManager::Instance().Launch("XML/TestFlow", "HOME");
        Settle();
    }

    void Settle() { FlowSteps::Settle(*this); }

    /// A cake recipe of those steps, with a plain item that they may name and the blender's jug.
    void Start(const std::string& steps, const std::string& itemXml) {
        // Both files have to be in place before StartMinigame, which loads the cake's recipe. A
        // second call in one test provides the same paths again, so the loops below can play a
        // different recipe each time round.
        Provide("Prefabs/GameScene/Dessert/Tin.xml", itemXml);
        Provide("XML/Recipes/Cake.xml", "<recipe><Components><Component name='Tin' prefabName='Tin' type='DESSERT'/>"
                                        "<Component name='Jug' prefabName='BlenderJug' type='BOWL'/>"
                                        "</Components><steps>" +
                                            steps + "</steps></recipe>");
        MinigameManager::Instance().SetMiniGameDatas(GameEnums::MinigameData());
        MinigameManager::Instance().StartMinigame(WorldMap::eMiniGameId::CAKE);
        Settle();
    }

    // Only the collider of the dragging zone varies: a width of 100 gives the size '100,100,1'.
    // The steps fit the item to the appliance by this size.
    static std::string TinOfWidth(int width) {
        return "<object name='Tin'><RecipeItem/><object name='DraggingZone'><BoxCollider size='" +
               std::to_string(width) + ",100,1'/></object></object>";
    }

    // Gives null while no view is up or when the current one is of another type, so it can be
    // polled in RunUntil during a change of scene. A test that goes on to use the result has to
    // check it first.
    template <class T>
    static T* CurrentView() {
        return dynamic_cast<T*>(FlowManager::Instance().CurrentView());
    }

    // Sends the press and the release straight to the appliance, as its button would, with no
    // finger and no time between them. The appliance must have a child called Button that carries
    // a UIButton, since neither lookup is checked.
    static void Tap(PushButtonApplianceTool& appliance) {
        auto* button = appliance.Owner().FindChild("Button")->GetComponent<UIButton>();
        appliance.OnNotify(*button, ButtonState::ButtonDown);
        appliance.OnNotify(*button, ButtonState::ButtonUp);
    }

    /// Taps all at once until the oven is in the red.
    static void Hammer(PushButtonApplianceTool& oven) {
        // The limit of 20 taps keeps an oven that never reaches the red from looping forever; the
        // assertion below then reports it. No game time passes between the taps, so the oven has
        // no chance to cool.
        for (int tap = 0; tap < 20 && oven.CurrentState() != ApplianceState::FAILING; ++tap) {
            Tap(oven);
        }
        // A fatal assertion in a helper leaves only the helper. The calling test goes on, and
        // would then fail at its own wait for the reset.
        ASSERT_EQ(oven.CurrentState(), ApplianceState::FAILING);
    }

    /// Taps whenever the oven has cooled below its good band, until it has won.
    bool KeepInTheBand(PushButtonApplianceTool& oven) {
        // The condition itself plays the game: at each poll it taps if the oven is still NORMAL
        // and below 0.45, then looks for the win. Testing the state first keeps taps away from an
        // oven that has already finished. The result is false if six seconds go by without a win.
        return RunUntil(
            [&] {
                if (oven.CurrentState() == ApplianceState::NORMAL && oven.CompletionRatio() < 0.45f) {
                    Tap(oven);
                }
                return oven.CurrentState() == ApplianceState::FINISHED;
            },
            6.0f);
    }
};

// A single step without end actions, so winning it once ends the whole recipe.
constexpr const char* BAKE = R"(<Bake><components><component name="Tin" tag="TargetItem"/></components>
  <Appliances applianceType="Oven"><Appliance name="Oven"/></Appliances></Bake>)";

TEST_F(ApplianceStepsTest, ABurntTryFlashesAndStartsAgainAndAWinEndsTheRecipe) {
    Start(BAKE, TinOfWidth(100));
    auto* view = CurrentView<BakeStepView>();
    ASSERT_NE(view, nullptr);
    Oven* oven = view->SelectedOven();
    ASSERT_NE(oven, nullptr);
    ASSERT_NE(view->Dessert(), nullptr);
    // The item from the recipe has been moved under the oven's anchor, rather than being left
    // where the recipe created it.
    EXPECT_EQ(view->Dessert()->Owner().Parent(), &oven->DessertAnchor()->Owner());

    Hammer(*oven);
    // FAILING is a passing state. The oven moves on by itself to WAITING_FOR_RESET, and from there
    // it is the view that resets it.
    ASSERT_TRUE(RunUntil([&] { return oven->CurrentState() == ApplianceState::WAITING_FOR_RESET; }, 3.0f));
    // A second after the failure the flash comes in, and the oven is reset behind it.
    EXPECT_TRUE(RunUntil([&] { return oven->CurrentState() == ApplianceState::NORMAL; }, 3.0f));
    // The reset has to clear the progress as well as the state, or the next try would start from
    // the burnt ratio.
    EXPECT_FLOAT_EQ(oven->CompletionRatio(), 0.0f);

    // The same oven object is played again, which shows that a failure neither ends the step nor
    // replaces the appliance.
    ASSERT_TRUE(KeepInTheBand(*oven));
    EXPECT_TRUE(RunUntil(
        [] {
            // There can be moments without a current view while scenes change, hence the null
            // check before the name is read.
            return FlowManager::Instance().CurrentView() &&
                   FlowManager::Instance().CurrentView()->Owner().Name() == "Home";
        },
        8.0f));
    EXPECT_TRUE(MinigameManager::Instance().LastMiniGameSucceded());
}

TEST_F(ApplianceStepsTest, WithoutAFlashABurntTryIsResetAtOnceAndAWinRunsTheStepsEndActions) {
    // This scene replaces the shipped one for this test: the common step template with a plain
    // BakeStepView and no flash set up, so the view has to do the reset without one.
    Provide("Scenes/BakeRecipeStep.xml", R"(<scene><object template="Prefabs/GameScene/RecipeStepScene"
        name="BakeRecipeStep"><BakeStepView replaces="RecipeStepView"/></object></scene>)");
    const std::string bake = R"(<Bake><components><component name="Tin" tag="TargetItem"/></components>
        <Appliances><Appliance name="Oven"/></Appliances>
        <Actions><Action type="Reset" itemID="Tin" actionTime="End"/></Actions></Bake>)";
    // The step is put in twice so that the first win leads to another bake step instead of ending
    // the recipe. The recipe's items are then still there to be looked at when the end actions
    // have run.
    Start(bake + bake, "<object name='Tin'><CountingTin/></object>");
    Oven* oven = CurrentView<BakeStepView>()->SelectedOven();
    Hammer(*oven);
    EXPECT_TRUE(RunUntil([&] { return oven->CurrentState() == ApplianceState::WAITING_FOR_RESET; }, 3.0f));
    // The reset waits its second, and not while the game is paused.
    PauseManager::Instance().Pause();
    // One and a half seconds is longer than the one-second delay, so a delay that ran on during
    // the pause would already have reset the oven.
    RunSeconds(1.5f);
    EXPECT_EQ(oven->CurrentState(), ApplianceState::WAITING_FOR_RESET);
    PauseManager::Instance().Resume();
    // After the pause the remaining delay is one second at most, so 1.2 seconds is enough and
    // still catches a wait that takes much longer.
    EXPECT_TRUE(RunUntil([&] { return oven->CurrentState() == ApplianceState::NORMAL; }, 1.2f));

    ASSERT_TRUE(KeepInTheBand(*oven));
    auto* tin = dynamic_cast<CountingTin*>(RecipeManager::Instance().GetRecipeItem("Tin"));
    ASSERT_TRUE(RunUntil(
        [&] {
            // The second step has its own oven, so a different address means that step has begun.
            // The old pointer is only compared here and must not be followed, as its oven may be
            // gone with its scene.
            return CurrentView<BakeStepView>() && CurrentView<BakeStepView>()->SelectedOven() &&
                   CurrentView<BakeStepView>()->SelectedOven() != oven;
        },
        8.0f));
    ASSERT_NE(tin, nullptr);
    // Exactly one call: the burnt try must not run the End actions, the win runs them once, and
    // the second step has not ended yet.
    EXPECT_EQ(tin->m_Resets, 1);
}

TEST_F(ApplianceStepsTest, EachFreezerSpeaksItsOwnPromptWhenTheStepHasOne) {
    struct Case {
        std::string freezer;
        std::vector<std::string> prompts;
        std::string expected;
    };
    // A general PROMPT_FREEZER serves both freezers. Where the step has the BASIC and ENHANCED
    // keys, each freezer takes its own, even though OTHER stands first in the list. With neither
    // kind present, the step's own prompt stays, as in the last case.
    const std::vector<Case> cases{
        {"Freezer", {"PROMPT_FREEZER"}, "PROMPT_FREEZER"},
        {"ImprovedFreezer", {"PROMPT_FREEZER"}, "PROMPT_FREEZER"},
        {"Freezer", {"OTHER", "PROMPT_FREEZER_BASIC", "PROMPT_FREEZER_ENHANCED"}, "PROMPT_FREEZER_BASIC"},
        {"ImprovedFreezer", {"OTHER", "PROMPT_FREEZER_BASIC", "PROMPT_FREEZER_ENHANCED"}, "PROMPT_FREEZER_ENHANCED"},
        {"ImprovedFreezer", {"OTHER"}, "OTHER"}};
    for (const Case& test : cases) {
        std::string prompts;
        for (const std::string& key : test.prompts) {
            // The voice-over path is the same for every key, so the key alone shows which prompt
            // was chosen.
            prompts +=
                "<PromptVoiceOver key='" + key + "'><VoiceOver path='TDWLG_Recipe_Freeze_Tap'/></PromptVoiceOver>";
        }
        Start("<Freeze><components><component name='Tin' tag='TargetItem'/></components><Appliances><Appliance name='" +
                  test.freezer + "'/></Appliances><VoiceOvers>" + prompts + "</VoiceOvers></Freeze>",
              TinOfWidth(100));
        auto* view = CurrentView<FreezeStepView>();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->GetStep()->CurrentPromptKey(), test.expected) << test.freezer << " " << prompts;
        ASSERT_NE(view->FreezingItem(), nullptr);
        // A width of 100 fills the freezer's space at its own scale, well within 0.9 of 356.
        EXPECT_EQ(view->FreezingItem()->Owner().Parent(), &view->SelectedFreezer()->DessertAnchor()->Owner());
        // The round is closed before the next Start: minigame and recipe are ended, then the flow
        // goes home and settles. Otherwise the next round could find the previous round's view and
        // freezer still in place.
        MinigameManager::Instance().EndMinigame(nullptr);
        RecipeManager::EndRecipe();
        FlowManager::Instance().TriggerAction("GO_TO_WORLD_MAP");
        Settle();
    }
}

TEST_F(ApplianceStepsTest, AChosenApplianceIsRememberedAndKeptHiddenForTheStepThatUsesIt) {
    // Both rounds choose the oven in one step and use it in the next. They differ only in whether
    // the chosen object itself is kept in between.
    for (const bool isKept : {false, true}) {
        const std::string keep = isKept ? "true" : "false";
        // The two steps are tied together by the applianceType "Heat", under which the choice is
        // stored. An ApplianceSelection with a different type would not decide what the Bake step
        // uses.
        Start(R"(<ApplianceSelection addAsPersistentObject=")" + keep + R"(" hideApplianceAfterSelection="true">
            <Appliances applianceType="Heat"><Appliance name="Oven"/></Appliances></ApplianceSelection>
            <Bake><components><component name="Tin" tag="TargetItem"/></components>
            <Appliances applianceType="Heat"><Appliance name="Oven"/></Appliances></Bake>)",
              TinOfWidth(100));
        // With a single appliance on offer the selection passes without any input, so the test
        // only has to wait for the bake view.
        ASSERT_TRUE(RunUntil([] { return CurrentView<BakeStepView>() != nullptr; }, 5.0f)) << keep;
        RecipeManager& recipes = RecipeManager::Instance();
        // The name of the choice is remembered in both rounds; keeping the object is a separate
        // matter, checked next.
        EXPECT_EQ(recipes.GetRecipe()->SelectedAppliances().at("Heat"), "Oven");
        EXPECT_EQ(recipes.IsPersistentTool("Oven"), isKept);
        Oven* oven = CurrentView<BakeStepView>()->SelectedOven();
        ASSERT_NE(oven, nullptr);
        // When kept, the step's oven must be the very object that the recipe manager holds. When
        // not kept, the step has an oven of its own.
        EXPECT_EQ(oven == recipes.GetTool("Oven"), isKept);
        // Kept hidden between the steps, it is shown again when it is used.
        EXPECT_TRUE(oven->Owner().IsActiveSelf());
        MinigameManager::Instance().EndMinigame(nullptr);
        RecipeManager::EndRecipe();
        FlowManager::Instance().TriggerAction("GO_TO_WORLD_MAP");
        Settle();
    }
}

TEST_F(ApplianceStepsTest, TheDialOvenBakesForTheDialTimeOnceTheDialIsSetAndFinishesWhenCool) {
    // The view needs the two empty objects In and Out as the places for its zoomed-in and
    // zoomed-out states. They are named by the m_ZoomInView and m_ZoomOutView attributes.
    Provide("Scenes/BakingConventionnalRecipeStep.xml", R"(<scene><object template="Prefabs/GameScene/RecipeStepScene"
        name="BakingConventionnalRecipeStep"><BakingConventionnalStepView replaces="RecipeStepView" m_ZoomInView="In"
        m_ZoomOutView="Out"/><object name="In"/><object name="Out"/></object></scene>)");
    Provide("Prefabs/GameScene/ApplianceTool/DialOven.xml", R"(<object name="DialOven">
        <OvenConventionnal m_ItemID="DialOven" m_OvenBakeDurationFactor="2" m_BakeDessertAnchor="Rack"
        m_BakingConventionnalTimerVisual="Timer"/><object name="Rack"/>
        <object name="Timer"><BakingConventionnalTimerVisual m_TimerHandle="Hand"/><object name="Hand"><OrvikSprite/></object>
        </object></object>)");
    // The recipe names only DialOven. The close-up with the dial is a second prefab, found under
    // the oven's name with CloseUp added, so the two names must stay in step.
    Provide("Prefabs/GameScene/ApplianceTool/DialOvenCloseUp.xml", R"(<object name="DialOvenCloseUp">
        <OvenConventionnalCloseUp m_TimerHandle="Dial"/><object name="Dial">
        <BakingConventionnalTimerHandle m_TimerHandleAsset="Hand"/><object name="Hand"><OrvikSprite/></object>
        </object></object>)");
    Start(R"(<BakingConventionnal timer="30"><components><component name="Tin" tag="BakingObject"/></components>
        <Appliances><Appliance name="DialOven"/></Appliances><VoiceOvers><PromptVoiceOver key="DIAL" promptTime="9"
        firstPromptTime="6"><VoiceOver path="TDWLG_Recipe_BakingConventionnal_Dial"/></PromptVoiceOver></VoiceOvers>
        </BakingConventionnal>)",
          TinOfWidth(100));
    auto* view = CurrentView<BakingConventionnalStepView>();
    ASSERT_NE(view, nullptr);
    using Zoom = BakingConventionnalStepView::eZoomView;
    EXPECT_EQ(view->CurrentZoomView(), Zoom::ZOOM_IN);
    ASSERT_NE(view->SelectedOvenCloseUp(), nullptr);
    BakingConventionnalTimerHandle& dial = *view->SelectedOvenCloseUp()->TimerHandle();
    // The recipe's 30 minutes are half of a 60-minute dial, hence half a turn.
    EXPECT_EQ(dial.BakeAngle(), -180.0f);
    // 30 dial minutes at 0.2 s each, twice as long in this oven.
    EXPECT_FLOAT_EQ(view->BakingTimer()->StartTime(), 12.0f);

    EXPECT_GT(view->TimeRemainingToPlayVOPrompt(), 0.0f);
    // Notifying as the dial does stands in for turning it by hand. The view reacts at once,
    // without a frame in between: it zooms out and starts the baking time.
    dial.NotifyObservers(BakingConventionnalTimerHandle::events::TIMER_SET);
    EXPECT_EQ(view->CurrentZoomView(), Zoom::ZOOM_OUT);
    // With the dial set there is nothing left to do: no reminder to turn it comes while the oven bakes.
    EXPECT_EQ(view->TimeRemainingToPlayVOPrompt(), 0.0f);
    RunSeconds(6.0f);
    // Six of the twelve seconds have gone, so the ratio is 0.5. The tolerance of 0.02 allows about
    // a quarter of a second for frame steps.
    EXPECT_NEAR(view->BakingTimer()->Ratio(), 0.5f, 0.02f);
    // A second TIMER_SET during the bake must change nothing. If it started the timer again, the
    // ratio would jump away from one half.
    dial.NotifyObservers(BakingConventionnalTimerHandle::events::TIMER_SET);
    EXPECT_NEAR(view->BakingTimer()->Ratio(), 0.5f, 0.02f);
    // In all 12.5 seconds have now run, just past the 12 of the bake, so the oven is cooling but
    // the step has not ended yet.
    RunSeconds(6.5f);
    EXPECT_TRUE(view->SelectedOven()->IsCoolingDown());
    EXPECT_TRUE(RunUntil(
        [] {
            return FlowManager::Instance().CurrentView() &&
                   FlowManager::Instance().CurrentView()->Owner().Name() == "Home";
        },
        5.0f));
}

TEST_F(ApplianceStepsTest, TheLidAttributeIsTrueUnlessItSaysOtherwise) {
    // A missing attribute counts as true. One that is present counts as true only if it reads
    // "true" in upper or lower case, so 'no' gives false just as 'False' does.
    for (const auto& [element, hasLid] : {std::pair{"<Blend/>", true},
                                          {"<Blend hasLid='False'/>", false},
                                          {"<Blend hasLid='no'/>", false},
                                          {"<Blend hasLid='TRUE'/>", true}}) {
        BlendRecipeStep step;
        step.LoadStep(XmlElement::Parse(element));
        EXPECT_EQ(step.HasLid(), hasLid) << element;
    }
}

TEST_F(ApplianceStepsTest, ASwitchedBlenderGoesOnFromTheTimeBlendedAndAFailureStartsAgainFromNothing) {
    // The scene uses the test's own view class, so that the protected calls behind the selection
    // button can be made directly. The new blender is placed at the object that
    // m_BlenderBaseAnchor names.
    Provide("Scenes/BlendRecipeStep.xml", R"(<scene><object template="Prefabs/GameScene/RecipeStepScene"
        name="BlendRecipeStep"><SwitchingBlendStepView replaces="RecipeStepView" m_BlenderBaseAnchor="Anchor"/>
        <object name="Anchor"/><override path="SceneSetup"><BlendSceneSetup replaces="SceneSetup"/></override>
        </object></scene>)");
    // The prompt keys are the names of the two blenders, which lets the test see the prompt follow
    // the appliance when it is switched.
    Start(R"(<Blend hasLid="false"><components><component name="Jug"/></components>
        <Appliances><Appliance name="ManualBlender"/></Appliances>
        <VoiceOvers><PromptVoiceOver key="ManualBlender"><VoiceOver path="TDWLG_Recipe_Blend_Manual"/></PromptVoiceOver>
        <PromptVoiceOver key="AutomaticBlender"><VoiceOver path="TDWLG_Recipe_Blend_Automatic"/></PromptVoiceOver>
        </VoiceOvers></Blend>)",
          TinOfWidth(100));
    auto* view = CurrentView<SwitchingBlendStepView>();
    ASSERT_NE(view, nullptr);
    BlenderBase* manual = view->CurrentBlenderBase();
    ASSERT_NE(manual, nullptr);
    EXPECT_EQ(view->GetStep()->CurrentPromptKey(), "ManualBlender");
    // The jug reaches the blender's Seat some time after the view is up. The test blends only once
    // the seat holds it, plus two frames for the blender to take notice.
    ASSERT_TRUE(RunUntil([&] { return manual->Owner().FindChild("Seat")->ChildCount() == 1; }, 5.0f));
    RunFrames(2);
    manual->OnBlend();
    RunSeconds(3.0f);
    manual->OnStopBlend();

    // The switch goes the way of the selection button: load the tool by name, then hand it to the
    // view. The view carries the blended time over, so the three seconds on the manual blender are
    // not lost.
    view->ReplaceAppliance(view->LoadApplianceTool("AutomaticBlender"));
    BlenderBase* automatic = view->CurrentBlenderBase();
    EXPECT_EQ(view->GetStep()->CurrentPromptKey(), "AutomaticBlender");
    ASSERT_TRUE(RunUntil([&] { return automatic->Owner().FindChild("Seat")->ChildCount() == 1; }, 5.0f));
    RunFrames(2);
    EXPECT_NEAR(automatic->BlendTimer(), 3.0f, 0.05f);

    automatic->OnBlend();
    // Nothing stops this blend, so it runs from three seconds on past the good range and fails.
    ASSERT_TRUE(RunUntil([&] { return automatic->CurrentState() == BlenderBase::eState::FAILED; }, 6.0f));
    // The time the view keeps for a switch is cleared by the failure too, or the spoilt blend
    // could come back through another appliance.
    EXPECT_EQ(view->KeptBlendTimer(), 0.0f);
    ASSERT_TRUE(RunUntil([&] { return automatic->CurrentState() == BlenderBase::eState::IDLE; }, 4.0f));
    // Time runs on in IDLE to show that the blend does not resume by itself, although OnStopBlend
    // was never called on this blender.
    RunSeconds(1.5f);
    EXPECT_EQ(automatic->BlendTimer(), 0.0f);
}

} // namespace
