/*
 * Plays the balloon activity through the real flow: the fixture launches a small flow file, starts
 * the balloon minigame and waits until the stand is the current view. The helpers then act in the
 * order a child would, with Pick choosing a design in the tray, PumpToSize filling the balloon and
 * Carry dragging it to a point in the world. Each helper finds its objects through the current
 * view when it is called, so it works only while the stand is open. The tests check the tray's
 * layout and a full round from a lost balloon to the outro.
 */
#include "activities_party/balloons/balloon_draggable_item_zone.h"
#include "activities_party/balloons/balloon_selection_and_inflate_step_view.h"
#include "activities_party/balloons/balloon_step_component.h"
#include "activities_party/balloons/balloons_bouquet_step_component.h"
#include "activities_party/balloons/inflation_machine.h"
#include "activities_party/dragging/draggable_item.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "flow/minigames/game_tables.h"
#include "flow/minigames/minigame_manager.h"
#include "flow/navigation/flow_manager.h"
#include "flow/presentation/cameras/camera_manager.h"
#include "flow/presentation/sprites/orvik_sprite.h"
#include "input_ui/scene_ui/ui_button.h"
#include "support/engine_test.h"
#include "support/flow_steps.h"
#include "trays/draggable/draggable_scroll_item_controller.h"
#include "trays/scroller/item_container.h"
#include "trays/scroller/scroll_data_item.h"
#include "worldmap_inhabitants/creations/balloon_bouquet.h"

namespace {

// A view's name is also the name of its scene file, so "Home" is found as Scenes/Home.xml. The
// last test recognises the end of the step by the name "BalloonOutroStep".
constexpr const char* FLOW = R"(<flow>
  <action key="CLOSE"/>
  <action key="GO_TO_BALLOON_SELECTION_AND_INFLATE_STEP" view="BALLOONS" reload="true"/>
  <action key="GO_TO_BALLOON_OUTRO_STEP" view="OUTRO" reload="true"/>
  <action key="GO_TO_WORLD_MAP" view="HOME"/>
  <view key="HOME" name="Home"/>
  <view key="BALLOONS" name="BalloonSelectionAndInflateStep"/>
  <view key="OUTRO" name="BalloonOutroStep"/>
</flow>)";

/// The stand without its sounds, its hand or its celebration.
constexpr const char* STAND = R"(<scene>
  <object template="Prefabs/GameScene/ActivityStepScene" name="BalloonSelectionAndInflateStep">
    <BalloonSelectionAndInflateStepView replaces="StepView" m_InflationMachine="Pump" m_BalloonBouquetAnchor="Anchor"/>
    <object template="Prefabs/GameScene/Balloons/Pump" name="Pump" position="-340,-280,0"/>
    <object name="Anchor" position="80,-250,0"/>
  </object>
</scene>)";

/// The balloon stand of the game, played by its pieces.
class BalloonStepTest : public EngineTest {
protected:
    // The flow and scene files are provided before Launch because launching already opens the home
    // view. Each change of view is given time to settle before the next one is asked for.
    BalloonStepTest() {
        Provide("XML/TestFlow.xml", FLOW);
        Provide("Scenes/Home.xml", "<scene><object name='Home'><View/></object></scene>");
        Provide("Scenes/BalloonSelectionAndInflateStep.xml", STAND);
        FlowManager::Instance().Launch("XML/TestFlow", "HOME");
        Settle();
        MinigameManager::Instance().SetMiniGameDatas(GameEnums::MinigameData());
        MinigameManager::Instance().StartMinigame(WorldMap::eMiniGameId::BALLOON);
        Settle();
        RunSeconds(1.0f);
    }

    void Settle() { FlowSteps::Settle(*this); }

    // Fetches the view anew on each call, since the flow replaces it. The cast gives null both for
    // no view and for a view of another type, and either one throws, so a test stops with a clear
    // message instead of a null access.
    static BalloonSelectionAndInflateStepView& View() {
        auto* view = dynamic_cast<BalloonSelectionAndInflateStepView*>(FlowManager::Instance().CurrentView());
        if (view == nullptr) {
            throw std::logic_error("the balloon stand is not open");
        }
        return *view;
    }

    // Hands the tap straight to the view, without a touch or any scrolling, for the first
    // container that holds the design. Containers can be without an item, hence the null check,
    // and a design that no container holds throws.
    static void Pick(const std::string& design) {
        for (ItemContainer* container : Scenes::FindComponents<ItemContainer>()) {
            if (container->GetScrollDataItem() != nullptr && container->GetScrollDataItem()->ItemId() == design) {
                View().OnItemTouchTap("ItemSelection", *container);
                return;
            }
        }
        throw std::logic_error("the tray does not show " + design);
    }

    /// Taps a frame apart until the pump holds the right size, then waits for it to be done.
    void PumpToSize() {
        auto& button = *View().Owner().FindDescendant("Button")->GetComponent<UIButton>();
        const InflationMachine& pump = *View().Owner().FindDescendant("Pump")->GetComponent<InflationMachine>();
        // The limit of 20 taps ends the loop if the pump never reaches the right size.
        for (int tap = 0; tap < 20 && pump.State() != InflationMachine::eState::OK; ++tap) {
            button.OnButtonDown();
            RunFrames(1);
            button.OnButtonUp();
            RunFrames(1);
        }
        // The pump has to hold the right size for half a second before it counts as a success, and
        // 0.7 seconds covers that.
        RunSeconds(0.7f);
    }

    // Reads the alpha of the first sprite under a place, which must be a valid index into the
    // bouquet's target zones.
    [[nodiscard]] static float Outline(int place) {
        return View().Bouquet()->TargetZones()[size_t(place)]->Owner().GetComponentInChildren<OrvikSprite>()->Alpha();
    }

    /// Holds the balloon by its string and lets it go at a point of the world, as the touch dispatcher would.
    void Carry(Vector2 to) {
        DraggableItem& balloon = *View().CurrentBalloon()->GetDraggableItem();
        const Camera& camera = *CameraManager::Instance().MainCamera();
        const Vector2 from(balloon.GetTransform().Position());
        TouchEvent touch;
        // Touches are given in screen coordinates, while the balloon and the goal are in world
        // coordinates, so each point goes through the main camera.
        touch.position = Vector2(camera.WorldToScreen(Vector3(from, 0.0f)));
        // A failed ASSERT leaves only this helper, and the calling test goes on after it.
        ASSERT_TRUE(balloon.OnTouchBegan(touch));
        constexpr int STEPS = 12;
        // The finger moves in twelve even steps with a frame after each, so step 3 is a quarter of
        // the way and step 12 is exactly the goal. The release then happens at that last position.
        for (int step = 1; step <= STEPS; ++step) {
            touch.phase = eTouchPhase::Moved;
            touch.position = Vector2(camera.WorldToScreen(Vector3(glm::mix(from, to, float(step) / STEPS), 0.0f)));
            balloon.OnTouchMoved(touch);
            RunFrames(1);
        }
        touch.phase = eTouchPhase::Ended;
        balloon.OnTouchEnded(touch);
    }
};

// A design is drawn round the middle of its place, so that those the tray's window holds are drawn inside it whole.
TEST_F(BalloonStepTest, TheTrayDrawsEveryDesignInItsWindowWhole) {
    const auto scrollers = Scenes::FindComponents<DraggableScrollItemController>();
    ASSERT_EQ(scrollers.size(), 1u);
    const float top = scrollers.front()->BeginClippingPoint()->Position().y;
    const float bottom = scrollers.front()->EndClippingPoint()->Position().y;
    constexpr float SLACK = 4.0f;
    int inside = 0;
    for (ItemContainer* container : Scenes::FindComponents<ItemContainer>()) {
        const ScrollDataItem* item = container->GetScrollDataItem();
        const float place = container->Owner().GetTransform().Position().y;
        // Only designs whose centre lies inside the window are measured. One scrolled past an edge
        // may be cut off and does not count.
        if (item == nullptr || !item->m_ToBeDisplayed || place > top || place < bottom) {
            continue;
        }
        SCOPED_TRACE(item->ItemId());
        const Renderer* picture = item->m_ToBeDisplayed->GetComponent<Renderer>();
        ASSERT_NE(picture, nullptr);
        // The picture's bounds may pass the window's edge by no more than the slack of 4 world
        // units, at the top and at the bottom.
        EXPECT_LE(picture->WorldBounds().Max().y, top + SLACK);
        EXPECT_GE(picture->WorldBounds().Min().y, bottom - SLACK);
        ++inside;
    }
    // The exact count also keeps the test from passing when the loop has skipped every container.
    EXPECT_EQ(inside, 3);
}

TEST_F(BalloonStepTest, ALostBalloonStartsAgainAndThreeInTheBunchEndTheStepWithoutACelebration) {
    Pick("RedBalloon");
    PumpToSize();
    // The first place lights up once the balloon is ready to be carried.
    EXPECT_FLOAT_EQ(Outline(0), 1.0f);

    // Let go on the open square: the outline goes although the stand has no sound for it, and the balloon comes back.
    Carry({-60, 300});
    RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(Outline(0), 0.0f);
    RunSeconds(3.5f);
    // The lost balloon has used up no place: the step is still at its first balloon and the bunch
    // is empty.
    EXPECT_EQ(View().CurrentStepComponentIndex(), 0);
    EXPECT_TRUE(View().AddedBalloons().empty());

    // The drop points lie around the bouquet anchor at (80, -250): 141 to the left, straight above
    // and 141 to the right, at heights of 150, 180 and 150 over it.
    const std::vector<std::pair<const char*, Vector2>> balloons{
        {"RedBalloon", {-61, -100}}, {"PinkBalloon", {80, -70}}, {"AmbroBalloon", {221, -100}}};
    for (size_t index = 0; index < balloons.size(); ++index) {
        SCOPED_TRACE(index);
        Pick(balloons[index].first);
        PumpToSize();
        Carry(balloons[index].second);
        // Gliding into a place takes one second, so the balloon has arrived before the count is
        // read.
        RunSeconds(1.2f);
        // After the third balloon the flow may already have left the stand, and View() would
        // throw, so the count is checked only for the first two.
        if (index + 1 < balloons.size()) {
            EXPECT_EQ(View().AddedBalloons().size(), index + 1);
        }
    }
    Settle();
    ASSERT_NE(FlowManager::Instance().CurrentView(), nullptr);
    EXPECT_EQ(FlowManager::Instance().CurrentView()->Owner().Name(), "BalloonOutroStep");
}

} // namespace
