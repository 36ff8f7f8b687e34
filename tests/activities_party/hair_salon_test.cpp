/*
 * Takes the child Kirsa through the hair salon, from styling to colouring. In the styling step a
 * chosen hairstyle brings out a tool, a touch on the hair sets the tool to work, and the style
 * changes when its time is up. Next leads to the colouring step, where each streak has a canvas
 * that fills once it is covered, and leaving that step saves style and colour to the child's
 * record. The fixture opens the salon in its constructor, so each test starts at the styling step.
 */
#include "activities_party/customization/character_step_item.h"
#include "activities_party/hair/custom_coloring_tool.h"
#include "activities_party/hair/hair_coloring_canvas.h"
#include "activities_party/hair/hair_coloring_step_view.h"
#include "activities_party/hair/hair_customization_component.h"
#include "activities_party/hair/hair_customization_step_view.h"
#include "activities_party/hair/hair_tool.h"
#include "activities_party/wardrobe/hair_assets.h"
#include "core/pause/pause_manager.h"
#include "engine/render/image.h"
#include "engine/render/particles/particle_emitter.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "flow/minigames/game_tables.h"
#include "flow/minigames/minigame_manager.h"
#include "flow/navigation/flow_manager.h"
#include "input_ui/scene_ui/ui_button.h"
#include "input_ui/touch/touchable_component.h"
#include "input_ui/touch/touchable_object.h"
#include "persistence/records/data_manager.h"
#include "recipe_engine/step_flows/step.h"
#include "steps_finishing/drawing/canvas_evaluation.h"
#include "support/engine_test.h"
#include "support/flow_steps.h"
#include "trays/scroller/item_container.h"
#include "trays/scroller/scroll_data_item.h"
#include "worldmap_inhabitants/character_entity_data.h"

namespace {

using TouchState = TouchableComponent::TouchableComponentState;
using Tool = HairTool::eToolType;

constexpr const char* FLOW = R"(<flow>
  <action key="CLOSE"/>
  <action key="GO_TO_HAIR_CUSTOMIZATION_STEP" view="HAIR" reload="true"/>
  <action key="GO_TO_COLORING_STEP" view="COLORING" reload="true"/>
  <action key="GO_TO_WORLD_MAP" view="HOME"/>
  <view key="HOME" name="Home"/>
  <view key="HAIR" name="HairCustomizationStep"/>
  <view key="COLORING" name="ColoringStep"/>
</flow>)";

TEST(HairAssets, EachHairstyleHasItsHairAndItsTool) {
    // Each row is checked in both directions and for its tool. Bun has the same id as item and as
    // hair, while TillyHairStyle stands for TDW.
    struct Row {
        const char* itemId;
        const char* hairId;
        Tool tool;
    };
    for (const Row& row :
         {Row{"QuennaHairStyle", "Quen", Tool::STRAIGHTENER}, Row{"CitroHairStyle", "Citro", Tool::BRAIDER},
          Row{"TillyHairStyle", "TDW", Tool::HAIRDRYER}, Row{"Bun", "Bun", Tool::SCISSORS}}) {
        EXPECT_EQ(HairAssets::ItemIdToHairId(row.itemId), row.hairId);
        EXPECT_EQ(HairAssets::HairIdToItemId(row.hairId), row.itemId);
        EXPECT_EQ(HairAssets::ItemIdToToolType(row.itemId), row.tool);
    }
    // An unknown item comes back as its own hair id, but it has no tool, so callers must be ready
    // for an empty result.
    EXPECT_EQ(HairAssets::ItemIdToHairId("Mohawk"), "Mohawk");
    EXPECT_EQ(HairAssets::ItemIdToToolType("Mohawk"), std::nullopt);
}

class HairSalonTest : public EngineTest {
protected:
    // The minigame data and the record have to exist before the salon starts. The final second
    // lets the step finish opening.
    HairSalonTest() {
        Provide("XML/TestFlow.xml", FLOW);
        Provide("Scenes/Home.xml", "<scene><object name='Home'><View/></object></scene>");
        FlowManager::Instance().Launch("XML/TestFlow", "HOME");
        Settle();
        MinigameManager::Instance().SetMiniGameDatas(GameEnums::MinigameData());
        m_Record = DataManager::Instance().CreatePersistentData<CharacterEntityData>("Kirsa");
        MinigameManager::Instance().StartMinigame(WorldMap::eMiniGameId::HAIR_SALON,
                                                  MakeTable({{"CharacterEntityId", "Kirsa"}}));
        Settle();
        RunSeconds(1.0f);
    }

    void Settle() { FlowSteps::Settle(*this); }

    // The type names the step that a test expects to be open, and any other view makes this throw.
    // StepView, the common type, serves for what both steps share, such as the Next button.
    template <class V>
    static V& View() {
        auto* view = dynamic_cast<V*>(FlowManager::Instance().CurrentView());
        if (view == nullptr) {
            throw std::logic_error("the step is not open");
        }
        return *view;
    }

    static ItemContainer& Container(const std::string& itemId) { return FlowSteps::Container(itemId); }

    // Takes the first touchable object in the scene to be the hair, and throws if there is none.
    static TouchableObject& Hair() { return *Scenes::FindComponents<TouchableObject>().at(0); }

    // Sends only the start of a touch, with no move or end. That is enough to set the tool to
    // work.
    static void WorkTheHair() { View<HairCustomizationStepView>().OnNotify(Hair(), TouchState::TouchBegan); }

    // Flattens the step's items into a list of ids and drops their types and quantities.
    static std::vector<std::string> Added() {
        std::vector<std::string> ids;
        for (const auto& [type, items] : View<StepView>().GetStep()->AddedItems()) {
            for (const auto& [id, quantity] : items) {
                ids.push_back(id);
            }
        }
        return ids;
    }

    static bool NextShown() { return View<StepView>().Owner().FindChild("NextButton")->IsActiveSelf(); }

    // Hands the view the button's fire state directly, so no finger has to reach the button.
    static void PressNext() {
        auto& next = *View<StepView>().Owner().FindChild("NextButton")->GetComponent<UIButton>();
        View<StepView>().OnNotify(next, ButtonComponent::ButtonState::ButtonFire);
    }

    // Works only while the styling step is open. The 1.7 seconds outlast the tool, which the first
    // salon test shows to need more than 1 and at most 1.6 seconds.
    void StyleTheBun() {
        View<HairCustomizationStepView>().OnItemTouchTap("ItemSelection", Container("Bun"));
        WorkTheHair();
        RunSeconds(1.7f);
    }

    std::shared_ptr<CharacterEntityData> m_Record;
};

TEST_F(HairSalonTest, TheToolChangesTheHairOnceItsTimeIsUpAndTheStyleCountsForTheWish) {
    auto& view = View<HairCustomizationStepView>();
    // The child's own style is the one picked out at first.
    EXPECT_EQ(view.CurrentHairstyle(), "");
    // The component's id is the child's name followed by Hair.
    EXPECT_EQ(view.CharacterComponent()->ID(), "KirsaHair");
    EXPECT_FALSE(NextShown());

    view.OnItemTouchTap("ItemSelection", Container("Bun"));
    // The tool exists only after a style has been tapped, and the next lines read from it.
    ASSERT_NE(view.GetHairTool(), nullptr);
    EXPECT_EQ(view.GetHairTool()->ToolType(), Tool::SCISSORS);
    EXPECT_EQ(view.GetHairTool()->ToolStyle(), "Bun");

    // A short touch is enough; the pause holds the change back.
    WorkTheHair();
    RunSeconds(1.0f);
    PauseManager::Instance().Pause();
    // Three seconds have now passed, but only one of them counts for the tool. The 0.6 seconds
    // after the pause bring it to 1.6, and the change happens within them.
    RunSeconds(2.0f);
    EXPECT_FALSE(view.IsSwapped());
    PauseManager::Instance().Resume();
    RunSeconds(0.6f);
    EXPECT_TRUE(view.IsSwapped());
    EXPECT_EQ(view.CurrentHairstyle(), "Bun");
    EXPECT_EQ(view.CharacterComponent()->CurrentTheme(), "Bun");
    // The tool is put away once the style has changed, so a new one has to be chosen before the
    // hair can change again.
    EXPECT_EQ(view.GetHairTool(), nullptr);
    EXPECT_EQ(Added(), (std::vector<std::string>{"Bun"}));
    EXPECT_TRUE(NextShown());
    EXPECT_NE(Scenes::FindObject("Hair_Bun_Front_K_child"), nullptr);
}

TEST_F(HairSalonTest, AHairstyleDroppedFromTheTrayAfterAChangeChangesTheHairAgain) {
    StyleTheBun();
    auto& view = View<HairCustomizationStepView>();
    ASSERT_TRUE(view.IsSwapped());
    // Uses a drop where the other tests use a tap; both must bring out the tool for the new style.
    view.OnItemTouchDrop("ItemSelection", Container("CitroHairStyle"));
    // Next was shown after the bun. It goes away again until the newly chosen style is finished.
    EXPECT_FALSE(NextShown());
    WorkTheHair();
    RunSeconds(1.7f);
    EXPECT_EQ(view.CurrentHairstyle(), "Citro");
    // The new style replaces the old one among the step's items.
    EXPECT_EQ(Added(), (std::vector<std::string>{"CitroHairStyle"}));
}

TEST_F(HairSalonTest, StreaksFillOnceCoveredAndTheirColourIsSavedWithTheOutfit) {
    StyleTheBun();
    PressNext();
    Settle();
    RunSeconds(1.0f);
    auto& view = View<HairColoringStepView>();
    HairCustomizationComponent& hair = *view.CharacterComponent();
    ASSERT_EQ(hair.AllCanvas().size(), 1U);
    EXPECT_FALSE(NextShown());
    // The streaks start in the brush's own colour.
    EXPECT_EQ(hair.CurrentStreaksColor(), "RGBA(1.000, 1.000, 1.000, 1.000)");

    HairColoringCanvas& streaks = *hair.AllCanvas().at(0);
    // Makes sure there are enough points to measure, so that the coverage read below means
    // something.
    ASSERT_GT(streaks.Evaluation()->CheckPointCount(), 10);
    // Marks all the check points as hit without painting, which brings the coverage to 1.
    streaks.Evaluation()->SetHits();
    view.OnItemTouchTap("ColoringSelection", Container("Violet"));
    // A new colour wipes the paint but keeps the coverage.
    EXPECT_EQ(streaks.BrushColor(), Color(167 / 255.0f, 151 / 255.0f, 245 / 255.0f, 1));
    EXPECT_FLOAT_EQ(streaks.Percentage(), 1.0f);
    // Full coverage alone does not fill the streaks. It is looked at on the next touch movement,
    // which the test sends below.
    EXPECT_FALSE(NextShown());
    streaks.NotifyObservers(TouchState::TouchMoved);
    EXPECT_TRUE(NextShown());
    // Filling starts the coverage again.
    EXPECT_FLOAT_EQ(streaks.Percentage(), 0.0f);

    // No time runs after this press, so the outfit must be saved at once.
    PressNext();
    const CharacterEntityData::Outfit& outfit = m_Record->ComponentCategories();
    EXPECT_EQ(outfit.at("Hair"), "Bun");
    // The brush colour 167, 151, 245 divided by 255 and rounded to three places gives 0.655, 0.592
    // and 0.961. The outfit keeps the colour as text in this form.
    EXPECT_EQ(outfit.at("StreakColor"), "RGBA(0.655, 0.592, 0.961, 1.000)");
}

// The brush's sparkles take its colour as a tint multiplied over their pictures, so only pale pictures keep the
// colour's hue: a golden one turns a violet brown.
TEST_F(HairSalonTest, TheBrushSparklesInItsOwnColour) {
    StyleTheBun();
    PressNext();
    Settle();
    View<HairColoringStepView>().OnItemTouchTap("ColoringSelection", Container("Violet"));
    SceneObject* sparkles = Scenes::FindObject("Sparkles");
    ASSERT_NE(sparkles, nullptr);
    const ParticleEmitter& emitter = *sparkles->GetComponent<ParticleEmitter>();
    EXPECT_EQ(emitter.StartColor(), Color(167 / 255.0f, 151 / 255.0f, 245 / 255.0f, 1));
    // Without this check an emitter with no pictures would pass, since the loop below would have
    // nothing to test.
    ASSERT_FALSE(emitter.Settings().sprites.sprites.empty());
    for (const Sprite& sprite : emitter.Settings().sprites.sprites) {
        ASSERT_TRUE(sprite);
        const Image& pixels = sprite.texture->Pixels();
        // Adds up the colours of the picture, each pixel weighted by its alpha, so that fully
        // transparent pixels do not count whatever colour they hold.
        glm::dvec3 sum{0.0};
        // The walk covers only this sprite's own region of the texture, so the rest of the texture
        // cannot affect the result.
        for (int y = static_cast<int>(sprite.region.y); y < static_cast<int>(sprite.region.y + sprite.region.height);
             ++y) {
            for (int x = static_cast<int>(sprite.region.x); x < static_cast<int>(sprite.region.x + sprite.region.width);
                 ++x) {
                const Color32 pixel = pixels.Pixel(x, y);
                sum += glm::dvec3(pixel.r, pixel.g, pixel.b) * static_cast<double>(pixel.a);
            }
        }
        // A picture that is wholly transparent or black would give a sum of zero and a division by
        // zero below.
        ASSERT_GT(sum.r + sum.g + sum.b, 0.0);
        const double palest = std::min({sum.r, sum.g, sum.b});
        const double brightest = std::max({sum.r, sum.g, sum.b});
        // Compares the weakest colour channel with the strongest. A pale picture averaging 255,
        // 240, 200 gives 0.78 and passes, while a golden one of 255, 200, 80 gives 0.31 and fails.
        EXPECT_GT(palest / brightest, 0.6) << sprite.region.x << "," << sprite.region.y;
    }
}

TEST_F(HairSalonTest, AHairstyleWithoutStreaksLetsTheChildGoOn) {
    // Replaces the canvas prefab of the bun's streaks with an object that has no canvas. It must
    // be in place before the colouring step opens.
    Provide("Prefabs/GameScene/HairStreakCanvas/CanvasHair_Bun_Streak_child.xml", "<object name='Nothing'/>");
    StyleTheBun();
    PressNext();
    Settle();
    RunSeconds(1.0f);
    EXPECT_TRUE(View<HairColoringStepView>().CharacterComponent()->AllCanvas().empty());
    // With nothing to fill, Next is there from the start, and choosing a colour must not take it
    // away again.
    EXPECT_TRUE(NextShown());
    View<HairColoringStepView>().OnItemTouchTap("ColoringSelection", Container("Violet"));
    EXPECT_TRUE(NextShown());
}

TEST_F(HairSalonTest, AStylingStepWithoutTheChildsHairIsAnErrorNamingTheStep) {
    // The fixture has already opened the salon, so the test goes home first and then starts it
    // again with the replaced flow file.
    FlowManager::Instance().TriggerAction("GO_TO_WORLD_MAP");
    Settle();
    // The character is on screen as the primary object, but the component type Wig leaves the step
    // without the hair it should style.
    Provide("XML/InGameFlow/HairSalon.xml", R"(<flow><Steps><HairCustomization componentType="Wig">
        <StepObjects><Object name="Character" primaryComponent="true" activeOnStart="true"/></StepObjects>
        </HairCustomization></Steps>
        <PersistentObjects><PersistentObject name="Character" prefabPath="Character"/></PersistentObjects></flow>)");
    MinigameManager::Instance().StartMinigame(WorldMap::eMiniGameId::HAIR_SALON,
                                              MakeTable({{"CharacterEntityId", "Kirsa"}}));
    Settle();
    EXPECT_TRUE(TakeError("has no hair component of the child on screen to style"));
    // The step still opens after the error, only without a component to work on.
    EXPECT_EQ(View<HairCustomizationStepView>().CharacterComponent(), nullptr);
}

TEST_F(HairSalonTest, AChildWithoutHairToColourIsAnErrorNamingTheStepAndTheChildCanGoOn) {
    // The styling itself needs the hair components, so they can be removed only after it is done.
    StyleTheBun();
    for (HairCustomizationComponent* hair : Scenes::FindComponents<HairCustomizationComponent>()) {
        // Destroyed at once, so that the colouring step opened by Next no longer finds any of
        // them.
        DestroyNow(hair);
    }
    PressNext();
    Settle();
    RunSeconds(1.0f);
    EXPECT_TRUE(TakeError("no hair component KirsaHair"));
    EXPECT_EQ(View<HairColoringStepView>().CharacterComponent(), nullptr);
    // The child must not get stuck: with no hair to colour, Next is shown without any painting.
    EXPECT_TRUE(NextShown());
}

} // namespace
