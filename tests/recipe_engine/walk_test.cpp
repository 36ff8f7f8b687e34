/*
 * Walks the recipe manager and the step manager through their steps with bare views, so that the
 * order of steps, the objects kept between them and the way they end can be seen alone. One recipe
 * and one activity are provided, each with a Juggle element for which no type is registered. A
 * test starts one of them, moves with the manager's own calls and settles the flow after each
 * move. It then reads the step from the parameters of the current view, and the outcome from the
 * minigame manager.
 */
#include "engine/scene/type_registry.h"
#include "flow/minigames/game_tables.h"
#include "flow/navigation/flow_manager.h"
#include "flow/views/view.h"
#include "recipe_engine/recipes/recipe_manager.h"
#include "recipe_engine/step_flows/step_manager.h"
#include "support/engine_test.h"
#include "support/flow_steps.h"

class StirRecipeStep : public RecipeStep {
public:
    // True for each Stir, the first included, so going back would pass over the start of the
    // recipe if the manager did not stop there.
    [[nodiscard]] bool ShouldSkipStepOnPrevious() const override { return true; }
    // Lets the recipe mark a step by its nickname to be passed over on the way forward.
    [[nodiscard]] bool AreRequirementsMet() const override { return StepNickName() != "Unmet"; }
    // One cup for each Stir, which makes the recipe's total show how many steps were counted.
    [[nodiscard]] std::vector<RecipeIngredient> IngredientsToAdd() const override {
        return {{"Milk", 1.0f, BakingEnums::eIngredientUnit::CUP}};
    }
};

class PickStep : public Step {};

namespace {

// Both kinds of step open the same bare view; the tests tell the steps apart by the view's STEP
// parameter.
constexpr const char* FLOW = R"(<flow>
  <action key="GO_TO_STIR_RECIPE_STEP" view="STEP" reload="true"/>
  <action key="GO_TO_PICK_STEP" view="STEP" reload="true"/>
  <action key="GO_TO_WORLD_MAP" view="HOME"/>
  <view key="HOME" name="Home"/><view key="STEP" name="Step"/>
</flow>)";

// Juggle cannot be built and takes no index, so the three Stirs are steps 0, 1 and 2. The bowl is
// named by the first as a component and by the last as the target of an action, which is why it
// has to last until the end.
constexpr const char* RECIPE = R"(<recipe>
  <Components><Component name="Bowl" prefabName="Plain" type="BOWL"/></Components>
  <steps>
    <Stir sceneSetupIndex="2.0">
      <components><component name="Bowl"/></components>
      <VoiceOvers><PromptVoiceOver key="IDLE" promptTime="8" firstPromptTime="3"><VoiceOver path="Hello"/></PromptVoiceOver></VoiceOvers>
      <Tray><ScrollData name="b"/><ScrollData name="a" spacing="90"/></Tray>
    </Stir>
    <Juggle/>
    <Stir stepNickName="Unmet"/>
    <Stir><Actions><Action type="Reset" itemID="Bowl" actionTime="DisplayCompleted"/></Actions></Stir>
  </steps>
</recipe>)";

// Unlike in the recipe, Juggle keeps its place here: the flow counts four steps, with nothing at
// index 2.
constexpr const char* ACTIVITY = R"(<flow>
  <Steps>
    <Pick><StepObjects><Object name="Doll" primaryComponent="true"/></StepObjects></Pick>
    <Pick requiresSelection="true" requiredKey="Hat" requiredValue="Crown"/>
    <Juggle/>
    <Pick/>
  </Steps>
  <PersistentObjects><PersistentObject name="Doll" prefabPath="Doll"/></PersistentObjects>
</flow>)";

class WalkTest : public EngineTest {
protected:
    WalkTest() {
        TypeRegistry::Current().Add<StirRecipeStep, PickStep>();
        Provide("XML/TestFlow.xml", FLOW);
        Provide("XML/Recipes/Cake.xml", RECIPE);
        Provide("XML/InGameFlow/DressUp.xml", ACTIVITY);
        Provide("Prefabs/GameScene/Bowl/Plain.xml", "<object name='Plain'><RecipeItem/></object>");
        Provide("Prefabs/GameScene/StepItem/Doll.xml", "<object name='Doll'><StepItem m_ItemID='Doll'/></object>");
        for (const std::string name : {"Home", "Step"}) {
            Provide("Scenes/" + name + ".xml", "<scene><object name='" + name + "'><View/></object></scene>");
        }
        FlowManager::Instance().Launch("XML/TestFlow", "HOME");
        Settle();
    }

    void Settle() { FlowSteps::Settle(*this); }

    void Start(WorldMap::eMiniGameId activity) {
        MinigameManager::Instance().SetMiniGameDatas(GameEnums::MinigameData());
        MinigameManager::Instance().StartMinigame(activity);
        // Both documents contain a Juggle, so either activity reports this error when it starts.
        EXPECT_TRUE(TakeError("element named Juggle"));
        Settle();
    }

    static Boxed ViewParameter(const char* key) { return FlowManager::Instance().CurrentView()->GetParameter(key); }
};

TEST_F(WalkTest, ARecipeKeepsItsBowlUntilItsLastStepAndFinishingEndsFirstTimeMode) {
    Start(WorldMap::eMiniGameId::CAKE);
    RecipeManager& recipes = RecipeManager::Instance();
    const RecipeStep* first = ViewParameter("STEP").Object<RecipeStep>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->SceneSetupIndex(), 2);
    // The first prompt has its own time, 3, and the usual 8 does not apply yet.
    EXPECT_EQ(first->CurrentPromptTime(), 3.0f);
    // The trays are ordered by name and not as written, so a comes first with its spacing of 90.
    EXPECT_EQ(first->GetBakingTrayData()->ScrollDatas().begin()->second.Spacing(), 90.0f);
    // Three Stirs of one cup each; the step that is later passed over counts too.
    EXPECT_EQ(recipes.CurrentRecipeIngredients().at("Milk").Quantity(), 3.0f);
    const Ref<RecipeItem> bowl = recipes.GetRecipeItem(first->RecipeStepBowl());

    recipes.GoToNextStep();
    // Unloads what belonged to the step just left, once the manager has already moved on.
    recipes.UnloadStepPersistentObjects(0);
    Settle();
    // Step 1 has unmet requirements, so the move goes from 0 to 2.
    EXPECT_EQ(ViewParameter("STEP").Object<RecipeStep>()->StepIndex(), 2);
    // The last step still needs the bowl, so unloading step 0 leaves it alone.
    EXPECT_TRUE(bowl);

    // There is no step after 2, so this ends the recipe as succeeded.
    recipes.GoToNextStep();
    recipes.UnloadStepPersistentObjects(2);
    Settle();
    EXPECT_FALSE(bowl);
    EXPECT_TRUE(MinigameManager::Instance().LastMiniGameSucceded());
    // The default passed is true, so false has to come from a value stored at the end.
    EXPECT_FALSE(RecipeManager::LoadRecipeFTUXValue("Cake", true));
}

TEST_F(WalkTest, GoingBackSkipsStepsButNeverTheFirst) {
    Start(WorldMap::eMiniGameId::CAKE);
    RecipeManager::Instance().GoToNextStep();
    Settle();
    // From step 2 the way back passes over step 1 and stops at 0, although that one asks to be
    // skipped as well.
    RecipeManager::Instance().GoToPreviousStep();
    Settle();
    EXPECT_EQ(ViewParameter("STEP").Object<RecipeStep>()->StepIndex(), 0);
    EXPECT_EQ(ViewParameter("STEP_NAVIGATION_KEY").ToString(), "PREVIOUS_STEP");
}

TEST_F(WalkTest, QuittingFailsAndKeepsOnlyWhatWasWritten) {
    Start(WorldMap::eMiniGameId::CAKE);
    RecipeManager& recipes = RecipeManager::Instance();
    // The list keeps repeated entries: two additions less one removal leave one Egg to be written.
    recipes.AddToSaveItemList("Egg", "Stir");
    recipes.AddToSaveItemList("Egg", "Stir");
    recipes.RemoveFromSaveItemList("Egg", "Stir");
    // Has to come before the exit, which clears what is held in memory; the items are read back
    // from storage at the end of the test.
    recipes.SaveItemsToDisk();
    recipes.ExitRecipe(true);
    RecipeManager::EndRecipe();
    Settle();
    EXPECT_TRUE(ViewParameter("EndFlowEvent") == MinigameManager::eEndFlowEvents::FAIL);
    EXPECT_TRUE(RecipeManager::LoadRecipeFTUXValue("Cake", true));
    EXPECT_TRUE(recipes.CurrentRecipeIngredients().empty());
    EXPECT_EQ(RecipeManager::GetItemsFromStep("Cake", "Stir"), std::vector<std::string>{"Egg"});
}

TEST_F(WalkTest, DestroyingTheManagerDestroysTheItemsItKept) {
    Start(WorldMap::eMiniGameId::CAKE);
    RecipeManager& recipes = RecipeManager::Instance();
    const Ref<RecipeItem> bowl = recipes.GetRecipeItem("Bowl");
    ASSERT_TRUE(bowl);
    // Ends the manager while a recipe is running. The reference to it is dead after the settle, so
    // the last check asks the class and not the object.
    Destroy(&recipes.Owner());
    Settle();
    EXPECT_FALSE(bowl);
    EXPECT_TRUE(RecipeManager::IsInstanceNull());
}

TEST_F(WalkTest, AFlowChoosesItsNextStepByTheFirstSelectionAndEndsAtAStepItCouldNotBuild) {
    Start(WorldMap::eMiniGameId::DRESS_UP);
    StepManager& steps = StepManager::Instance();
    const Ref<StepItem> doll = steps.GetMainActivePersistentObject();
    EXPECT_EQ(steps.GetGameFlow()->NbSteps(), 4);
    // Without a selection the next index is simply taken, even though step 1 asks for one.
    EXPECT_EQ(steps.FindNextStepIndex(nullptr), 1);
    // Only the first entry of the list is judged. Cap does not fit the required Crown, so step 1
    // is passed over although Crown comes second.
    EXPECT_EQ(steps.FindNextStepIndex(MakeTable({{"Hat", MakeList({"Cap", "Crown"})}})), 2);

    // GoldCrown contains Crown, and that is enough for step 1.
    steps.GoToNextStep(MakeTable({{"Hat", MakeList({"GoldCrown"})}}));
    Settle();
    EXPECT_EQ(ViewParameter("STEP").Object<Step>(), steps.GetStep(1));
    EXPECT_TRUE(doll);

    // The next index is 2, where Juggle left nothing, so the activity ends there as succeeded and
    // the current step stays the one at index 1.
    steps.GoToNextStep(nullptr);
    Settle();
    EXPECT_EQ(steps.GetStep(steps.CurrentStepIndex()), steps.GetStep(1));
    EXPECT_TRUE(MinigameManager::Instance().LastMiniGameSucceded());
    steps.EndCustomization();
    EXPECT_FALSE(doll);
}

} // namespace
