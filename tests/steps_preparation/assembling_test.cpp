/*
 * Spawns assembly parts and anchors on their own, without a recipe, and checks how a finger's
 * swipe or drag puts a part together and how an anchor keeps its item. Touches are given in world
 * positions, and a log listening to the part records the events in order. The log has to be
 * attached before the first touch, or early events would be missed.
 */
#include "input_ui/touch_test.h"
#include "steps_preparation/adding/assemble_controller.h"
#include "steps_preparation/adding/recipe_item_anchor.h"

namespace {

using eAssemblingEvent = AssembleController::eAssemblingEvent;

// The settings text is added to the AssembleController's attributes; an empty string leaves its
// default way of moving. Top starts at height 150, level with Apart, and has to end at Together's
// 20.
class AssemblingTest : public TouchTest {
protected:
    /// A part 200 by 100 whose smallest half-size is 50, so that a swipe must be longer than 60.
    AssembleController& SpawnPart(const std::string& settings) {
        auto& part = Spawn<AssembleController>(R"(<object name="Part">
            <BoxCollider size="200,100,200"/><BakingTouchableObject m_IsDraggable="false"/>
            <AssembleController m_TopLayer="Top" m_TopLayerSeparatedAnchor="Apart" m_TopLayerAssembledAnchor="Together" )" +
                                               settings + R"(/>
            <object name="Top" position="0,150"/><object name="Apart" position="0,150"/>
            <object name="Together" position="0,20"/></object>)");
        RunFrames();
        return part;
    }

    void Swipe(Vector2 from, Vector2 to) { m_Finger.Drag(AtWorld(from.x, from.y), AtWorld(to.x, to.y), 0.2f); }
};

TEST_F(AssemblingTest, OnlyALongEnoughMostlyVerticalSwipeTheRightWayAssembles) {
    auto& part = SpawnPart("");
    NotificationLog& log = Listen(part);
    // Three swipes that must fail: exactly 60 is not longer than 60; the diagonal is about 71 long
    // but as much sideways as down; the last is long enough but goes up.
    Swipe({0, 0}, {0, -60});
    Swipe({0, 0}, {-50, -50});
    Swipe({0, 0}, {0, 80});
    RunSeconds(1);
    EXPECT_TRUE(log.Take<eAssemblingEvent>().empty());
    EXPECT_FALSE(part.IsAssembling());

    // One unit more is enough. The second swipe arrives while the part is already moving and must
    // not start another ASSEMBLING.
    Swipe({0, 0}, {0, -61});
    Swipe({0, 0}, {0, -100});
    ASSERT_TRUE(RunUntil([&] { return part.IsAssembled(); }));
    RunSeconds(1);
    EXPECT_EQ(log.Take<eAssemblingEvent>(), (std::vector{eAssemblingEvent::ASSEMBLING, eAssemblingEvent::ASSEMBLED}));
    EXPECT_EQ(part.Owner().FindChild("Top")->GetTransform().Position(), Vector3(0, 20, 0));

    part.Reset();
    EXPECT_FALSE(part.IsAssembled());
    EXPECT_EQ(part.Owner().FindChild("Top")->GetTransform().Position(), Vector3(0, 150, 0));
}

TEST_F(AssemblingTest, ADraggedPartThatSnapsBeforeItsMoveEndsIsAssembledOnce) {
    auto& part = SpawnPart(R"(m_MoveType="DRAG" m_MoveDirection="DOWN" m_DragSnapThreshold="30")");
    NotificationLog& log = Listen(part);
    m_Finger.Down(AtWorld(0, 0));
    m_Finger.MoveTo(AtWorld(0, 40), 0.1f);
    m_Finger.Up();
    RunSeconds(2);
    EXPECT_TRUE(part.IsAssembled());
    EXPECT_EQ(part.GetTransform().Position().y, 20.0f);
    // A single pair of events shows that snapping into place and the end of the move do not both
    // report the assembly.
    EXPECT_EQ(log.Take<eAssemblingEvent>(), (std::vector{eAssemblingEvent::ASSEMBLING, eAssemblingEvent::ASSEMBLED}));
}

TEST_F(AssemblingTest, AnAnchorHoldsOneItemAndDestroysTheOneItReplaces) {
    auto& anchor = Spawn<RecipeItemAnchor>(R"(<object name="Slot" position="40,50,0" scale="2">
        <RecipeItemAnchor m_AnchorType="Candle"/></object>)");
    SceneObject& first = Spawn(R"(<object name="Pink" position="500,0,0"/>)");
    SceneObject& second = Spawn(R"(<object name="Gold"/>)");
    // The Ref turns false once its object is destroyed, so it can be tested after the replacement
    // where a plain reference could not.
    const Ref<SceneObject> firstRef = &first;
    anchor.SetItem("Pink", first);
    EXPECT_FALSE(anchor.IsAvailable());
    EXPECT_EQ(first.Parent(), &anchor.Owner());
    // The item leaves its own place at 500 and takes the anchor's position.
    EXPECT_EQ(first.GetTransform().Position(), Vector3(40, 50, 0));

    anchor.SetItem("Gold", second);
    EXPECT_FALSE(firstRef);
    EXPECT_EQ(anchor.Item(), &second);
    anchor.RemoveItem();
    EXPECT_TRUE(anchor.IsAvailable());
    EXPECT_EQ(anchor.Item(), nullptr);
    // Removing frees the slot and clears the item, but the last id stays readable. Use
    // IsAvailable, not the id, to tell whether the slot is empty.
    EXPECT_EQ(anchor.ItemId(), "Gold");
}

} // namespace
