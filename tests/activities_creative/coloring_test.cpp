/*
 * Tests the coloring step by playing it inside a small flow made of XML strings. The fixture
 * provides the flow, scenes, easel, crayon and step flow under the paths the engine loads from,
 * launches the home view and then starts an activity whose flow is the single coloring step. Most
 * tests speak to the view directly through OnNotify and OnItemTouchTap; the drag test uses a
 * simulated finger. Results are read from the canvas, the tool, the step's added items and the
 * events gathered by a listener object in the scene.
 */
#include "activities_creative/coloring/coloring_canvas.h"
#include "activities_creative/coloring/coloring_canvas_hint.h"
#include "activities_creative/coloring/coloring_step.h"
#include "activities_creative/coloring/coloring_step_view.h"
#include "activities_creative/coloring/coloring_tool.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/type_registry.h"
#include "flow/minigames/game_tables.h"
#include "flow/minigames/minigame_manager.h"
#include "flow/navigation/flow_manager.h"
#include "input_ui/touch/touchable_component.h"
#include "recipe_engine/step_flows/step_listener.h"
#include "support/engine_test.h"
#include "support/finger.h"
#include "support/flow_steps.h"
#include "trays/colors/color_scroll_data_item.h"
#include "trays/scroller/item_container.h"

/// Writes down the step events of its scene.
class EaselListener : public StepListener {
public:
    // The event name is a view onto text owned by the caller, so a string is built from it before
    // it is kept.
    void OnStepEvent(View&, Step&, std::string_view eventName, const Boxed&) override {
        Events.emplace_back(eventName);
    }

    std::vector<std::string> Events;
};

namespace {

using Texts = std::vector<std::string>;
using TouchState = TouchableComponent::TouchableComponentState;

// HOME is the view the fixture launches first, and ColoringStep names both the view and the scene
// file that the fixture provides for it.
constexpr const char* FLOW = R"(<flow>
  <action key="CLOSE"/>
  <action key="GO_TO_COLORING_STEP" view="COLORING" reload="true"/>
  <action key="GO_TO_WORLD_MAP" view="HOME"/>
  <view key="HOME" name="Home"/>
  <view key="COLORING" name="ColoringStep"/>
</flow>)";

// The anchor's position and scale are what the first test expects of the resting tool: x = 300 and
// scale (2, 2, 1). The Listener name must match the lookup in Events().
constexpr const char* SCENE = R"(<scene>
  <object template="Prefabs/GameScene/ActivityStepScene" name="ColoringStep">
    <ColoringStepView replaces="StepView" m_StepListener="Listener" m_ToolAnchor="ToolAnchor" m_ResetToolWhenOutOfZone="true"/>
    <object name="Listener"><EaselListener/></object>
    <object name="ToolAnchor" position="300,0,-5" scale="2,2,1"/>
  </object>
</scene>)";

// A square of paper 200 units wide, painted through a 256-pixel texture.
constexpr const char* EASEL = R"(<object name='Easel'>
  <StepItem m_ItemID='Easel'/>
  <object name='Paper'>
    <ColoringStepComponent m_ID='Paper' m_ColoringCanvas='Canvas' m_VisibleOnStart='true'/>
    <object name='Canvas' scale='200,200,1'>
      <MeshRenderer quad='1,1'/>
      <BoxCollider size='1,1,1'/>
      <ColoringCanvas m_Renderer='.' m_CanvasSize='256' m_IsEnabled='false'/>
    </object>
  </object>
</object>)";

// componentType matches the m_ID of the easel's Paper, which is also the key under which
// AddedUnder() finds the strokes. The pot names Red and Rubber are the ids that Container() is
// asked for, and Red's 255, 0, 0 becomes the brush colour (1, 0, 0, 1).
constexpr const char* STEP = R"(<flow><Steps>
  <Coloring componentType="Paper" toolPrefabPath="Crayon" useMaskHint="TRUE">
    <StepObjects><Object name='Easel' primaryComponent='true' activeOnStart='true'/></StepObjects>
    <Trays><Tray prefab="StepTray" trayName="ColoringSelection">
      <ScrollData name="Pots" scrollDataPrefab="StepScrollData" itemPrefab="PaintPotItem">
        <ScrollItem name="Red" r="255" g="0" b="0"/><ScrollItem name="Rubber" r="40" g="40" b="40"/>
      </ScrollData></Tray></Trays>
  </Coloring>
</Steps><PersistentObjects><PersistentObject name='Easel' prefabPath='Easel'/></PersistentObjects></flow>)";

// The tool's colour is read from Tip, its one colorable object; its material starts out white.
constexpr const char* CRAYON = R"(<object name='Crayon'>
  <ColoringTool m_ColorableObjects='Tip'/>
  <object name='Tip'><MeshRenderer quad='10,10'/></object>
</object>)";

class ColoringTest : public EngineTest {
protected:
    // EaselListener is registered before the scene that names it is loaded, and all the files are
    // provided before the launch. The step flow is stored under HairSalon because HAIR_SALON is
    // the activity started below. The last second of play lets the step come to rest before a test
    // begins.
    ColoringTest() {
        TypeRegistry::Current().Add<EaselListener>();
        Provide("XML/TestFlow.xml", FLOW);
        Provide("Scenes/Home.xml", "<scene><object name='Home'><View/></object></scene>");
        Provide("Scenes/ColoringStep.xml", SCENE);
        Provide("Prefabs/GameScene/StepItem/Easel.xml", EASEL);
        Provide("Prefabs/GameScene/GameItems/ColoringTools/Crayon.xml", CRAYON);
        Provide("XML/InGameFlow/HairSalon.xml", STEP);
        FlowManager::Instance().Launch("XML/TestFlow", "HOME");
        Settle();
        MinigameManager::Instance().SetMiniGameDatas(GameEnums::MinigameData());
        MinigameManager::Instance().StartMinigame(WorldMap::eMiniGameId::HAIR_SALON);
        Settle();
        RunSeconds(1.0f);
    }

    void Settle() { FlowSteps::Settle(*this); }

    // A missing view and a view of another type both give a null cast, so one check covers both
    // and stops the test with a clear message.
    static ColoringStepView& View() {
        auto* view = dynamic_cast<ColoringStepView*>(FlowManager::Instance().CurrentView());
        if (view == nullptr) {
            throw std::logic_error("the coloring step is not open");
        }
        return *view;
    }

    static ColoringCanvas& Canvas() { return *View().ColoringCanvases().at(0); }

    static ItemContainer& Container(const std::string& itemId) { return FlowSteps::Container(itemId); }

    // Sends one complete touch straight to the view, with no screen position or finger involved,
    // so what it counts does not depend on where the canvas lies.
    static void Stroke() {
        View().OnNotify(Canvas(), TouchState::TouchBegan);
        View().OnNotify(Canvas(), TouchState::TouchMoved);
        View().OnNotify(Canvas(), TouchState::TouchEnded);
    }

    // Colours that were never used have no entry at all, so both levels are looked up first; a
    // missing entry reads as zero strokes.
    static float AddedUnder(const std::string& color) {
        const auto& added = View().GetStep()->AddedItems();
        if (!added.contains("Paper") || !added.at("Paper").contains(color)) {
            return 0.0f;
        }
        return added.at("Paper").at(color);
    }

    // Returns the listener's live list, which keeps growing over the test, so indexes count from
    // the start of the scene.
    static const Texts& Events() {
        return View().Owner().FindDescendant("Listener")->GetComponent<EaselListener>()->Events;
    }

    static Color ToolColor() { return View().GetColoringTool()->Colorables().at(0)->SharedMaterial()->MainColor(); }
};

TEST_F(ColoringTest, TheStepReadsItsToolAndHintAndOpensItsCanvasesUnderTheToolAtRest) {
    ASSERT_NE(View().GetStep(), nullptr);
    EXPECT_EQ(View().GetStep()->ToolTemplatePath(), "Crayon");
    EXPECT_TRUE(View().GetStep()->MaskHint());
    ASSERT_EQ(View().ColoringCanvases().size(), 1U);
    // The prefab sets m_IsEnabled to false, so an enabled canvas shows that the step opened it.
    EXPECT_TRUE(Canvas().IsEnabled());
    const Transform& tool = View().GetColoringTool()->Owner().GetTransform();
    EXPECT_NEAR(tool.Position().x, 300.0f, 0.5f);
    EXPECT_EQ(tool.LocalScale(), Vector3(2, 2, 1));
}

TEST_F(ColoringTest, EachStrokeCountsOnceForTheColourOfItsPastilleAndNothingWithout) {
    // With no colour chosen, the stroke still raises its start and end events but adds nothing to
    // the step.
    Stroke();
    EXPECT_EQ(AddedUnder("Red"), 0.0f);
    EXPECT_EQ(Events(), (Texts{"ColoringStarted", "ColoringEnded"}));

    View().OnItemTouchTap("ColoringSelection", Container("Red"));
    EXPECT_EQ(Canvas().BrushColor(), Color(1, 0, 0, 1));
    EXPECT_EQ(ToolColor(), Color(1, 0, 0, 1));
    for (int stroke = 0; stroke < 3; ++stroke) {
        Stroke();
    }
    EXPECT_EQ(AddedUnder("Red"), 3.0f);
    EXPECT_EQ(View().CurrentColor(), "Red");
    // The colourless stroke left two events, at indexes 0 and 1, so choosing the pot is the third,
    // at index 2.
    EXPECT_EQ(Events().at(2), "ColorSelected");
    // The tool is in use between the touch's start and end, and glides home afterwards.
    View().OnNotify(Canvas(), TouchState::TouchBegan);
    EXPECT_TRUE(View().GetColoringTool()->IsInUse());
    EXPECT_FALSE(View().IsToolReturning());
    View().OnNotify(Canvas(), TouchState::TouchEnded);
    EXPECT_FALSE(View().GetColoringTool()->IsInUse());
    EXPECT_TRUE(View().IsToolReturning());
    // The glide home takes time: the tool is still returning right after the touch ends and has
    // arrived once 1.1 seconds have passed.
    RunSeconds(1.1f);
    EXPECT_FALSE(View().IsToolReturning());
    EXPECT_NEAR(View().GetColoringTool()->Owner().GetTransform().Position().x, 300.0f, 0.5f);
}

TEST_F(ColoringTest, AColourFromTheItemTrayRecoloursTheBrushesOnly) {
    // The tray's name decides the effect. The same pot tapped in ColoringSelection also colours
    // the tool and raises ColorSelected.
    View().OnItemTouchTap("ItemSelection", Container("Red"));
    EXPECT_EQ(Canvas().BrushColor(), Color(1, 0, 0, 1));
    EXPECT_EQ(ToolColor(), Color::WHITE);
    EXPECT_TRUE(Events().empty());
    EXPECT_EQ(View().CurrentColor(), "Red");
}

TEST_F(ColoringTest, ThePastilleSetsTheBrushTypeAndAScaleRelativeToTheCanvasOnScreen) {
    auto& red = dynamic_cast<ColoringStepScrollDataItem&>(*Container("Red").GetScrollDataItem());
    Canvas().OnPastilleChanged(red);
    // LINE is expected although the pot in the step flow gives no brush type.
    EXPECT_EQ(Canvas().BrushType(), ColoringCanvas::eBrushType::LINE);
    // 256 pixels over 200 units.
    EXPECT_NEAR(Canvas().BrushScale(), 1.28f, 0.001f);

    Canvas().SetBrushType(ColoringCanvas::eBrushType::ERASER);
    // The eraser paints in white, so the brush colour changes without a new pot.
    EXPECT_EQ(Canvas().BrushColor(), Color::WHITE);
}

TEST_F(ColoringTest, ADisabledCanvasRefusesATouchButStillFollowsTheFinger) {
    Canvas().SetIsEnabled(false);
    const Vector2 screen = Drive::ScreenPointOfWorld({40.0f, -30.0f});
    // The touch is refused, yet TouchPosition() moves to it: the position is recorded whether or
    // not the canvas is enabled.
    EXPECT_FALSE(Canvas().OnTouchBegan(TouchEvent{.position = screen}));
    EXPECT_NEAR(Canvas().TouchPosition().x, 40.0f, 0.5f);
    EXPECT_NEAR(Canvas().TouchPosition().y, -30.0f, 0.5f);
    Canvas().SetIsEnabled(true);
    EXPECT_TRUE(Canvas().OnTouchBegan(TouchEvent{.position = screen}));
}

TEST_F(ColoringTest, AToolDraggedFarOutsideTheCanvasesLetsGoOfTheFinger) {
    Finger finger(*this);
    finger.Down(AtWorld(0, 0));
    ASSERT_TRUE(View().GetColoringTool()->IsInUse());
    // The paper reaches 100 units from its centre, and the margin 50 more.
    finger.MoveTo(AtWorld(140, 0), 0.2f);
    EXPECT_TRUE(View().GetColoringTool()->IsInUse());
    EXPECT_NEAR(View().GetColoringTool()->Owner().GetTransform().Position().x, 140.0f, 1.0f);
    // Together they make a limit of 150 units: at 140 the tool is still held, at 190 it has let go
    // although the finger is still down.
    finger.MoveTo(AtWorld(190, 0), 0.2f);
    EXPECT_FALSE(View().GetColoringTool()->IsInUse());
    finger.Up();
}

TEST_F(ColoringTest, AHintWithNoWaitPulsesUpAndDownEachSecond) {
    auto& hint = Spawn<ColoringCanvasHint>(R"(<object name='Mask'>
        <MeshRenderer quad='10,10'/><ColoringCanvasHint m_WaitingTime='0'/></object>)");
    // Reads the alpha afresh at each call, so the same lambda samples the pulse at every moment
    // below.
    const auto alpha = [&] { return hint.GetComponent<Renderer>()->SharedMaterial()->MainColor().a; };
    EXPECT_EQ(alpha(), 0.0f);
    hint.StartHint();
    // The alpha climbs from 0 to 1 over the first second and falls back over the next: 0.5 at 0.5
    // s, 1 at 1 s, 0 at 2 s and 1 again at 3 s. The 0.05 tolerance leaves room for frame steps.
    RunSeconds(0.5f);
    EXPECT_NEAR(alpha(), 0.5f, 0.05f);
    RunSeconds(0.5f);
    EXPECT_NEAR(alpha(), 1.0f, 0.05f);
    RunSeconds(1.0f);
    EXPECT_NEAR(alpha(), 0.0f, 0.05f);
    RunSeconds(1.0f);
    EXPECT_NEAR(alpha(), 1.0f, 0.05f);
    hint.StopHint();
    // Stopped at full alpha, the hint has to be wholly invisible half a second later.
    RunSeconds(0.5f);
    EXPECT_EQ(alpha(), 0.0f);
}

} // namespace
