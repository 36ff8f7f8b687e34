/*
 * Plays short recipes through the flow, recipe and minigame managers, and checks the choice of a
 * cake, the batter's colour on it, the payoff steps and a slicing step with nothing to cut. The
 * fixture opens a small flow on a home view; a test then provides its own recipe, starts the cake
 * minigame and drives the step views by taps and button presses. What one step leaves for the next
 * lies in the recipe manager and the data manager, so results are read there as well as from the
 * view. After a change of step the flow has to settle before the new view is looked up.
 */
#include "cooking/bowls/bowl.h"
#include "core/display/image_manager.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "engine/scene/scene.h"
#include "flow/minigames/game_tables.h"
#include "flow/minigames/minigame_manager.h"
#include "flow/navigation/flow_manager.h"
#include "flow/presentation/sprites/orvik_sprite.h"
#include "input_ui/scene_ui/ui_button.h"
#include "persistence/records/data_manager.h"
#include "recipe_engine/recipes/recipe_manager.h"
#include "steps_finishing/cake/cake.h"
#include "steps_finishing/cake/cake_entity_data.h"
#include "steps_finishing/cake/cake_selection_step_view.h"
#include "steps_finishing/payoff/payoff_step_views.h"
#include "steps_preparation/cutting/slicing_step_view.h"
#include "support/engine_test.h"
#include "support/flow_steps.h"
#include "trays/scroller/item_container.h"
#include "trays/scroller/scroll_data_item.h"
#include "trays/tray_list_controller.h"

#include <filesystem>

namespace {

// Four kinds of step appear in the recipes below, and each has one action and one view here,
// joined by the view key. A test that brings in another kind of step should add both.
constexpr const char* FLOW = R"(<flow>
  <action key="CLOSE"/>
  <action key="GO_TO_WORLD_MAP" view="HOME"/>
  <action key="GO_TO_CAKE_SELECTION_RECIPE_STEP" view="CAKE_SELECTION_RECIPE_STEP" reload="true"/>
  <action key="GO_TO_CUSTOM_PAYOFF_RECIPE_STEP" view="CUSTOM_PAYOFF_RECIPE_STEP" reload="true"/>
  <action key="GO_TO_PAYOFF_RECIPE_STEP" view="PAYOFF_RECIPE_STEP" reload="true"/>
  <action key="GO_TO_SLICING_RECIPE_STEP" view="SLICING_RECIPE_STEP" reload="true"/>
  <view key="HOME" name="Home"/>
  <view key="CAKE_SELECTION_RECIPE_STEP" name="CakeSelectionRecipeStep"/>
  <view key="CUSTOM_PAYOFF_RECIPE_STEP" name="CustomPayoffRecipeStep"/>
  <view key="PAYOFF_RECIPE_STEP" name="PayoffRecipeStep"/>
  <view key="SLICING_RECIPE_STEP" name="SlicingRecipeStep"/>
</flow>)";

// There is no tin in this recipe, so the cake starts as a bare placeholder and gets its kind only
// from the tray. The payoff names the same component in saveEntityDataID, which ties the saved
// record to the cake chosen a step earlier.
constexpr const char* CHOOSE_AND_CELEBRATE = R"(<recipe>
  <Components><Component name="Cake" prefabName="CakePlaceholder" type="DESSERT"/></Components>
  <steps>
    <CakeSelection>
      <components><component name="Cake"/></components>
      <Tray><ScrollData name="Cake" itemPrefab="CakeScrollDataItem">
        <ScrollItem name="CakeRound"/><ScrollItem name="CakeHeart"/><ScrollItem name="CakeStar"/>
      </ScrollData></Tray>
    </CakeSelection>
    <CustomPayoff saveEntityDataID="Cake"><components><component name="Cake" tag="SceneItem"/></components></CustomPayoff>
  </steps>
</recipe>)";

/// The cake chosen from a baked tin; what comes before the choice stands in `stepsBefore`.
std::string ChooseFromTheTin(const std::string& stepsBefore = "") {
    // The text passed in lands directly inside the steps element, so it must be whole step
    // elements. With nothing passed, the cake choice is the first step. The cake's copyFrom names
    // the mold, which is how the two components are linked.
    return R"(<recipe>
  <Components>
    <Component name="Mold" prefabName="Mold" type="BOWL"/>
    <Component name="Cake" prefabName="CakePlaceholder" type="DESSERT" copyFrom="Mold"/>
  </Components>
  <steps>)" +
           stepsBefore +
           R"(
    <CakeSelection>
      <components><component name="Cake"/></components>
      <Tray><ScrollData name="Cake" itemPrefab="CakeScrollDataItem">
        <ScrollItem name="CakeRound"/><ScrollItem name="CakeHeart"/><ScrollItem name="CakeStar"/>
      </ScrollData></Tray>
    </CakeSelection>
  </steps>
</recipe>)";
}

/// A payoff that shows a friend's completed order: the card comes to its place as the step starts.
class CardPayoffStepView : public PayoffStepView {
public:
    // A count and not a flag, so that a timer ending twice would show.
    int timersEnded = 0;

protected:
    // The base class starts the step first, and only then is the card asked for.
    void OnStepStarted() override {
        PayoffStepView::OnStepStarted();
        DisplaySpecialOrder();
    }
    // The base version is not called, so the end of the timer does nothing but count. The test can
    // then go on reading this view after the timer has run out.
    void OnTimerEnded() override { ++timersEnded; }
};

class CakeStepsTest : public EngineTest {
protected:
    // The flow and the home scene are provided before Launch, which names them. The recipe is left
    // to Start, because it differs from test to test.
    CakeStepsTest() {
        Provide("XML/TestFlow.xml", FLOW);
        Provide("Scenes/Home.xml", "<scene><object name='Home'><View/></object></scene>");
        FlowManager::Instance().Launch("XML/TestFlow", "HOME");
        Settle();
    }

    void Settle() { FlowSteps::Settle(*this); }

    // Provides the recipe before the minigame starts, since starting it opens the first step. The
    // minigame gets fresh default data, and two more seconds run after the flow has settled so
    // that opening movements can finish. Tests that replace a scene or register a type must do so
    // before calling this.
    void Start(const std::string& recipe) {
        Provide("XML/Recipes/Cake.xml", recipe);
        MinigameManager::Instance().SetMiniGameDatas(GameEnums::MinigameData());
        MinigameManager::Instance().StartMinigame(WorldMap::eMiniGameId::CAKE);
        Settle();
        RunSeconds(2.0f);
    }

    // Gives null when the view shown is of another type. Tests rely on that in both directions: to
    // see that a step has opened and to see that it has gone.
    template <class T>
    static T* View() {
        return dynamic_cast<T*>(FlowManager::Instance().CurrentView());
    }

    static ItemContainer& Container(const std::string& itemId) { return FlowSteps::Container(itemId); }

    // Looks the cake up afresh at each call. A choice from the tray replaces the cake object, so a
    // plain pointer kept from before a tap must not be used after it.
    static Cake* RecipeCake() {
        return RecipeManager::Instance().GetRecipeItem<Cake>("Cake", BakingEnums::eComponentTypes::DESSERT);
    }
};

TEST_F(CakeStepsTest, EachChoiceReplacesTheCakeAndTheChosenOneIsCelebratedAndSaved) {
    // The place that the cake takes held another cake before, iced and sprinkled.
    {
        // Fills the record that the new cake will be saved under. Icing, sprinkles and a candle
        // are set because the cake made below has none of them, so anything left over would show
        // at the end.
        auto earlier = DataManager::Instance().GetPersistentData<CakeEntityData>("CakeEntityObject0");
        earlier->SetIcingColors({"PinkIcing"});
        earlier->SetSprinkles({"Stars"});
        earlier->SetCandle(0, "CandleCoral");
    }
    Start(CHOOSE_AND_CELEBRATE);
    auto* choosing = View<CakeSelectionStepView>();
    ASSERT_NE(choosing, nullptr);
    // A Ref turns false once its object is destroyed, so it can be tested after the cake has been
    // replaced, where a raw pointer could not.
    const Ref<Cake> placeholder = RecipeCake();
    ASSERT_TRUE(placeholder);
    EXPECT_EQ(placeholder->CakeType(), "");

    choosing->OnItemTouchTap(Container("CakeRound"));
    const Ref<Cake> round = RecipeCake();
    // The heart is tapped twice on purpose: choosing the cake already on the stand must not count
    // it a second time.
    choosing->OnItemTouchTap(Container("CakeHeart"));
    choosing->OnItemTouchTap(Container("CakeHeart"));
    // Gives the replaced cakes time to be destroyed before the two Refs are tested.
    RunFrames(2);
    EXPECT_FALSE(placeholder);
    EXPECT_FALSE(round);
    ASSERT_NE(RecipeCake(), nullptr);
    EXPECT_EQ(RecipeCake()->CakeType(), "CakeHeart");
    // Three taps leave a single entry: the round cake's is taken away when the heart replaces it,
    // and the second heart tap keeps the amount at 1 instead of raising it to 2.
    EXPECT_EQ(choosing->GetStep()->AddedItems().size(), 1u);
    EXPECT_EQ(choosing->GetStep()->AddedItems().at("CakeHeart"), 1.0f);

    // The payoff needs no touch: it ends by itself once its sequence has played.
    choosing->Owner().FindChild("NextButton")->GetComponent<UIButton>()->OnButtonFire();
    Settle();
    EXPECT_NE(View<CustomPayoffStepView>(), nullptr);
    // Polls for up to 15 seconds and stops as soon as the payoff view is no longer the current
    // one.
    EXPECT_TRUE(RunUntil([] { return View<CustomPayoffStepView>() == nullptr; }, 15.0f));
    EXPECT_TRUE(MinigameManager::Instance().LastMiniGameSucceded());

    // Read only after the payoff has closed, since saving belongs to that step.
    const auto record = DataManager::Instance().GetPersistentData<CakeEntityData>("CakeEntityObject0");
    EXPECT_EQ(record->CakeType(), "CakeHeart");
    EXPECT_FALSE(record->Eated());
    EXPECT_TRUE(record->IsDirty());
    // The pink icing, the stars and the candle set at the start must all be gone: saving a cake
    // overwrites the whole record and does not merge into it.
    EXPECT_EQ(record->IcingColors(), std::vector<std::string>());
    EXPECT_EQ(record->Sprinkles(), std::vector<std::string>());
    EXPECT_EQ(record->Candle(0), std::nullopt);
    // The picture file carries the record's own name with .png added.
    EXPECT_TRUE(ImageManager::LoadTextureFromDisk(Cake::PictureFolder(), "CakeEntityObject0.png"));
}

TEST_F(CakeStepsTest, EveryCakeChosenTakesTheColourOfTheBatterInTheTin) {
    // The choice is the first step here, so it is already open while the tin is still empty. The
    // colour therefore has to be read when a cake is tapped, not when the step opens.
    Start(ChooseFromTheTin());
    auto* choosing = View<CakeSelectionStepView>();
    ASSERT_NE(choosing, nullptr);
    RecipeManager& recipes = RecipeManager::Instance();
    auto* tin = dynamic_cast<Bowl*>(recipes.LoadStepPersistantObject("Mold"));
    ASSERT_NE(tin, nullptr);
    // The same three drops are entered twice, once in the recipe and once in the bowl, because the
    // two keep their own accounts.
    recipes.AddIngredientToRecipe("FoodColoringBlue", 3, BakingEnums::eIngredientUnit::DROP);
    tin->AddIngredient("Flour", 200);
    tin->AddFoodColoring("FoodColoringBlue", 3);
    const Color batter = tin->GetAverageTint();
    // Guards the comparisons below: with a white batter they could pass on a cake that was never
    // tinted.
    ASSERT_NE(batter, Color::WHITE);

    // Two kinds in a row show that the second cake is coloured too, after it has replaced the
    // first.
    for (const char* kind : {"CakeStar", "CakeRound"}) {
        SCOPED_TRACE(kind);
        choosing->OnItemTouchTap(Container(kind));
        const Cake* cake = RecipeCake();
        ASSERT_NE(cake, nullptr);
        EXPECT_EQ(cake->DessertMainColor(), batter);
        auto* body = cake->Owner().FindChild("Eatable/Body")->GetComponent<OrvikSprite>();
        // Checks the material that draws the body as well as the colour the cake reports, since
        // one could be set without the other.
        EXPECT_EQ(body->GetMeshRenderer().OwnMaterial()->GetColor("_BatterColor"), batter);
    }
}

/// The tray's cakes, opened on a tin of batter with the food colouring named, or none.
class TrayCakesTest : public CakeStepsTest, public testing::WithParamInterface<std::string> {};

// Runs once for each value listed under Tins. It looks at the pictures in the tray, not at a
// chosen cake, so nothing is tapped in the selection step.
TEST_P(TrayCakesTest, AreBakedInTheBattersColourWithTheirOwnJamAndStayClipped) {
    // The tin is filled while an earlier step is shown, so that the choice opens on a baked sponge.
    Start(ChooseFromTheTin(R"(
    <Payoff takeRecipePhotoInPayoff="false"/>)"));
    auto* payoff = View<PayoffStepView>();
    ASSERT_NE(payoff, nullptr);
    RecipeManager& recipes = RecipeManager::Instance();
    auto* mold = dynamic_cast<Bowl*>(recipes.LoadStepPersistantObject("Mold"));
    ASSERT_NE(mold, nullptr);
    mold->AddIngredient("Flour", 200);
    const std::string& coloring = GetParam();
    if (!coloring.empty()) {
        recipes.AddIngredientToRecipe(coloring, 3, BakingEnums::eIngredientUnit::DROP);
        mold->AddFoodColoring(coloring, 3);
    }
    // Taken after the flour and the colouring are in, so it is the final tint of the tin.
    const Color batter = mold->GetAverageTint();
    payoff->Owner().FindChild("NextButton")->GetComponent<UIButton>()->OnButtonFire();
    Settle();
    ASSERT_NE(View<CakeSelectionStepView>(), nullptr);

    for (const std::string kind : {"CakeRound", "CakeHeart", "CakeStar"}) {
        SCOPED_TRACE(kind);
        // The picture shown inside the tray item, which is a separate object from the cake on the
        // stand.
        SceneObject* picture = Container(kind).GetScrollDataItem()->m_ToBeDisplayed;
        ASSERT_NE(picture, nullptr);
        const Material* sponge = picture->GetComponent<OrvikSprite>()->GetMeshRenderer().SharedMaterial().get();
        ASSERT_NE(sponge, nullptr);
        ASSERT_TRUE(sponge->HasProperty("_BatterColor")) << sponge->GetShader()->Name();
        ASSERT_TRUE(sponge->HasProperty("_PositionTop"));
        // A value below UNCLIPPED_TOP means that the tray has set a real clipping edge on this
        // material, so the tinted sponge is still cut off at the tray's border.
        EXPECT_LT(sponge->GetFloat("_PositionTop"), TrayListController::UNCLIPPED_TOP);
        // Without colouring the sponge keeps the golden it is drawn in, as the cake on the stand does.
        EXPECT_EQ(sponge->GetColor("_BatterColor"), coloring.empty() ? sponge->GetColor("_ArtColor") : batter);
        auto* jam = picture->FindChild("Filling")->GetComponent<OrvikSprite>();
        // The sprite name is the kind with Filling added, so CakeHeart must show CakeHeartFilling.
        EXPECT_EQ(jam->CurrentSprite(), kind + "Filling");
        // Without this property the jam's material cannot take the batter's colour.
        EXPECT_FALSE(jam->GetMeshRenderer().SharedMaterial()->HasProperty("_BatterColor"));
    }
}

INSTANTIATE_TEST_SUITE_P(Tins, TrayCakesTest, testing::Values("FoodColoringBlue", ""),
                         [](const testing::TestParamInfo<std::string>& info) {
                             // GoogleTest does not accept an empty name for a parameter, so the
                             // uncoloured case needs a word of its own.
                             return info.param.empty() ? std::string("Uncoloured") : info.param;
                         });

TEST_F(CakeStepsTest, APayoffStepOffersItsNextButtonAtOnce) {
    // A second payoff follows, so the one under test is not the last step of the recipe.
    Start(R"(<recipe><steps><Payoff takeRecipePhotoInPayoff="false"/><Payoff/></steps></recipe>)");
    auto* payoff = View<PayoffStepView>();
    ASSERT_NE(payoff, nullptr);
    EXPECT_TRUE(payoff->Owner().FindChild("NextButton")->IsActiveSelf());
}

TEST_F(CakeStepsTest, APayoffBringsTheOrdersCardToItsPlaceThenWaits) {
    // The scene below names this class as an element, so it has to be registered before the scene
    // is loaded.
    TypeRegistry::Current().Add<CardPayoffStepView>();
    // The card starts high up at y 900 and at half size. Its place is at 250, 120, turned by 10
    // degrees and at full size, so position, angle and scale must all change for the checks to
    // pass.
    Provide("Scenes/PayoffRecipeStep.xml", R"(<scene>
      <object template="Prefabs/GameScene/RecipeStepScene" name="PayoffRecipeStep">
        <CardPayoffStepView replaces="RecipeStepView" m_SpecialOrderItem="Card" m_SpecialOrderAnchor="CardPlace"/>
        <object template="Prefabs/GameScene/SpecialOrders/SpecialOrderItem" name="Card" position="0,900,0"
                scale="0.5,0.5,1"><SpecialOrderItem/></object>
        <object name="CardPlace" position="250,120,0" rotation="0,0,10"/>
      </object></scene>)");
    Start(R"(<recipe><steps><Payoff takeRecipePhotoInPayoff="false"/><Payoff/></steps></recipe>)");
    auto* payoff = View<CardPayoffStepView>();
    ASSERT_NE(payoff, nullptr);
    const Transform& card = payoff->Owner().FindChild("Card")->GetTransform();
    // The card has had the two seconds that Start runs to reach its place.
    EXPECT_NEAR(card.Position().x, 250.0f, 0.5f);
    EXPECT_NEAR(card.Position().y, 120.0f, 0.5f);
    EXPECT_NEAR(card.EulerAngles().z, 10.0f, 0.1f);
    EXPECT_NEAR(card.LocalScale().x, 1.0f, 1e-4f);
    // The timer must still be running once the card has arrived; it may end only in the four
    // seconds that follow.
    EXPECT_EQ(payoff->timersEnded, 0);
    EXPECT_TRUE(RunUntil([payoff] { return payoff->timersEnded == 1; }, 4.0f));
}

TEST_F(CakeStepsTest, ASlicingStepWithNothingToCutFinishesAtOnce) {
    Start(R"(<recipe><steps><Slicing/><Payoff/></steps></recipe>)");
    // Takes the error this step is expected to report, matched by a part of its text.
    EXPECT_TRUE(TakeError("finishes at once"));
    // The slicing step was passed without a touch, and the payoff after it is open.
    EXPECT_NE(View<PayoffStepView>(), nullptr);
}

} // namespace
