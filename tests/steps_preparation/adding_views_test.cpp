/*
 * Plays the adding, colouring, assembling, anchor and bowl transfer steps as whole scenes. A
 * recipe is written as XML, started through MinigameManager, and then worked by finger gestures or
 * by direct calls on the step's view. AddingViewsTest holds the shared set-up, and the other
 * fixtures build on it with prefabs of their own, which have to be provided before the recipe that
 * uses them starts. Being back at the Home view is the sign that a recipe has run out of steps,
 * and Settle lets a change of view finish before it is checked.
 */
#include "cooking/bowls/bowl.h"
#include "cooking/bowls/mixtures/dynamic_mixture.h"
#include "cooking/desserts/dessert.h"
#include "cooking/ingredients/food_coloring_ingredient_object.h"
#include "cooking/ingredients/ingredient_object.h"
#include "engine/base/per_app.h"
#include "engine/scene/type_registry.h"
#include "flow/minigames/game_tables.h"
#include "flow/minigames/minigame_manager.h"
#include "flow/navigation/flow_manager.h"
#include "input_ui/scene_ui/ui_button.h"
#include "input_ui/touch_test.h"
#include "recipe_engine/recipes/recipe_manager.h"
#include "steps_preparation/adding/add_food_coloring_step_view.h"
#include "steps_preparation/adding/add_ingredients_step_view.h"
#include "steps_preparation/adding/add_to_anchors_step_view.h"
#include "steps_preparation/adding/assemble_controller.h"
#include "steps_preparation/adding/assembling_step_view.h"
#include "steps_preparation/adding/recipe_item_anchor.h"
#include "steps_preparation/transfer/bowl_transfer_controller.h"
#include "steps_preparation/transfer/bowl_transfer_step_view.h"
#include "support/flow_steps.h"
#include "trays/scroller/item_container.h"

/// Counts how often the step is told to finish.
/// Kept apart from the view, which is gone soon after the step has finished.
struct TransferFinishes {
    int count = 0;
};

// Takes the place of the step's view in the transfer scene, which names this class in a replaces
// attribute. The type therefore has to be registered before that scene is loaded.
class CountingTransferView : public BowlTransferStepView {
protected:
    void OnStepFinish() override {
        // The count goes up first, and the base method then ends the step as usual.
        ++PerApp<TransferFinishes>::Get().count;
        BowlTransferStepView::OnStepFinish();
    }
};

namespace {

using State = IngredientObject::eIngredientObjectState;
using StepState = RecipeStepView::eStepState;

// Each kind of step has its own GO_TO action, which leads to a view named after the step's scene.
// HOME stands for the map, where a finished recipe ends up. The step actions carry reload, and one
// test runs three steps of the same kind in a row through one action.
constexpr const char* FLOW = R"(<flow>
  <action key="CLOSE"/>
  <action key="GO_TO_WORLD_MAP" view="HOME"/>
  <action key="GO_TO_ADD_INGREDIENTS_RECIPE_STEP" view="ADD" reload="true"/>
  <action key="GO_TO_ADD_FOOD_COLORING_RECIPE_STEP" view="COLOR" reload="true"/>
  <action key="GO_TO_ASSEMBLING_RECIPE_STEP" view="ASSEMBLE" reload="true"/>
  <action key="GO_TO_ADD_TO_ANCHORS_RECIPE_STEP" view="ANCHORS" reload="true"/>
  <action key="GO_TO_BOWL_TRANSFER_RECIPE_STEP" view="TRANSFER" reload="true"/>
  <view key="HOME" name="Home"/>
  <view key="ADD" name="AddIngredientsRecipeStep"/>
  <view key="COLOR" name="AddFoodColoringRecipeStep"/>
  <view key="ASSEMBLE" name="AssemblingRecipeStep"/>
  <view key="ANCHORS" name="AddToAnchorsRecipeStep"/>
  <view key="TRANSFER" name="BowlTransferRecipeStep"/>
</flow>)";

/// Tips over 0.2 s, shakes, tips back over 0.2 s.
constexpr const char* TIPPING = R"(<object name="Look"><GenericDropIngredientAnimation/><ClipPlayer>
    <clip name="IngredientTool_Rotate" length="0.2"><track field="rotation" keys="0: 0; 0.2: 60"/></clip>
    <clip name="IngredientTool_Shake" wrap="Loop" length="0.1"><track field="rotation" keys="0: 60; 0.1: 70"/></clip>
    <clip name="IngredientTool_RotateBack" length="0.2"><track field="rotation" keys="0: 60; 0.2: 0"/></clip>
  </ClipPlayer></object>)";

/// The game's step scenes, played from the map's stand-in, with a plain bowl and ingredient containers.
class AddingViewsTest : public TouchTest {
protected:
    AddingViewsTest() {
        Provide("XML/TestFlow.xml", FLOW);
        Provide("Scenes/Home.xml", "<scene><object name='Home'><View/></object></scene>");
        Provide("Prefabs/GameScene/Bowl/Plain.xml", R"(<object name="Plain">
            <Bowl m_AddIngredientAnchor="Anchor" m_DraggingZone="Zone"/><MeshRenderer quad="300,160" gradient="#22aeb0 #22aeb0"/>
            <BowlContentController m_BowlContents="Content"/><object name="Content"><BowlContent/></object>
            <object name="Anchor" position="0,150,-5"/>
            <object name="Zone"><BoxCollider size="300,300,1" enabled="false"/></object></object>)");
        // Both files hold the same jug, so only the file name says which ingredient it belongs to.
        // The tests tell the containers apart by their order in the view's list.
        for (const char* ingredient : {"Milk", "ChocolateChips"}) {
            Provide(std::string("Prefabs/GameScene/IngredientObject/") + ingredient + ".xml",
                    std::string(R"(<object name="Jug"><BoxCollider size="120,120,1"/><BakingTouchableObject/>
                        <IngredientObject/><MeshRenderer quad="120,120" gradient="#ff7a70 #ff7a70"/>)") +
                        TIPPING + "</object>");
        }
        Provide("Prefabs/GameScene/SpecialIngredient/ChocolateChips.xml",
                R"(<object name="Chip"><SpecialIngredient m_TransferBowls="true"/></object>)");
        FlowManager::Instance().Launch("XML/TestFlow", "HOME");
        Settle();
    }

    void Settle() { FlowSteps::Settle(*this); }

    // Writes a cake recipe that has the plain bowl as a fixed component, adds the given components
    // and steps, and starts it. Each call provides the recipe file again, so a later call in the
    // same test plays the new text. As it settles before returning, a step that ends by itself is
    // already over when the caller goes on.
    void Start(const std::string& components, const std::string& steps) {
        Provide("XML/Recipes/Cake.xml", "<recipe><Components><Component name='Bowl' prefabName='Plain' type='BOWL'/>" +
                                            components + "</Components><steps>" + steps + "</steps></recipe>");
        MinigameManager::Instance().SetMiniGameDatas(GameEnums::MinigameData());
        MinigameManager::Instance().StartMinigame(WorldMap::eMiniGameId::CAKE);
        Settle();
    }

    // Gives null when the current view is of another type. The pointer holds only as long as that
    // view does, so fetch it again after each change of step.
    template <class T>
    static T* View() {
        return dynamic_cast<T*>(FlowManager::Instance().CurrentView());
    }

    // Needs a running recipe, whose Bowl component comes from Start.
    static Bowl& TheBowl() { return *dynamic_cast<Bowl*>(RecipeManager::Instance().GetRecipeItem("Bowl")); }
    // An ingredient that was never poured has no entry in the table and reads as 0.
    static float InBowl(const char* ingredient) {
        const QuantityTable& content = TheBowl().CurrentIngredientsInBowl();
        return content.contains(ingredient) ? content.at(ingredient) : 0.0f;
    }
    static bool IsHome() { return FlowManager::Instance().CurrentView()->Owner().Name() == "Home"; }

    // Drags the container to the bowl, then runs until its state is NONE again, with a limit of 5.
    // The caller can look at the bowl and the step straight afterwards, with no wait of its own.
    void PourIn(const IngredientObject& ingredient) {
        m_Finger.Drag(At(ingredient.Owner()), At(TheBowl().Owner()), 0.3f);
        EXPECT_TRUE(RunUntil([&] { return ingredient.CurrentState() == State::NONE; }, 5));
    }

    // Looks for the button among the children of the current view's object and reads the button's
    // own active flag, not that of its parents.
    static bool IsNextShown() {
        return FlowManager::Instance().CurrentView()->Owner().FindChild("NextButton")->IsActiveSelf();
    }

    // Wraps the ingredient elements in a step that names the recipe's Bowl as the component it
    // works on.
    static std::string Adding(const std::string& ingredients) {
        return "<AddIngredients><components><component name='Bowl'/></components><ingredients>" + ingredients +
               "</ingredients></AddIngredients>";
    }
};

TEST_F(AddingViewsTest, EachIngredientIsPouredInAndTheLastEndsTheStep) {
    Start("", Adding(R"(<ingredient name="Milk"><quantity value="1" type="CUP"/></ingredient>
        <ingredient name="ChocolateChips"><quantity value="1.5" type="UNIT"/></ingredient>)"));
    auto* view = View<AddIngredientsStepView>();
    ASSERT_NE(view, nullptr);
    const std::vector<Ref<IngredientObject>> objects = view->IngredientObjects();
    ASSERT_EQ(objects.size(), 3u) << "one jug of milk, and a container for each started unit of chips";
    const SceneObject& scene = view->Owner();
    // The containers are laid out on alternating sides: the first goes to Left0 and the second to
    // Right0.
    EXPECT_EQ(objects[0]->GetTransform().Position(), scene.FindDescendant("Left0")->GetTransform().Position());
    EXPECT_EQ(objects[1]->GetTransform().Position(), scene.FindDescendant("Right0")->GetTransform().Position());

    PourIn(*objects[0]);
    PourIn(*objects[1]);
    // Two of the three containers are in, so the step has to go on; chips already count as added,
    // but their second container is still waiting.
    EXPECT_EQ(view->StepState(), StepState::PLAYING);
    EXPECT_GT(InBowl("Milk"), 0.0f);
    // The text goes by ingredient id and not by container, so milk and chips make two entries
    // here.
    EXPECT_EQ(view->GetStep()->GetIngredientText(), "@, @") << "no texts in this test; the two ids are listed";
    PourIn(*objects[2]);
    // The state is read before Settle, which takes the flow on to Home and away from this view.
    EXPECT_NE(view->StepState(), StepState::PLAYING);
    Settle();
    EXPECT_TRUE(IsHome());
}

TEST_F(AddingViewsTest, AStepWithNothingToAddGoesOnByItself) {
    // Neither ingredient leads to a container: raisins ask for 0 units, and nuts have no prefab
    // under the path that the step names. With nothing to pour the step must not wait for the
    // player.
    Start("", R"(<AddIngredients prefabPath="Elsewhere"><components><component name="Bowl"/></components><ingredients>
        <ingredient name="Raisins"><quantity value="0" type="UNIT"/></ingredient>
        <ingredient name="Nuts"><quantity value="1" type="CUP"/></ingredient></ingredients></AddIngredients>)");
    EXPECT_TRUE(TakeError("Resource Nuts doesn't exist in this path Prefabs/GameScene/Elsewhere/Nuts"));
    EXPECT_TRUE(IsHome());
}

TEST_F(AddingViewsTest, ComingBackTakesOutWhatWasPouredAndOffersItAgain) {
    const std::string chips =
        Adding(R"(<ingredient name="ChocolateChips"><quantity value="1" type="UNIT"/></ingredient>)");
    // Two steps with chips follow the one with milk, so the recipe is not over after the milk and
    // there is a step to come back from.
    Start("", Adding(R"(<ingredient name="Milk"><quantity value="1" type="CUP"/></ingredient>)") + chips + chips);
    PourIn(*View<AddIngredientsStepView>()->IngredientObjects().front());
    Settle();
    ASSERT_NE(View<AddIngredientsStepView>(), nullptr);
    EXPECT_GT(InBowl("Milk"), 0.0f);

    // The wish to go back reaches the current view as a focus message. It leads to the milk step,
    // whose earlier result has to be undone: the milk leaves the bowl and the record of what was
    // added is cleared.
    FlowManager::Instance().CurrentView()->GainFocus(MakeTable({{"STEP_NAVIGATION_KEY", "PREVIOUS_STEP"}}));
    Settle();
    const auto* again = View<AddIngredientsStepView>();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(InBowl("Milk"), 0.0f);
    EXPECT_TRUE(again->GetStep()->AddedIngredientsForInstruction().empty());
    // The full cup is on offer again, not what was left after the first pour.
    EXPECT_EQ(again->IngredientObjects().front()->GetRecipeIngredient()->Quantity(), 1.0f);
}

TEST_F(AddingViewsTest, ASingleColourComesByItselfAndTheNextButtonWaitsForItsDrops) {
    // The bottle is set to 3 taps and the step below to 2 required drops. The button appears after
    // the second drop, so it goes by the step's number and not by the bottle's.
    Provide("Prefabs/GameScene/FoodColoringIngredientObject/FoodColoringRed.xml", R"(<object name="Bottle">
        <BoxCollider size="120,160,1"/><BakingTouchableObject/><MeshRenderer quad="120,160" gradient="#ff7a70 #ff7a70"/>
        <FoodColoringIngredientObject m_NumberOfTap="3" m_Drop="Drop"/>
        <object name="Drop" position="0,-90,0"><OrvikSprite m_AtlasData="SpriteAtlases/Kitchen/Ingredients" m_CurrentSprite="Drop"/></object>
      </object>)");
    Start("", R"(<AddFoodColoring requiredDrops="2"><components><component name="Bowl"/></components>
        <Tray><ScrollData name="Coloring" spriteAtlas="Ingredients"><ScrollItem name="FoodColoringRed"/></ScrollData></Tray>
      </AddFoodColoring>)");
    auto* view = View<AddFoodColoringStepView>();
    ASSERT_NE(view, nullptr);
    // The tray holds a single colour, so no tap on the tray is needed; the view selects the bottle
    // by itself after a while.
    ASSERT_TRUE(RunUntil([&] { return view->SelectedFoodColoringIngredient() != nullptr; }));
    const FoodColoringIngredientObject& bottle = *view->SelectedFoodColoringIngredient();
    const auto isDisplayed = [&] { return bottle.ItemState() == RecipeItem::eItemState::DISPLAYED; };
    // A tap while the bottle still slides in is not lost: its drop falls once the bottle has arrived.
    ASSERT_TRUE(RunUntil([&] { return isDisplayed() || std::abs(bottle.GetTransform().Position().x) < 420.0f; }));
    // The wait above ends on either condition. This makes sure that the bottle was caught on its
    // way and had not already arrived, or the early tap would prove nothing.
    ASSERT_FALSE(isDisplayed());
    m_Finger.Tap(At(bottle.Owner()));
    EXPECT_TRUE(view->GetStep()->AddedItems().empty());
    ASSERT_TRUE(RunUntil(isDisplayed));
    EXPECT_FALSE(IsNextShown());
    // The drop is recorded only after it has fallen, so the test gives it a second before
    // counting.
    RunSeconds(1);
    EXPECT_EQ(view->GetStep()->AddedItems().at("FoodColoringRed"), 1.0f);
    EXPECT_FALSE(IsNextShown());
    m_Finger.Tap(At(bottle.Owner()));
    RunSeconds(1);
    EXPECT_TRUE(IsNextShown());
    // The drops are counted in three places, the bowl, the step and the recipe, and starting over
    // has to reset each of them.
    EXPECT_EQ(TheBowl().FoodColoringIngredients().at("FoodColoringRed"), 2.0f);
    EXPECT_EQ(view->GetStep()->AddedItems().at("FoodColoringRed"), 2.0f);
    EXPECT_EQ(RecipeManager::Instance().CurrentRecipeIngredients().at("FoodColoringRed").Quantity(), 2.0f);

    // Picking the colour again starts the colouring over with the same bottle.
    auto* container = dynamic_cast<ItemContainer*>(
        FlowManager::Instance().CurrentView()->Owner().GetComponentInChildren<ItemContainer>(true));
    ASSERT_NE(container, nullptr);
    view->OnItemTouchTap(*container);
    EXPECT_TRUE(TheBowl().FoodColoringIngredients().empty());
    EXPECT_TRUE(view->GetStep()->AddedItems().empty());
    // The recipe keeps its entry with an amount of 0, whereas the tables of the bowl and the step
    // become empty.
    EXPECT_EQ(RecipeManager::Instance().CurrentRecipeIngredients().at("FoodColoringRed").Quantity(), 0.0f);
    EXPECT_EQ(view->SelectedFoodColoringIngredient(), &bottle);
    EXPECT_EQ(bottle.TapCount(), 0);
}

/// A cake of three parts that close downwards, and a fourth of another type.
class AssemblingViewTest : public AddingViewsTest {
protected:
    AssemblingViewTest() {
        std::string parts;
        for (int index = 0; index < 4; ++index) {
            // Index 0 to 3 gives x = -300, -100, 100 and 300. With colliders 120 wide that leaves
            // gaps of 80, so a swipe that starts on one part does not touch its neighbour.
            const std::string x = std::to_string(-300 + 200 * index);
            // Top starts level with Apart, 100 above the part, and belongs at Together, 10 above
            // it, which makes down the closing direction. The first three parts have an empty type
            // and the last one has "Other".
            parts += R"(<object name="Part)" + std::to_string(index) + R"(" position=")" + x + R"(,0,0">
                <BoxCollider size="120,60,120"/><BakingTouchableObject m_IsDraggable="false"/>
                <AssembleController m_TopLayer="Top" m_TopLayerSeparatedAnchor="Apart" m_TopLayerAssembledAnchor="Together"
                    m_AssemblingType=")" +
                     (index == 3 ? "Other" : "") + R"("/>
                <object name="Top" position="0,100,0"/><object name="Apart" position="0,100,0"/>
                <object name="Together" position="0,10,0"/></object>)";
        }
        Provide("Prefabs/GameScene/Dessert/Layered.xml",
                R"(<object name="Layered"><Dessert/><MeshRenderer quad="600,100" gradient="#ffb52e #ffb52e"/>)" +
                    parts + "</object>");
    }

    // The type is compared with that of the parts, so an empty one picks the parts whose type is
    // empty. The recipe must have a component called Cake.
    static std::string Assembling(const std::string& type) {
        return "<Assembling assemblingType='" + type +
               "'><components><component name='Cake'/></components></Assembling>";
    }

    // Drags from the part to a point 120 below it, then runs for a second so that the part can
    // finish closing before the next swipe or check.
    void SwipeDown(int part) {
        const SceneObject& object =
            *RecipeManager::Instance().GetRecipeItem("Cake")->Owner().FindChild("Part" + std::to_string(part));
        m_Finger.Drag(At(object), At(object, {0, -120}), 0.2f);
        RunSeconds(1);
    }
};

TEST_F(AssemblingViewTest, TheStepGoesOnOnceEveryPartOfItsTypeIsInPlace) {
    Start("<Component name='Cake' prefabName='Layered' type='DESSERT'/>", Assembling(""));
    const auto* view = View<AssemblingStepView>();
    ASSERT_NE(view, nullptr);
    // Part3 is of the type Other and is left out, which leaves three of the four.
    ASSERT_EQ(view->AssembleControllers().size(), 3u);
    SwipeDown(0);
    SwipeDown(1);
    EXPECT_FALSE(IsHome());
    SwipeDown(1);
    SwipeDown(3);
    EXPECT_FALSE(IsHome()) << "a second swipe and a part of another type count for nothing";
    SwipeDown(2);
    Settle();
    EXPECT_TRUE(IsHome());
}

TEST_F(AssemblingViewTest, AStepThatFindsNoPartGoesOnByItself) {
    // No part has the type Lid. This is only logged, while a step without a dessert, as in the
    // next test, raises an error.
    Start("<Component name='Cake' prefabName='Layered' type='DESSERT'/>", Assembling("Lid"));
    EXPECT_TRUE(WasLogged("finds no part to assemble"));
    EXPECT_TRUE(IsHome());
}

TEST_F(AssemblingViewTest, AStepThatNamesNoDessertOfTheRecipeSaysSoAndGoesOn) {
    // The bowl is a component of this recipe but no dessert, so a name that exists is not enough.
    Start("<Component name='Cake' prefabName='Layered' type='DESSERT'/>",
          "<Assembling><components><component name='Bowl'/></components></Assembling>");
    EXPECT_TRUE(TakeError("names no dessert of the recipe to assemble"));
    EXPECT_TRUE(IsHome());
}

/// A holder with two candle places on the counter, and two candles.
class AnchorsViewTest : public AddingViewsTest {
protected:
    AnchorsViewTest() {
        // Stand is an anchor of the type Plate. A step that asks for candles has to pass it over,
        // so the view lists two anchors and not three.
        Provide("Prefabs/GameScene/RecipeItem/Holder.xml", R"(<object name="Holder"><RecipeItem/>
            <MeshRenderer quad="400,60" gradient="#ffb52e #ffb52e"/>
            <object name="Slot0" position="-100,0,0"><RecipeItemAnchor m_AnchorType="Candle"/><BoxCollider size="120,120,1"/></object>
            <object name="Slot1" position="100,0,0"><RecipeItemAnchor m_AnchorType="Candle"/><BoxCollider size="120,120,1"/></object>
            <object name="Stand" position="0,-200,0"><RecipeItemAnchor m_AnchorType="Plate"/></object></object>)");
        // The file name is the item's id: a container with the id Pink puts the object from
        // Candles/Pink in its place.
        for (const char* candle : {"Pink", "Gold"}) {
            Provide(std::string("Prefabs/GameScene/Candles/") + candle + ".xml",
                    std::string("<object name='") + candle +
                        "'><MeshRenderer quad='20,80' gradient='#ff7a70 #ff7a70'/></object>");
        }
    }

    // Hides the base method and passes extra attributes on to the step. The step has no Tray
    // element, and the error about the tray controller is expected and taken at every start.
    void Start(const std::string& attributes) {
        AddingViewsTest::Start(
            "<Component name='Holder' prefabName='Holder' type='RECIPE_ITEM'/>",
            "<AddToAnchors anchorType='Candle' itemPrefabPath='Candles' " + attributes +
                "><components><component name='Holder' tag='AnchorObject'/></components></AddToAnchors>");
        EXPECT_TRUE(TakeError("m_TrayController is null."));
    }

    // Makes a container like those of the tray. Its position matters when it is dropped; the taps
    // leave it at the origin.
    ItemContainer& Candle(const std::string& id, Vector3 at = {}) {
        auto& container = SpawnWith<ItemContainer>(id);
        container.m_ItemId = id;
        container.GetTransform().SetPosition(at);
        return container;
    }

    // An empty string stands for a free place, and IsAvailable decides that before the item id is
    // read.
    static std::string Held(int slot) {
        const auto& anchors = View<AddToAnchorsStepView>()->Anchors();
        const RecipeItemAnchor& anchor = *anchors.at(slot);
        return anchor.IsAvailable() ? std::string() : anchor.ItemId();
    }
};

TEST_F(AnchorsViewTest, TapsFillTheFreePlacesThenReplaceInTurn) {
    Start("");
    auto* view = View<AddToAnchorsStepView>();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->Anchors().size(), 2u);
    view->OnItemTouchTap(Candle("Pink"));
    EXPECT_EQ(Held(0), "Pink");
    EXPECT_FALSE(IsNextShown());
    view->OnItemTouchTap(Candle("Gold"));
    EXPECT_EQ(Held(1), "Gold");
    EXPECT_TRUE(IsNextShown());

    // The Ref turns false once its object is destroyed, so it can tell later that the replaced
    // candle has really gone.
    const Ref<SceneObject> firstPink = RecipeItemAnchor::ItemObject(view->Anchors().at(0)->Item());
    // Both places are taken by now, so the replacing starts over at the first one: Gold goes to
    // place 0, and Pink then goes to place 1.
    view->OnItemTouchTap(Candle("Gold"));
    view->OnItemTouchTap(Candle("Pink"));
    EXPECT_FALSE(firstPink);
    EXPECT_EQ(Held(0), "Gold");
    EXPECT_EQ(Held(1), "Pink");
    // The amounts follow what stands in the places, one of each, and not the four taps that were
    // made.
    EXPECT_EQ(view->GetStep()->AddedItems(), (QuantityTable{{"Gold", 1.0f}, {"Pink", 1.0f}}));
    EXPECT_EQ(view->GetStep()->SelectedItem(), "Pink");
}

TEST_F(AnchorsViewTest, ADropFillsThePlaceItLandsOnAndOneTapCanFillThemAll) {
    Start("");
    auto* view = View<AddToAnchorsStepView>();
    ASSERT_NE(view, nullptr);
    view->OnItemTouchDrop(Candle("Gold", view->Anchors().at(1)->GetTransform().Position()));
    EXPECT_EQ(Held(0), "");
    EXPECT_EQ(Held(1), "Gold");
    // This point is far from both places, so the candle is not placed at all instead of going to
    // the free one.
    view->OnItemTouchDrop(Candle("Pink", {900, 900, 0}));
    EXPECT_EQ(Held(0), "");

    // Quitting leaves the recipe, so that it can be started afresh with the other attribute. The
    // view has to be fetched again after that.
    FlowManager::Instance().CurrentView()->GainFocus(MakeTable({{"STEP_NAVIGATION_KEY", "QUIT_STEP"}}));
    Settle();
    Start("useSameItemForAllAnchors='true'");
    view = View<AddToAnchorsStepView>();
    ASSERT_NE(view, nullptr);
    view->OnItemTouchTap(Candle("Pink"));
    EXPECT_EQ(Held(0), "Pink");
    EXPECT_EQ(Held(1), "Pink");
    EXPECT_TRUE(IsNextShown());
}

/// Each shipped cake on the counter with its three candle places, and the cake recipe's candles.
class CakeCandlesViewTest : public AddingViewsTest, public testing::WithParamInterface<std::string> {
protected:
    static constexpr Vector3 CAKE_AT{-40, -110, 0};

    CakeCandlesViewTest() {
        Provide("Prefabs/GameScene/RecipeItem/Counter.xml", "<object name='Counter'><RecipeItem/></object>");
    }

    void Start() {
        // The cake is spawned before the step starts. Counter has no places of its own, so the
        // three that the step finds are the cake's.
        Spawn("<object template='Prefabs/GameScene/Dessert/Cakes/" + GetParam() + "' name='Cake' position='" +
              std::to_string(CAKE_AT.x) + "," + std::to_string(CAKE_AT.y) + ",0'/>");
        AddingViewsTest::Start(
            "<Component name='Counter' prefabName='Counter' type='RECIPE_ITEM'/>",
            "<AddToAnchors anchorType='Candle' itemPrefabPath='AnchorItems/Candles'>"
            "<components><component name='Counter' tag='AnchorObject'/></components></AddToAnchors>");
        EXPECT_TRUE(TakeError("m_TrayController is null."));
    }

    /// The place that a candle let go at that point of the cake stands in, counted from the left, or -1.
    int PlaceOfDrop(Vector2 onCake) {
        auto* view = View<AddToAnchorsStepView>();
        // Notes what each place holds before the drop, because the result is the place that was
        // free then and is taken now. A candle that only replaced another would give -1 as well,
        // so the drops of one test must aim at different places.
        std::vector<std::string> before;
        for (const Ref<RecipeItemAnchor>& anchor : view->Anchors()) {
            before.push_back(anchor->IsAvailable() ? std::string() : anchor->ItemId());
        }
        auto& candle = SpawnWith<ItemContainer>("CandleTeal");
        candle.m_ItemId = "CandleTeal";
        // The point is relative to the cake: {-150, -90} on a cake at {-40, -110} becomes {-190,
        // -200} in the scene.
        candle.GetTransform().SetPosition({CAKE_AT.x + onCake.x, CAKE_AT.y + onCake.y, 0});
        view->OnItemTouchDrop(candle);
        int place = -1;
        for (size_t index = 0; index < view->Anchors().size(); ++index) {
            const RecipeItemAnchor& anchor = *view->Anchors().at(index);
            if (!anchor.IsAvailable() && before.at(index).empty()) {
                place = static_cast<int>(index);
            }
        }
        return place;
    }
};

TEST_P(CakeCandlesViewTest, ACandleLetGoAnywhereOnTheCakeStandsInThePlaceAboveIt) {
    Start();
    ASSERT_EQ(View<AddToAnchorsStepView>()->Anchors().size(), 3u);
    // Off the cake, beside it or below its plate, nothing is placed; on its front, its top or over it, the place
    // above the point takes the candle.
    EXPECT_EQ(PlaceOfDrop({320, 0}), -1);
    EXPECT_EQ(PlaceOfDrop({0, -250}), -1);
    EXPECT_EQ(PlaceOfDrop({-10, -130}), 1);
    EXPECT_EQ(PlaceOfDrop({-150, -90}), 0);
    EXPECT_EQ(PlaceOfDrop({160, 40}), 2);
}

// The names are files under Dessert/Cakes. A cake added here needs three candle places, laid out
// so that the drop points above suit it too.
INSTANTIATE_TEST_SUITE_P(EveryCake, CakeCandlesViewTest, testing::Values("CakeRound", "CakeHeart", "CakeStar"));

class TransferViewTest : public AddingViewsTest {
protected:
    TransferViewTest() {
        // Registered in the constructor, so the type is known before any test loads the scene
        // below.
        TypeRegistry::Current().Add<CountingTransferView>();
        // Stands in for the step's scene: it builds on the common template, swaps in the counting
        // view, and adds the two anchors that the scene set-up names for the bowls.
        Provide("Scenes/BowlTransferRecipeStep.xml", R"(<scene>
          <object template="Prefabs/GameScene/RecipeStepScene" name="BowlTransferRecipeStep">
            <CountingTransferView replaces="RecipeStepView"/>
            <override path="SceneSetup">
              <BowlTransferSceneSetup replaces="SceneSetup" m_BowlFromAnchor="From" m_BowlToAnchor="To"/>
              <object name="From" position="-280,-150,0"/><object name="To" position="230,-190,0"/>
            </override></object></scene>)");
        // The pouring bowl starts full.
        for (const auto& [bowl, mixture] :
             {std::pair{"Pourer", R"(DynamicLiquidMixture m_MixtureStartRatio="1" m_ResetMixtureOnStart="false"
                    m_LiquidTopObject="Top" m_LiquidTopAsset="Surface/:OrvikSprite")"},
              std::pair{"Tin", "DynamicSolidMixture"}}) {
            // Both bowls share this layout and differ only in the mixture component. Its name and
            // its extra attributes come from the pair's string, which is why the tag is opened
            // before the string and closed after it.
            Provide(std::string("Prefabs/GameScene/Bowl/") + bowl + ".xml", std::string(R"(<object name="Bowl">
                <Bowl m_UpdateTintOnStart="false"/><BowlContentController m_BowlContents="Mixture"/>
                <BowlTransferController m_TouchableObject="Handle"/>
                <MeshRenderer quad="240,160" gradient="#22aeb0 #22aeb0"/>
                <object name="Handle"><BoxCollider size="200,200,1"/><BakingTouchableObject/></object>
                <object name="Mixture"><)") + mixture + R"( m_TransferAnchor="../Lip" m_RefPath="Ref/:EdgeCollider"
                    m_FacingPath="Facing/:EdgeCollider"/>
                  <object name="Ref"><EdgeCollider points="-115,200; 0,0"/></object>
                  <object name="Facing"><EdgeCollider points="115,200; 0,0"/></object>
                  <object name="Top"/>
                  <object name="Surface"><OrvikSprite m_AtlasData="SpriteAtlases/Kitchen/Cakes" m_CurrentSprite="Plate"/>
                  </object></object>
                <object name="Lip" position="-60,160,0"/></object>)");
        }
    }

    // The id is the component's name in the recipe, From or To, and not the prefab's. A recipe
    // that has a bowl under that name must be running.
    static BowlTransferController& Controller(const char* id) {
        return *dynamic_cast<BowlTransferController*>(
            dynamic_cast<Bowl*>(RecipeManager::Instance().GetRecipeItem(id))->GetBowlTransferController());
    }
    static DynamicMixture& Mixture(const char* id) { return *Controller(id).MixtureController(); }

    // Plays the part of the pour itself: level is what is left in the From bowl, from 1 for full
    // to 0 for empty. The ratio is set before the event goes out, so that observers find the new
    // level.
    static void Pour(float level) {
        Mixture("From").SetMixtureRatio(level);
        Mixture("From").NotifyObservers(DynamicMixture::ePouringEvent::POURING_MIXTURE_RATIO_CHANGED);
    }
};

TEST_F(TransferViewTest, TheTinFillsAsTheBowlEmptiesAndTheStepEndsOnce) {
    Start("<Component name='From' prefabName='Pourer' type='BOWL'/><Component name='To' prefabName='Tin' type='BOWL'/>",
          R"(<BowlTransfer bowlToBeforeFill="0.3" bowlToAfterFill="0.8"><components>
              <component name="From" tag="BowlFrom"/><component name="To" tag="BowlTo"/></components></BowlTransfer>)");
    ASSERT_NE(View<CountingTransferView>(), nullptr);
    // The target starts at its bowlToBeforeFill, before anything has been poured.
    EXPECT_FLOAT_EQ(Mixture("To").LiquidFullRatio(), 0.3f);
    m_Finger.Drag(At(*Controller("From").Owner().FindChild("Handle")), At(*Controller("To").Owner().FindChild("Lip")),
                  0.3f);
    // The drag alone has to bring the bowl into the POURING state; only then does the test start
    // to change the level by hand.
    ASSERT_TRUE(RunUntil(
        [&] { return Controller("From").BowlTransferState() == BowlTransferController::eBowlTransferState::POURING; },
        3));

    // Half of the full bowl is gone, so the tin is halfway between its two fill levels: 0.3 + 0.5
    // * (0.8 - 0.3) = 0.55.
    Pour(0.5f);
    EXPECT_FLOAT_EQ(Mixture("To").LiquidFullRatio(), 0.55f);
    EXPECT_EQ(PerApp<TransferFinishes>::Get().count, 0);
    // An empty bowl ends the step within this call, with the tin at its bowlToAfterFill of 0.8.
    Pour(0);
    EXPECT_EQ(PerApp<TransferFinishes>::Get().count, 1);
    EXPECT_FLOAT_EQ(Mixture("To").LiquidFullRatio(), 0.8f);
    RunSeconds(1);
    EXPECT_EQ(PerApp<TransferFinishes>::Get().count, 1)
        << "the bowl back at its place finds the pour complete once more";
    Settle();
    EXPECT_TRUE(IsHome());
}

TEST_F(TransferViewTest, ABowlWithNothingToPourLetsTheStepGoOn) {
    // Unlike Pourer, the Tin prefab sets no starting ratio, so there is nothing in the From bowl
    // to pour. The step then has to end without a drag, and Start returns with the recipe already
    // over.
    Start("<Component name='From' prefabName='Tin' type='BOWL'/><Component name='To' prefabName='Tin' type='BOWL'/>",
          R"(<BowlTransfer><components><component name="From" tag="BowlFrom"/><component name="To" tag="BowlTo"/>
              </components></BowlTransfer>)");
    EXPECT_TRUE(IsHome());
}

} // namespace
