/*
 * Takes recipe steps that can be cooked on several appliances from the menu that asks for one to
 * the step that uses it. The fixture registers a step type and its view, provides the flow,
 * prefabs and scenes as XML strings, and launches the flow at HOME. A test then writes a Cake
 * recipe out of Heat elements, starts the minigame and reads whichever view the flow manager
 * holds, the appliance menu or the step's own. State lives in the manager singletons, so order
 * counts: types and documents first, then the launch, then the recipe, then the minigame, with a
 * settle after each move of the flow.
 */
#include "cooking/appliances/appliance_menu.h"
#include "cooking/appliances/appliance_menu_buttons.h"
#include "cooking/appliances/appliance_tool.h"
#include "engine/base/strings.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/type_registry.h"
#include "flow/minigames/game_tables.h"
#include "flow/minigames/minigame_manager.h"
#include "flow/navigation/flow_manager.h"
#include "recipe_engine/recipes/recipe_manager.h"
#include "recipe_engine/recipes/recipe_step_view.h"
#include "support/engine_test.h"
#include "support/flow_steps.h"

// Adds nothing to its base: the tests need a registered step type to go with the Heat elements of
// the recipe, the GO_TO_HEAT_RECIPE_STEP action and the HeatRecipeStep scene.
class HeatRecipeStep : public RecipeStep {};

// The using declarations make two base members public here, so that a test can call them on the
// view directly instead of playing a whole step to reach them.
class HeatRecipeStepView : public RecipeStepView {
public:
    using RecipeStepView::SelectNextApplianceTool;
    using RecipeStepView::ShowNextButton;
};

namespace {

/// The inside of a round button's ring, in the button's units.
constexpr float RING_WINDOW = 98.0f;

// Both steps of a recipe lead to the same HEAT view, so the action asks for a reload; otherwise
// the second step would have no new view of its own. Its loading screen is the time in which the
// menu's buttons are readied.
constexpr const char* FLOW = R"(<flow>
  <action key="CLOSE"/>
  <action key="GO_TO_HEAT_RECIPE_STEP" view="HEAT" reload="true" loading="true"/>
  <action key="GO_TO_WORLD_MAP" view="HOME"/>
  <action key="OPEN_APPLIANCE_MENU" view="APPLIANCE_MENU" popup="true" overlay="false"/>
  <view key="HOME" name="Home"/>
  <view key="HEAT" name="HeatRecipeStep"/>
  <view key="APPLIANCE_MENU" name="ApplianceMenu"/>
</flow>)";

// The replaces attribute puts the test's view where the template has a RecipeStepView. The three
// pictures under SwapButton carry the same names as the appliance tools, and the swap test looks
// them up by those names.
constexpr const char* SCENE = R"(<scene>
  <object template="Prefabs/GameScene/RecipeStepScene" name="HeatRecipeStep">
    <HeatRecipeStepView replaces="RecipeStepView" m_ApplianceToolSelectionButton="SwapButton"/>
    <object name="SwapButton">
      <BoxCollider size="100,100,1"/>
      <ApplianceToolSelectionButton m_ButtonVisuals="Grill, Stove, Fryer"/>
      <object name="Grill"/><object name="Stove"/><object name="Fryer"/>
    </object>
  </object>
</scene>)";

class StepAppliancesTest : public EngineTest {
protected:
    // Launch comes last because the flow it opens refers to the types and documents given above
    // it. Each tool prefab has its file name as m_ItemID, so the name of an Appliance in a recipe,
    // the prefab and the ItemID that the tests compare are one string.
    StepAppliancesTest() {
        TypeRegistry::Current().Add<HeatRecipeStep, HeatRecipeStepView>();
        Provide("XML/TestFlow.xml", FLOW);
        for (const char* name : {"Grill", "Stove", "Fryer"}) {
            Provide(std::string("Prefabs/GameScene/ApplianceTool/") + name + ".xml",
                    std::string("<object name='") + name + "'><ApplianceTool m_ItemID='" + name + "'/></object>");
        }
        Provide("Scenes/Home.xml", "<scene><object name='Home'><View/></object></scene>");
        Provide("Scenes/HeatRecipeStep.xml", SCENE);
        FlowManager::Instance().Launch("XML/TestFlow", "HOME");
        Settle();
    }

    void Settle() { FlowSteps::Settle(*this); }

    // Rewrites the Cake recipe and starts it with fresh minigame data. After the settle the
    // current view is the appliance menu if the child has to choose, or the step's view if a
    // single appliance is offered.
    void Start(const std::string& steps) {
        Provide("XML/Recipes/Cake.xml", "<recipe><steps>" + steps + "</steps></recipe>");
        MinigameManager::Instance().SetMiniGameDatas(GameEnums::MinigameData());
        MinigameManager::Instance().StartMinigame(WorldMap::eMiniGameId::CAKE);
        Settle();
    }

    // Null while another view is current, such as HOME or the appliance menu, so a caller has to
    // check it or know that the step is open.
    static HeatRecipeStepView* StepView() {
        return dynamic_cast<HeatRecipeStepView*>(FlowManager::Instance().CurrentView());
    }

    // Blanks are removed before the split, so the default list gives Grill, Stove and Fryer
    // without leading spaces. Each step is given the appliance type Heater, the key under which
    // the recipe remembers the choice.
    static std::string Heat(const std::string& attributes, const std::string& appliances = "Grill, Stove, Fryer") {
        std::string xml = "<Heat " + attributes + "><Appliances applianceType='Heater'>";
        for (const std::string& name : Strings::Split(Strings::Replace(appliances, " ", ""), ',')) {
            xml += "<Appliance name='" + name + "'/>";
        }
        return xml + "</Appliances></Heat>";
    }
};

TEST_F(StepAppliancesTest, TheChildChoosesInTheMenuAndALaterStepOfThatTypeTakesTheSameOne) {
    // The second step is told not to ask, so it can only start with the appliance chosen in the
    // first one.
    Start(Heat("") + Heat("selectAppliance='false'"));
    class View* menu = FlowManager::Instance().CurrentView();
    ASSERT_EQ(menu->Key(), "APPLIANCE_MENU");
    const std::vector<Ref<ApplianceButton>>& buttons = dynamic_cast<ApplianceMenu&>(*menu).Buttons();
    ASSERT_EQ(buttons.size(), 3U);
    // The menu spaces its windows 260 apart.
    EXPECT_EQ(buttons[0]->GetTransform().LocalPosition().x, -260.0f);
    // Three windows centred on zero stand at -260, 0 and 260.
    EXPECT_EQ(buttons[2]->GetTransform().LocalPosition().x, 260.0f);
    EXPECT_EQ(dynamic_cast<ApplianceButtonEnhanced*>(buttons[0].Get()), nullptr);
    EXPECT_NE(dynamic_cast<ApplianceButtonEnhanced*>(buttons[1].Get()), nullptr);
    // Each icon, fitted to its button, is seen through the same round window inside the button's ring.
    for (const Ref<ApplianceButton>& button : buttons) {
        const Material& icon = *button->Owner().FindChild("Icon")->GetComponent<Renderer>()->SharedMaterial();
        EXPECT_EQ(icon.GetShader()->Name(), "Orvik Studios/World Space Mask");
        EXPECT_TRUE(icon.GetTexture("_MaskTex"));
        // The mask is laid out in world space, so its centre is the button's world position and
        // its size follows the world scale: at a scale of 0.5 the window of 98 would measure 49.
        EXPECT_EQ(Vector2(icon.GetVector("_MaskCenter")), Vector2(button->GetTransform().Position()));
        EXPECT_NEAR(icon.GetVector("_MaskSize").x, RING_WINDOW * button->GetTransform().WorldScale().x, 0.01f);
    }

    // The buttons follow the order of the recipe's list, so index 1 is Stove.
    buttons[1]->OnButtonFire();
    Settle();
    HeatRecipeStepView* view = StepView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->StepState(), RecipeStepView::eStepState::PLAYING);
    EXPECT_EQ(view->CurrentApplianceTool()->ItemID(), "Stove");
    // The choice is filed under the appliance type and not under the step, which is what lets a
    // later Heater step find it.
    EXPECT_EQ(RecipeManager::Instance().GetRecipe()->SelectedAppliances().at("Heater"), "Stove");

    // The step reloads into a new view, which may well be made where the old one was: what tells them apart is that
    // the old one is gone and the recipe is on its next step.
    const Ref<HeatRecipeStepView> first(view);
    view->ShowNextButton();
    view->Owner().FindChild("NextButton")->GetComponent<UIButton>()->OnButtonFire();
    // The reload destroys the first view during these frames, so the raw pointer must not be used
    // after this; StepView() is asked again instead.
    RunSeconds(0.5f);
    Settle();
    EXPECT_FALSE(first);
    EXPECT_EQ(RecipeManager::Instance().GetCurrentRecipeStep()->StepIndex(), 1);
    ASSERT_NE(StepView(), nullptr);
    EXPECT_EQ(StepView()->CurrentApplianceTool()->ItemID(), "Stove");
}

// The menu opens without a loading screen; its buttons, made behind the step's, have had their drawing readied.
TEST_F(StepAppliancesTest, TheMenusButtonsAreReadiedOutOfSightBehindTheStepsLoadingScreen) {
    // Start is not used here, because its settle would run past the loading screen to the opened
    // menu, and the buttons being readied would be missed.
    Provide("XML/Recipes/Cake.xml", "<recipe><steps>" + Heat("") + "</steps></recipe>");
    MinigameManager::Instance().SetMiniGameDatas(GameEnums::MinigameData());
    MinigameManager::Instance().StartMinigame(WorldMap::eMiniGameId::CAKE);
    constexpr int MOST_FRAMES = 600;
    SceneObject* warmUp = nullptr;
    // Goes one frame at a time to catch an object that exists for a short while. The limit of 600
    // frames ends the loop if it never appears, and the assertion below then fails.
    for (int frame = 0; frame < MOST_FRAMES && warmUp == nullptr; ++frame) {
        RunFrames();
        warmUp = StepView() != nullptr ? StepView()->Owner().FindChild("ApplianceMenuWarmUp") : nullptr;
    }
    ASSERT_NE(warmUp, nullptr);
    const std::vector<ApplianceButton*> made = warmUp->GetComponentsInChildren<ApplianceButton>();
    ASSERT_EQ(made.size(), 3U);
    EXPECT_GT(made[0]->GetTransform().Position().y, 10000.0f) << "out of sight, and of any finger's reach";
    EXPECT_EQ(made[1]->Owner().FindChild("Icon")->GetComponent<Renderer>()->SharedMaterial()->GetShader()->Name(),
              "Orvik Studios/World Space Mask");

    Settle();
    ASSERT_EQ(FlowManager::Instance().CurrentView()->Key(), "APPLIANCE_MENU");
    // Had the readied buttons stayed behind the menu, six would be found here.
    EXPECT_EQ(Scenes::FindComponents<ApplianceButton>().size(), 3U) << "only the menu's own are left";
}

TEST_F(StepAppliancesTest, WithoutARememberedApplianceTheChildIsAskedInsteadOfTheStepNeverStarting) {
    // No earlier step has chosen a Heater, so there is nothing to take over although the step says
    // not to ask.
    Start(Heat("selectAppliance='false'"));
    EXPECT_TRUE(TakeError("No appliance selected"));
    EXPECT_EQ(FlowManager::Instance().CurrentView()->Key(), "APPLIANCE_MENU");
}

TEST_F(StepAppliancesTest, ASingleApplianceStartsTheStepAtOnce) {
    // With one appliance there is nothing to choose, so no menu comes between and the step is
    // already playing after Start.
    Start(Heat("", "Fryer"));
    ASSERT_NE(StepView(), nullptr);
    EXPECT_EQ(StepView()->StepState(), RecipeStepView::eStepState::PLAYING);
    EXPECT_EQ(StepView()->CurrentApplianceTool()->ItemID(), "Fryer");
}

TEST_F(StepAppliancesTest, TheSwapButtonShowsTheApplianceAfterTheCurrentOneAndGoesRound) {
    Start(Heat(""));
    // Index 2 is Fryer, the last of the list, so the next selection has to wrap round.
    dynamic_cast<ApplianceMenu&>(*FlowManager::Instance().CurrentView()).Buttons()[2]->OnButtonFire();
    Settle();
    HeatRecipeStepView& view = *StepView();
    auto& swap = *view.Owner().FindChild("SwapButton")->GetComponent<ApplianceToolSelectionButton>();
    // From Fryer at index 2 the next is (2 + 1) % 3 = 0, Grill. The swap button shows the one
    // after that, index 1, Stove.
    view.SelectNextApplianceTool(view.CurrentApplianceTool());
    EXPECT_EQ(view.CurrentApplianceTool()->ItemID(), "Grill");
    EXPECT_EQ(swap.ApplianceName(), "Stove");
    EXPECT_TRUE(view.Owner().FindDescendant("Stove")->IsActiveSelf());
    EXPECT_FALSE(view.Owner().FindDescendant("Fryer")->IsActiveSelf());
}

TEST_F(StepAppliancesTest, AMenuOpenedWithoutTwoAppliancesSaysSoAndOffersNoButton) {
    // One case has no parameters at all, the other a list of one appliance, just under the two
    // that the menu needs. Each opens the menu all the same, with an error and no buttons.
    const std::vector<std::pair<TablePtr, const char*>> cases = {
        {nullptr, "No Appliance List specified"},
        {MakeTable({{"ApplianceList", LooseList{Boxed(std::string("Grill"))}}}),
         "Appliance Menu shouldnt be loaded if the number of appliances is under 2"},
    };
    for (const auto& [parameters, error] : cases) {
        FlowManager::Instance().TriggerAction("OPEN_APPLIANCE_MENU", parameters);
        Settle();
        auto* menu = dynamic_cast<ApplianceMenu*>(FlowManager::Instance().CurrentView());
        ASSERT_NE(menu, nullptr) << error;
        EXPECT_TRUE(menu->Buttons().empty()) << error;
        EXPECT_TRUE(TakeError(error));
        // Closes the menu so that the next case opens a new one instead of reading this one's.
        FlowManager::Instance().TriggerAction("CLOSE");
        Settle();
    }
}

TEST_F(StepAppliancesTest, TheMenuKnowsTheScreensShape) {
    // The sizes are 1.33, 2.17 and 1.5 times as wide as high. The middle one is well beyond 16:9,
    // which is 1.78, and still counts as iPhone_16_9.
    const std::vector<std::pair<Vector2, ApplianceMenu::eScreenRatio>> cases = {
        {{2048, 1536}, ApplianceMenu::eScreenRatio::iPad_4_3},
        {{2436, 1125}, ApplianceMenu::eScreenRatio::iPhone_16_9},
        {{960, 640}, ApplianceMenu::eScreenRatio::iPhone_3_2},
    };
    for (const auto& [size, ratio] : cases) {
        Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
        EXPECT_EQ(ApplianceMenu::ScreenRatio(), ratio) << size.x;
    }
}

} // namespace
