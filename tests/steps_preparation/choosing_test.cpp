/*
 * Checks the steps in which the player chooses ingredients, first as bare steps loaded from XML,
 * then as views played in their scenes. The bare tests cover what is offered, how the count
 * attributes combine and when the tray or the next button appears. The view tests launch a small
 * flow, start the cake minigame and wait until the view is playing before they look or touch. What
 * is picked in one step passes to the next through the step parameters and the recipe manager's
 * persistent ingredients.
 */
#include "cooking/gestures/baking_touchable_object.h"
#include "cooking/ingredients/ingredient_object.h"
#include "engine/base/xml_element.h"
#include "flow/minigames/game_tables.h"
#include "flow/minigames/minigame_manager.h"
#include "flow/navigation/flow_manager.h"
#include "flow/views/view.h"
#include "input_ui/scene_ui/ui_button.h"
#include "input_ui/touch_test.h"
#include "recipe_engine/recipes/recipe_manager.h"
#include "steps_preparation/choosing/add_dynamic_ingredients_recipe_step.h"
#include "steps_preparation/choosing/choose_ingredient_recipe_step.h"
#include "steps_preparation/choosing/choose_ingredient_step_view.h"
#include "support/flow_steps.h"
#include "trays/recipe_tray/baking_tray_controller.h"
#include "trays/recipe_tray/baking_tray_data_controller.h"
#include "trays/scroller/scroll_item_controller.h"

namespace {

using BakingEnums::eIngredientUnit;
using ChoosingTest = EngineTest;

// Parses one step with no flow, scene or minigame behind it, so only what the step reads from its
// own element can be tested this way.
template <class T>
std::unique_ptr<T> LoadStep(const std::string& xml) {
    auto step = std::make_unique<T>();
    step->LoadStep(XmlElement::Parse(xml));
    return step;
}

TEST_F(ChoosingTest, AChoiceOffersEachKnownIngredientOnceInTheFilesOrder) {
    // Dragonfruit is not a known ingredient: it is logged and left out, and loading goes on. The
    // second Vanilla is ignored, so the first quantity of 1 stands and not 2. Four entries thus
    // give two offers, and the fraction "1/2" is read as 0.5.
    const auto step = LoadStep<ChooseIngredientRecipeStep>(R"(<ChooseIngredient><ingredients>
        <ingredient name="Vanilla"><quantity value="1" type="TEASPOON"/></ingredient>
        <ingredient name="Dragonfruit"><quantity value="1" type="UNIT"/></ingredient>
        <ingredient name="Cocoa"><quantity value="1/2" type="CUP"/></ingredient>
        <ingredient name="Vanilla"><quantity value="2" type="TEASPOON"/></ingredient>
      </ingredients></ChooseIngredient>)");
    EXPECT_TRUE(WasLogged("Can't load the ingredient Dragonfruit. It isn't defined."));
    const auto& offered = step->ToChooseIngredientsList();
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_EQ(offered.begin()->first, "Vanilla");
    EXPECT_EQ(offered.at("Vanilla").Quantity(), 1.0f);
    EXPECT_EQ(offered.at("Cocoa").Quantity(), 0.5f);
    EXPECT_EQ(offered.at("Cocoa").QuantityUnit(), eIngredientUnit::CUP);
}

TEST_F(ChoosingTest, TheCountsOfAFreeChoiceFollowTheirPrecedence) {
    struct Case {
        const char* attributes;
        int number;
        int minimum;
        int maximum;
        bool isExact;
    };
    // A numberToAdd wins over any range, whose limits then stay 0. Without it the number is -1. If
    // only one limit is given, it serves as both, so a minimum of 2 means 2 to 2. With no
    // attribute at all the step still reports an exact number, and -1 then means that none was
    // set.
    for (const Case& c :
         {Case{"", -1, 0, 0, true}, Case{R"(numberToAdd="1")", 1, 0, 0, true},
          Case{R"(numberToAdd="2" minNumberOfIngredientToAdd="1" maxNumberOfIngredientToAdd="3")", 2, 0, 0, true},
          Case{R"(minNumberOfIngredientToAdd="2")", -1, 2, 2, false},
          Case{R"(maxNumberOfIngredientToAdd="3")", -1, 3, 3, false},
          Case{R"(minNumberOfIngredientToAdd="1" maxNumberOfIngredientToAdd="3")", -1, 1, 3, false}}) {
        const auto step = LoadStep<AddDynamicIngredientsRecipeStep>(std::string("<AddDynamicIngredients ") +
                                                                    c.attributes + R"( ingredientType="UNIT"/>)");
        EXPECT_EQ(step->NumberToAdd(), c.number) << c.attributes;
        EXPECT_EQ(step->MinNumberOfIngredients(), c.minimum) << c.attributes;
        EXPECT_EQ(step->MaxNumberOfIngredients(), c.maximum) << c.attributes;
        EXPECT_EQ(step->UseExactNumberOfIngredients(), c.isExact) << c.attributes;
    }
}

TEST_F(ChoosingTest, TheTrayComesBackUntilTheStepHasWhatItAsksAndNextShowsOnlyWhereItMayEndIt) {
    struct Case {
        const char* attributes;
        int count;
        bool offersMore;
        bool showsNext;
    };
    // With no counts, both the tray and the next button are there at any count. With an exact 2,
    // the tray returns at 0 and 1 and stops at 2, and the button never shows because the step ends
    // by itself. With 2 to 3, the button shows from 2 and the tray stops at 3, so at 2 the player
    // has both.
    for (const Case& c : {Case{"", 0, true, true}, Case{"", 5, true, true}, Case{R"(numberToAdd="2")", 0, true, false},
                          Case{R"(numberToAdd="2")", 1, true, false}, Case{R"(numberToAdd="2")", 2, false, false},
                          Case{R"(minNumberOfIngredientToAdd="2" maxNumberOfIngredientToAdd="3")", 1, true, false},
                          Case{R"(minNumberOfIngredientToAdd="2" maxNumberOfIngredientToAdd="3")", 2, true, true},
                          Case{R"(minNumberOfIngredientToAdd="2" maxNumberOfIngredientToAdd="3")", 3, false, true}}) {
        const auto step =
            LoadStep<AddDynamicIngredientsRecipeStep>(std::string("<AddDynamicIngredients ") + c.attributes + "/>");
        EXPECT_EQ(step->OffersMore(c.count), c.offersMore) << c.attributes << " after " << c.count;
        EXPECT_EQ(step->ShowsNextButton(c.count), c.showsNext) << c.attributes << " after " << c.count;
    }
}

TEST_F(ChoosingTest, PickingTheSameIngredientTwiceCountsOnce) {
    // Here ingredientQuantity is the amount of each pick, not the number of picks: two units of
    // Raisins still count as one ingredient added.
    auto step = LoadStep<AddDynamicIngredientsRecipeStep>(R"(<AddDynamicIngredients ingredientQuantity="2"/>)");
    EXPECT_EQ(step->IngredientQuantity(), 2.0f);
    step->AddIngredientsForStep("Raisins", 2, eIngredientUnit::UNIT);
    step->AddIngredientsForStep("Raisins", 2, eIngredientUnit::UNIT);
    EXPECT_EQ(step->AddedCount(), 1);
    step->AddIngredientsForStep("Nuts", 2, eIngredientUnit::UNIT);
    EXPECT_EQ(step->AddedCount(), 2);
    EXPECT_EQ(step->GetInstruction(), RecipeStep::SetTextToBold(", ")) << "without texts only the separator is left";
}

// Holds only the two steps of the recipe below and the way home. The action keys follow from the
// step elements' names, so a new step in the recipe needs its own action and view.
constexpr const char* FLOW = R"(<flow>
  <action key="GO_TO_CHOOSE_INGREDIENT_RECIPE_STEP" view="CHOOSE" reload="true"/>
  <action key="GO_TO_ADD_INGREDIENTS_RECIPE_STEP" view="ADD" reload="true"/>
  <action key="GO_TO_WORLD_MAP" view="HOME"/>
  <view key="HOME" name="Home"/>
  <view key="CHOOSE" name="ChooseIngredientRecipeStep"/><view key="ADD" name="AddIngredientsRecipeStep"/>
</flow>)";

// The AddIngredients step lists no ingredient of its own. What it pours can come only from the
// choice made before it.
constexpr const char* RECIPE = R"(<recipe>
  <Components><Component name="MixingBowl" prefabName="MixingBowl" type="BOWL"/></Components>
  <steps>
    <ChooseIngredient><ingredients>
      <ingredient name="Vanilla"><quantity value="1" type="TEASPOON"/></ingredient>
      <ingredient name="Cocoa"><quantity value="1" type="TEASPOON"/></ingredient>
      <ingredient name="Caramel"><quantity value="1" type="TEASPOON"/></ingredient>
    </ingredients></ChooseIngredient>
    <AddIngredients><components><component name="MixingBowl"/></components></AddIngredients>
  </steps>
</recipe>)";

/// The cake's choice of flavour in its own scene, before a step that pours what was chosen.
class ChooseIngredientViewTest : public TouchTest {
protected:
    // Settling on the home view comes before the start of the minigame, so that the recipe's first
    // scene change begins from a finished one. The wait at the end covers both the view and its
    // ingredient objects, since the view can be up before it has filled them. It is an EXPECT
    // because a fatal assertion cannot be used in a constructor.
    ChooseIngredientViewTest() {
        Provide("XML/TestFlow.xml", FLOW);
        Provide("XML/Recipes/Cake.xml", RECIPE);
        Provide("Scenes/Home.xml", "<scene><object name='Home'><View/></object></scene>");
        FlowManager::Instance().Launch("XML/TestFlow", "HOME");
        Settle();
        MinigameManager::Instance().SetMiniGameDatas(GameEnums::MinigameData());
        MinigameManager::Instance().StartMinigame(WorldMap::eMiniGameId::CAKE);
        EXPECT_TRUE(RunUntil([] { return View() != nullptr && !View()->IngredientObjects().empty(); }));
    }

    void Settle() { FlowSteps::Settle(*this); }

    // Null until the choice scene is up and again once the next step's scene has replaced it.
    static ChooseIngredientStepView* View() {
        return dynamic_cast<ChooseIngredientStepView*>(FlowManager::Instance().CurrentView());
    }

    // The button's m_UIButtonID is the index of its flavour in IngredientObjects, so Selector(1)
    // belongs to Cocoa, the second in the recipe. An unknown index throws, which fails the test at
    // once.
    static UIButton& Selector(int index) {
        for (UIButton* button : View()->Owner().GetComponentsInChildren<UIButton>(true)) {
            if (button->Owner().Name() == "SelectionButton" && button->m_UIButtonID == index) {
                return *button;
            }
        }
        throw std::runtime_error("no such selector");
    }
};

TEST_F(ChooseIngredientViewTest, TheFirstTouchPicksAndTheNextStepPoursThatVeryObject) {
    ASSERT_EQ(View()->IngredientObjects().size(), 3u);
    // Held as a Ref, so that the end of the test can check that the object has outlived the scene
    // it was picked in.
    const Ref<IngredientObject> cocoa = View()->IngredientObjects().at(1);
    const RecipeManager& recipes = RecipeManager::Instance();
    // The step must be PLAYING before it is touched.
    ASSERT_TRUE(RunUntil([] { return View()->StepState() == RecipeStepView::eStepState::PLAYING; }));
    RunSeconds(1);
    // The choice is made on the press; it is checked before the finger is lifted.
    m_Finger.Down(At(Selector(1).Owner()));
    EXPECT_EQ(View()->ChoosenIngredient(), cocoa.Get());
    m_Finger.Up();
    // Another touch on another flavour, before the scene changes.
    m_Finger.Down(At(Selector(2).Owner()));
    m_Finger.Up();
    EXPECT_EQ(View()->ChoosenIngredient(), cocoa.Get());
    Settle();
    EXPECT_EQ(FlowManager::Instance().CurrentView()->Owner().Name(), "AddIngredientsRecipeStep");

    const RecipeStep* next = recipes.GetCurrentRecipeStep();
    ASSERT_NE(next, nullptr);
    // Indexes start at 0, so 1 is the AddIngredients step. If the second touch had counted too,
    // the recipe would have gone past it.
    EXPECT_EQ(next->StepIndex(), 1) << "a second touch moves the recipe no further";
    const Boxed parameter = next->StepParameters()->Get("Ingredient");
    // TryAs gives null if the parameter is missing or of another type, hence the check before it
    // is read.
    const auto* handed = parameter.TryAs<RecipeIngredient>();
    ASSERT_NE(handed, nullptr);
    EXPECT_EQ(handed->IngredientType(), "Cocoa");
    EXPECT_TRUE(cocoa);
    // Compares addresses: the next step gets the very object that was picked, not a new one of the
    // same kind.
    EXPECT_EQ(recipes.PersistantIngredients()->at("Cocoa").Get(), cocoa.Get());
}

constexpr const char* FREE_CHOICE_FLOW = R"(<flow>
  <action key="GO_TO_ADD_DYNAMIC_INGREDIENTS_RECIPE_STEP" view="PICK" reload="true"/>
  <action key="GO_TO_WORLD_MAP" view="HOME"/>
  <view key="HOME" name="Home"/><view key="PICK" name="AddDynamicIngredientsRecipeStep"/>
</flow>)";

/// The mix-ins of the cake, picked from the tray in their own scene.
class FreeChoiceViewTest : public TouchTest {
protected:
    // The counts are attribute text put into the step's element, so each test can set its own rule
    // for ending the step. This is a method and not the constructor because the recipe has to be
    // complete before the minigame starts.
    void Open(const std::string& counts) {
        Provide("XML/TestFlow.xml", FREE_CHOICE_FLOW);
        Provide("XML/Recipes/Cake.xml", R"(<recipe>
          <Components><Component name="MixingBowl" prefabName="MixingBowl" type="BOWL"/></Components>
          <steps><AddDynamicIngredients )" + counts +
                                            R"(>
            <components><component name="MixingBowl"/></components>
            <Tray><ScrollData name="MixIn" spriteAtlas="Ingredients">
              <ScrollItem name="ChocolateChips"/><ScrollItem name="Raisins"/><ScrollItem name="Nuts"/>
            </ScrollData></Tray>
          </AddDynamicIngredients><AddIngredients/></steps></recipe>)");
        Provide("Scenes/Home.xml", "<scene><object name='Home'><View/></object></scene>");
        FlowManager::Instance().Launch("XML/TestFlow", "HOME");
        Settle();
        MinigameManager::Instance().SetMiniGameDatas(GameEnums::MinigameData());
        MinigameManager::Instance().StartMinigame(WorldMap::eMiniGameId::CAKE);
        Settle();
        ASSERT_NE(View(), nullptr);
        // The view is checked for null just above, since this condition uses it unchecked. The
        // extra second gives the tray time to finish opening.
        ASSERT_TRUE(RunUntil([] { return View()->StepState() == RecipeStepView::eStepState::PLAYING; }));
        RunSeconds(1);
    }

    void Settle() { FlowSteps::Settle(*this); }

    static RecipeStepView* View() { return dynamic_cast<RecipeStepView*>(FlowManager::Instance().CurrentView()); }
    // Looks the button up by its name in the view, so the step scene must keep a child called
    // NextButton.
    static bool IsNextShown() { return View()->Owner().FindChild("NextButton")->IsActiveSelf(); }
    static bool IsTrayOpen() { return View()->TrayController()->TrayState() == BakingTrayController::eState::OPENED; }
};

TEST_F(FreeChoiceViewTest, WithAnExactNumberTheStepEndsByItselfAndOffersNoNextButton) {
    Open(R"(numberToAdd="1")");
    EXPECT_TRUE(IsTrayOpen());
    // Nothing has been added yet, and with an exact number the button stays hidden: the first pick
    // will end the step.
    EXPECT_FALSE(IsNextShown());
}

} // namespace
