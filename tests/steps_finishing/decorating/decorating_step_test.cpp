/*
 * Plays a recipe with one decorating step and one payoff, and checks how treats tapped in the tray
 * become stickers on the cake, how they are counted and how they are saved. The constructor takes
 * the game as far as the open decorating step, so a test begins by tapping. The stage manager
 * holds the stickers and the recipe step holds the amounts added; the tests compare the two,
 * because the Next button depends on them agreeing.
 */
#include "activities_creative/stickers/decorating_sticker_on_stage_manager.h"
#include "engine/scene/scene.h"
#include "flow/minigames/game_tables.h"
#include "flow/minigames/minigame_manager.h"
#include "flow/navigation/flow_manager.h"
#include "input_ui/scene_ui/ui_button.h"
#include "persistence/records/data_manager.h"
#include "recipe_engine/recipes/recipe_manager.h"
#include "steps_finishing/cake/cake.h"
#include "steps_finishing/cake/cake_entity_data.h"
#include "steps_finishing/decorating/decorating_step_view.h"
#include "steps_finishing/payoff/payoff_step_views.h"
#include "support/engine_test.h"
#include "support/flow_steps.h"
#include "trays/draggable/dropped_item.h"
#include "trays/scroller/item_container.h"
#include "trays/scroller/scroll_data_item.h"

namespace {

constexpr const char* FLOW = R"(<flow>
  <action key="CLOSE"/>
  <action key="GO_TO_WORLD_MAP" view="HOME"/>
  <action key="GO_TO_DECORATING_RECIPE_STEP" view="DECORATING_RECIPE_STEP" reload="true"/>
  <action key="GO_TO_CUSTOM_PAYOFF_RECIPE_STEP" view="CUSTOM_PAYOFF_RECIPE_STEP" reload="true"/>
  <view key="HOME" name="Home"/>
  <view key="DECORATING_RECIPE_STEP" name="DecoratingRecipeStep"/>
  <view key="CUSTOM_PAYOFF_RECIPE_STEP" name="CustomPayoffRecipeStep"/>
</flow>)";

// Two treats are needed before Next appears, and a sticker starts at a scale of 0.9. Both numbers
// are checked below.
constexpr const char* DECORATE_TWICE = R"(<recipe>
  <Components><Component name="Cake" prefabName="Cakes/CakeRound" type="DESSERT"/></Components>
  <steps>
    <Decorating minRequired="2" stickerStartScale="0.9">
      <components><component name="Cake" tag="DecoratingObject"/></components>
      <Tray><ScrollData name="Decoration" scrollDataPrefab="DecorationsScrollData"/></Tray>
    </Decorating>
    <CustomPayoff saveEntityDataID="Cake"><components><component name="Cake" tag="SceneItem"/></components></CustomPayoff>
  </steps>
</recipe>)";

class DecoratingStepTest : public EngineTest {
protected:
    // The files must be provided before the flow and the minigame that load them. The last two
    // seconds let the step finish opening before a test touches it.
    DecoratingStepTest() {
        Provide("XML/TestFlow.xml", FLOW);
        Provide("Scenes/Home.xml", "<scene><object name='Home'><View/></object></scene>");
        Provide("XML/Recipes/Cake.xml", DECORATE_TWICE);
        FlowManager::Instance().Launch("XML/TestFlow", "HOME");
        Settle();
        MinigameManager::Instance().SetMiniGameDatas(GameEnums::MinigameData());
        MinigameManager::Instance().StartMinigame(WorldMap::eMiniGameId::CAKE);
        Settle();
        RunSeconds(2.0f);
    }

    void Settle() { FlowSteps::Settle(*this); }

    // Returns a reference, so a wrong or missing view is turned into an exception that says what
    // happened, where a null would crash the test.
    static DecoratingStepView& View() {
        auto* view = dynamic_cast<DecoratingStepView*>(FlowManager::Instance().CurrentView());
        if (view == nullptr) {
            throw std::logic_error("the decorating step is not open");
        }
        return *view;
    }

    static ItemContainer& Container(const std::string& itemId) { return FlowSteps::Container(itemId); }

    static bool IsNextShown() { return View().Owner().FindChild("NextButton")->IsActiveSelf(); }

    // An id that is not in the map counts as 0, so a treat never added and one taken away again
    // read the same.
    static float Added(const std::string& id) {
        const auto& added = View().GetStep()->AddedItems();
        return added.contains(id) ? added.at(id) : 0.0f;
    }
};

TEST_F(DecoratingStepTest, OnlyPlacedStickersCountAndNextFollowsThemOnAndOff) {
    auto& stage = *Scenes::FindComponent<DecoratingStickerOnStageManager>();
    EXPECT_EQ(stage.MaxNbSticker(), DecoratingStepView::MAX_DECORATIVE_ITEM);
    EXPECT_FALSE(IsNextShown());

    View().OnItemTouchTap(Container("Strawberry"));
    EXPECT_EQ(stage.StickersOnStage().size(), 1u);
    EXPECT_FALSE(IsNextShown()) << "two are needed";
    View().OnItemTouchTap(Container("Cherry"));
    EXPECT_TRUE(IsNextShown());
    // The scale is read in world space, so the scales of the parents are included in the 0.9 that
    // the recipe asks for.
    EXPECT_FLOAT_EQ(stage.StickersOnStage().front()->GetTransform().WorldScale().x, 0.9f);

    // A full stage refuses the sticker, and the wish must not be ticked for it.
    stage.SetMaxNbSticker(2);
    View().OnItemTouchTap(Container("Mint"));
    EXPECT_EQ(stage.StickersOnStage().size(), 2u);
    EXPECT_EQ(Added("Mint"), 0.0f);
    EXPECT_EQ(Added("Strawberry"), 1.0f);

    // Next is judged once the removed sticker has left, not while it is still counted.
    stage.RemoveSticker(*stage.StickersOnStage().back());
    EXPECT_EQ(Added("Strawberry"), 0.0f);
    EXPECT_EQ(Added("Cherry"), 1.0f);
    // One treat is left of the two needed, so the button has to go away again.
    EXPECT_FALSE(IsNextShown());
}

TEST_F(DecoratingStepTest, TappedTreatsLandApartOnTheCake) {
    // Plain random places in the scene's drop area put two of four within this of each other most of the time.
    constexpr float APART = 45.0f;
    auto& stage = *Scenes::FindComponent<DecoratingStickerOnStageManager>();
    // The greatest distance from the drop spot on each axis, to either side.
    const Vector2 spread = stage.DropItemMaxOffset();
    ASSERT_NE(stage.StickerOnStageFromTapPosition(), nullptr);
    const Vector3 spot = stage.StickerOnStageFromTapPosition()->Position();
    // The strawberry comes twice, so treats of the same kind must keep apart as well.
    for (const char* treat : {"Strawberry", "Cherry", "Mint", "Strawberry"}) {
        View().OnItemTouchTap(Container(treat));
    }
    const std::vector<SceneObject*> treats = stage.StickersOnStage();
    ASSERT_EQ(treats.size(), 4u);
    // Compares each pair once: four treats make six pairs.
    for (size_t first = 0; first < treats.size(); ++first) {
        const Vector3 place = treats[first]->GetTransform().Position();
        // The small margin allows for rounding in the positions.
        EXPECT_LE(std::abs(place.x - spot.x), spread.x + 0.01f);
        EXPECT_LE(std::abs(place.y - spot.y), spread.y + 0.01f);
        for (size_t second = first + 1; second < treats.size(); ++second) {
            // Measured in the plane only; the z values are dropped, so treats at different depths
            // do not count as apart.
            EXPECT_GT(glm::distance(Vector2(place), Vector2(treats[second]->GetTransform().Position())), APART)
                << "treats " << first << " and " << second << " lie on one another";
        }
    }
}

TEST_F(DecoratingStepTest, TheSavedCakeKeepsItsTreatsWhereTheChildLeftThem) {
    // The place held an earlier cake with a treat of its own.
    DataManager::Instance().GetPersistentData<CakeEntityData>("CakeEntityObject0")->SetTreats({{.itemId = "Mint"}});
    auto& stage = *Scenes::FindComponent<DecoratingStickerOnStageManager>();
    View().OnItemTouchTap(Container("Strawberry"));
    View().OnItemTouchTap(Container("Cherry"));
    SceneObject& turned = *stage.StickersOnStage().front();
    // An angle and a scale unlike the starting ones, so that a saved default could not pass for
    // what the child did.
    turned.GetTransform().SetLocalAngle(30.0f);
    turned.GetTransform().SetLocalScale({1.4f, 1.4f, 1.0f});

    View().Owner().FindChild("NextButton")->GetComponent<UIButton>()->OnButtonFire();
    Settle();
    ASSERT_NE(dynamic_cast<CustomPayoffStepView*>(FlowManager::Instance().CurrentView()), nullptr);
    const Cake* cake = RecipeManager::Instance().GetRecipeItem<Cake>("Cake", BakingEnums::eComponentTypes::DESSERT);
    ASSERT_NE(cake, nullptr);
    std::vector<CakeTreat> onCake;
    // Collects the treats from the cake in the payoff, where they have been carried over from the
    // stage. They are gathered before the wait below, while the cake is still there to be read.
    for (const DroppedItem* treat : cake->DecorativeAnchor()->GetComponentsInChildren<DroppedItem>()) {
        const Transform& transform = treat->GetTransform();
        onCake.push_back({.itemId = treat->ItemId(),
                          .localPosition = transform.LocalPosition(),
                          .angle = transform.LocalAngle(),
                          .localScale = transform.LocalScale()});
    }
    ASSERT_EQ(onCake.size(), 2u);
    // The record is read only after the minigame has succeeded, as the cake is saved during the
    // payoff.
    EXPECT_TRUE(RunUntil([] { return MinigameManager::Instance().LastMiniGameSucceded(); }, 15.0f));

    const auto record = DataManager::Instance().GetPersistentData<CakeEntityData>("CakeEntityObject0");
    // Compares whole lists, so the order of the treats counts along with id, place, angle and
    // scale.
    EXPECT_EQ(record->Treats(), onCake);
    // Equal lists alone would also pass if the turn had been lost on the way to the cake. This
    // makes sure that one treat still has its 30 degrees.
    EXPECT_TRUE(
        std::ranges::any_of(onCake, [](const CakeTreat& treat) { return std::abs(treat.angle - 30.0f) < 0.01f; }));
}

} // namespace
