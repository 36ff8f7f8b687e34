/*
 * Runs a recipe whose first step cuts fruit on a board, from the tap on a tray item to the count
 * in the recipe's totals. The constructor launches a small flow, Start writes a recipe to suit the
 * test and opens its cutting step, and CutOne carries one fruit through choosing, cutting and the
 * return of the board. Results are read from the current view, the tray and RecipeManager, and a
 * null View() tells the tests that the step has been left.
 */
#include "engine/scene/scene.h"
#include "flow/minigames/game_tables.h"
#include "flow/minigames/minigame_manager.h"
#include "flow/navigation/flow_manager.h"
#include "input_ui/scene_ui/ui_button.h"
#include "input_ui/touch_test.h"
#include "recipe_engine/recipes/recipe_manager.h"
#include "steps_preparation/cutting/cutting_tool.h"
#include "steps_preparation/cutting/ingredient_cutting_step_view.h"
#include "steps_preparation/cutting/slicing_sequence.h"
#include "support/flow_steps.h"
#include "trays/scroller/item_container.h"
#include "trays/scroller/scroll_data_item.h"

namespace {

using eState = IngredientCuttingStepView::eCuttingIngredientState;

constexpr const char* FLOW = R"(<flow>
  <action key="CLOSE"/>
  <action key="GO_TO_WORLD_MAP" view="HOME"/>
  <action key="GO_TO_INGREDIENT_CUTTING_RECIPE_STEP" view="INGREDIENT_CUTTING_RECIPE_STEP" reload="true"/>
  <action key="GO_TO_EMPTY_RECIPE_STEP" view="EMPTY_RECIPE_STEP" reload="true"/>
  <view key="HOME" name="Home"/>
  <view key="INGREDIENT_CUTTING_RECIPE_STEP" name="IngredientCuttingRecipeStep"/>
  <view key="EMPTY_RECIPE_STEP" name="EmptyRecipeStep"/>
</flow>)";

class IngredientCuttingTest : public TouchTest {
protected:
    IngredientCuttingTest() {
        Provide("XML/TestFlow.xml", FLOW);
        Provide("Scenes/Home.xml", "<scene><object name='Home'><View/></object></scene>");
        FlowManager::Instance().Launch("XML/TestFlow", "HOME");
        Settle();
    }

    void Settle() { FlowSteps::Settle(*this); }

    /// Strawberries cut on the board, with or without the bowl, then a line of text.
    void Start(const std::string& attributes, bool withBowl,
               const std::string& fruits = R"(<ScrollItem name="Strawberry"/>)") {
        // The bowl has to appear twice, as a component of the recipe and as one the step uses, so
        // both fragments depend on the same flag.
        const std::string bowl =
            withBowl ? R"(<Component name="MixingBowl" prefabName="MixingBowl" type="BOWL"/>)" : "";
        const std::string uses = withBowl ? R"(<components><component name="MixingBowl"/></components>)" : "";
        // The Empty step gives the recipe somewhere to go when cutting ends; without it the
        // cutting step would be the last one.
        Provide("XML/Recipes/Cake.xml", R"(<recipe><Components>
            <Component name="Knife" prefabName="Knife" type="APPLIANCE_TOOL"/>)" +
                                            bowl + R"(</Components><steps>
          <IngredientCutting )" + attributes +
                                            ">" + uses + R"(<Appliances><Appliance name="Knife"/></Appliances>
            <Tray><ScrollData name="Fruit" itemPrefab="FruitScrollDataItem">)" +
                                            fruits + R"(</ScrollData></Tray>
          </IngredientCutting>
          <Empty text="Done"/></steps></recipe>)");
        MinigameManager::Instance().SetMiniGameDatas(GameEnums::MinigameData());
        MinigameManager::Instance().StartMinigame(WorldMap::eMiniGameId::CAKE);
        Settle();
        RunSeconds(1.5f);
    }

    // Gives null when another kind of view is current, so it has to be fetched afresh after
    // anything that may end the step.
    static IngredientCuttingStepView* View() {
        return dynamic_cast<IngredientCuttingStepView*>(FlowManager::Instance().CurrentView());
    }

    static bool IsNextShown() { return View()->Owner().FindChild("NextButton")->IsActiveSelf(); }

    /// The fruits the tray offers, in its order.
    static std::vector<std::string> OfferedFruits() {
        std::vector<std::string> ids;
        for (const ScrollDataItem* item : Scenes::FindComponents<ScrollDataItem>()) {
            ids.push_back(item->ItemId());
        }
        return ids;
    }

    static ItemContainer* ContainerOf(const std::string& id) {
        for (ItemContainer* container : Scenes::FindComponents<ItemContainer>()) {
            if (container->m_ItemId == id) {
                return container;
            }
        }
        return nullptr;
    }

    /// Chooses the fruit, cuts it top to bottom and waits until the board is back or the step has gone.
    void CutOne(const std::string& fruit = "Strawberry") {
        // A failed ASSERT leaves this helper but not the test that called it.
        IngredientCuttingStepView* view = View();
        ASSERT_EQ(view->CurrentState(), eState::CHOOSING_INGREDIENT);
        ItemContainer* container = ContainerOf(fruit);
        ASSERT_NE(container, nullptr) << fruit;
        view->OnItemTouchTap(*container);
        ASSERT_TRUE(RunUntil([view] { return view->CurrentState() == eState::CUTTING; }, 3.0f));
        RunSeconds(0.4f);
        const Vector3 knife = view->Knife()->GetTransform().Position();
        // Starting from the knife's own position keeps the stroke independent of where the board
        // and its section lie.
        m_Finger.Drag(AtWorld(knife.x, knife.y), AtWorld(knife.x, knife.y - 260), 0.3f);
        // The condition asks for View() anew, because the last fruit can end the step and the
        // pointer held above may then be stale.
        ASSERT_TRUE(
            RunUntil([] { return View() == nullptr || View()->CurrentState() == eState::CHOOSING_INGREDIENT; }, 15.0f));
        RunSeconds(0.5f);
    }
};

TEST_F(IngredientCuttingTest, AFixedNumberOfFruitsHidesNextAndEndsTheStepAfterTheLastDrop) {
    Start(R"(minNumberOfIngredientToAdd="2" maxNumberOfIngredientToAdd="2")", true);
    ASSERT_NE(View(), nullptr);
    // With minimum and maximum both 2 the count alone decides when the step ends, so Next stays
    // hidden before and after the first fruit.
    EXPECT_FALSE(IsNextShown());
    CutOne();
    ASSERT_NE(View(), nullptr);
    EXPECT_FALSE(IsNextShown());
    EXPECT_EQ(View()->Step()->AddedIngredients().at("Strawberry").Quantity(), 1.0f);
    // Step and recipe keep separate totals, and one fruit must raise both by one.
    EXPECT_EQ(RecipeManager::Instance().CurrentRecipeIngredients().at("Strawberry").Quantity(), 1.0f);
    CutOne();
    Settle();
    EXPECT_EQ(View(), nullptr);
}

TEST_F(IngredientCuttingTest, WithoutABowlEachCutIsAddedOnceAndTheBoardComesBack) {
    Start("", false);
    CutOne();
    ASSERT_NE(View(), nullptr);
    EXPECT_TRUE(IsNextShown());
    CutOne();
    // Ingredients and items are counted separately, and a fruit added twice per cut would show as
    // 4 here or in the next check.
    EXPECT_EQ(View()->Step()->AddedIngredients().at("Strawberry").Quantity(), 2.0f);
    EXPECT_EQ(View()->GetStep()->AddedItems().at("Strawberry"), 2.0f);
    // Each cut fruit leaves with its board.
    EXPECT_TRUE(Scenes::FindComponents<SlicingSequence>().empty());

    // Coming back to the step takes both fruits off the recipe's totals.
    View()->Owner().FindChild("NextButton")->GetComponent<UIButton>()->OnButtonFire();
    Settle();
    RunSeconds(1.0f);
    ASSERT_EQ(View(), nullptr);
    // The recipe is now past the cutting step, which is why View() is null. Going back reopens
    // that step with its counts cleared.
    RecipeManager::Instance().GoToPreviousStep();
    Settle();
    ASSERT_NE(View(), nullptr);
    EXPECT_TRUE(View()->Step()->AddedIngredients().empty());
    EXPECT_FALSE(RecipeManager::Instance().CurrentRecipeIngredients().contains("Strawberry"));
}

TEST_F(IngredientCuttingTest, AStepThatTakesUsedFruitsAwayOffersACutFruitNoMore) {
    Start(R"(removeUsedItemsFromScrollData="true")", true,
          R"(<ScrollItem name="Strawberry"/><ScrollItem name="Watermelon"/>)");
    ASSERT_NE(View(), nullptr);
    // Reads the tray again on each call, so the same lambda serves before and after the cut.
    const auto offers = [](const std::string& fruit) {
        const std::vector<std::string> fruits = OfferedFruits();
        return std::ranges::find(fruits, fruit) != fruits.end();
    };
    // Checked before the cut, so that the fruit's absence afterwards can be put down to its use.
    ASSERT_TRUE(offers("Strawberry"));
    CutOne("Strawberry");
    ASSERT_NE(View(), nullptr);
    Settle();
    EXPECT_FALSE(offers("Strawberry"));
    EXPECT_TRUE(offers("Watermelon"));
}

} // namespace
