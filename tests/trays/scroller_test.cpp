/*
 * Drives a scrolling item list in a running test app with a simulated finger, then checks where
 * its items stand and what its listener hears. Most tests call Build, which spawns scroller, list
 * and touch area from XML, registers the listener and runs two frames; they then drag, tap or call
 * ScrollTo, let frames pass and read positions. The expected numbers come from the layout: in the
 * longer lists centres are 150 apart and the first stands at -200, a gap of 50 inside the window's
 * edge at -300. The last test stands apart and checks how a held container is cloned.
 */
#include "flow/presentation/cameras/camera_manager.h"
#include "input_ui/touch/touch_manager.h"
#include "support/finger.h"
#include "trays/draggable/draggable_item_container_manager.h"
#include "trays/scroller/circular_scroll_item_controller.h"
#include "trays/scroller/item_manager.h"

#include <cmath>

#include <fmt/format.h>

namespace {

using Texts = std::vector<std::string>;

class Listener : public ItemManager {
public:
    Texts taps;
    int fireCount = 0;
    int snapCount = 0;
    int finishCount = 0;

protected:
    void OnItemTouchTap(ItemContainer& container) override { taps.push_back(container.m_ItemId); }
    void OnButtonFire(UIButton&) override { ++fireCount; }
    void OnItemSnap(ScrollDataItem*) override { ++snapCount; }
    void OnScrollFinished() override { ++finishCount; }
};

/// Items are 100 units square, and their ids are their numbers. The window is 600 units long, round the origin.
class ScrollerTest : public EngineTest {
protected:
    static std::string ListOf(int count) {
        std::string items;
        for (int index = 0; index < count; ++index) {
            // The name is padded because the list sorts by name: unpadded, "10" would come before
            // "2", and ItemAt(n) would no longer be item n. The id stays unpadded, so item 7 has
            // the id "7".
            items += fmt::format(R"(<object name="{0:02}"><ScrollDataItem m_ItemId="{0}" m_ToBeDisplayed="Icon"/>
                <object name="Icon"><BoxCollider size="100,100,1"/></object></object>)",
                                 index);
        }
        return R"(<object name="List"><ScrollData/>)" + items + "</object>";
    }

    void Build(int count, const std::string& settings = {}, bool isVertical = false,
               const std::string& kind = "ScrollItemController") {
        TouchManager& touches = TouchManager::Instance();
        if (Camera& camera = *CameraManager::Instance().GUICamera(); !touches.HasCamera(camera)) {
            touches.AddCamera(camera);
        }
        // The settings are pasted in as raw attributes after the fixed ones, so they must be
        // well-formed and must not repeat one of those. A vertical list begins at the top, at y
        // 300, and runs down. Pivot matters when the settings name it, as BuildWheel's do.
        m_Scroller = Spawn<ScrollItemController>(fmt::format(
            R"(<object name="Scroller" layer="GUI">
                 <{} m_InitialScrollData="List" m_BeginClippingPoint="Begin" m_EndClippingPoint="End"
                     m_IsVertical="{}" {}/>
                 <object name="Begin" position="{}"/>
                 <object name="End" position="{}"/>
                 <object name="Pivot" position="0,-300,0"/>
                 <object name="Area" position="0,0,-5">
                   <BoxCollider size="600,600,1"/><ScrollTouchController m_ScrollItemController=".."/>
                 </object>
                 {}
               </object>)",
            kind, isVertical, settings, isVertical ? "0,300,0" : "-300,0,0", isVertical ? "0,-300,0" : "300,0,0",
            ListOf(count)));
        m_Listener = SpawnWith<Listener>();
        // Registered before the two frames run, so whatever is reported while the scroller settles
        // is counted too.
        m_Scroller->RegisterObserver(m_Listener);
        RunFrames(2);
    }

    void BuildWheel() {
        // Twelve items at 30 degrees close the full circle, which lets the wheel loop without a
        // seam.
        Build(12,
              R"(m_PivotPoint="Pivot" m_HiddenZoneAngle="70" m_AngleBetweenItems="30" m_IsLoopable="true"
                 m_SnapItems="true" m_SnapSpeed="5")",
              false, "CircularScrollItemController");
    }

    [[nodiscard]] Vector3 PositionOf(int item) const {
        const SceneObject& icon = *m_Scroller->GetScrollData()->ItemAt(item)->m_ToBeDisplayed;
        // The place of an inactive picture says nothing about the layout, so asking for one fails
        // the test. The test still goes on, and the position is returned all the same.
        EXPECT_TRUE(icon.IsActiveInHierarchy()) << "item " << item;
        return icon.GetTransform().Position();
    }

    // Holds at once when nothing is moving, so the scroll must have been started before this is
    // called. The result is false if the scroller is still moving when RunUntil gives up.
    bool ComesToRest() {
        return RunUntil([this] { return !m_Scroller->IsScrolling(); });
    }

    Ref<ScrollItemController> m_Scroller;
    Ref<Listener> m_Listener;
    Finger m_Finger{*this};
};

TEST_F(ScrollerTest, ListSortsByNameAndMovesListedEntries) {
    auto& list = Spawn<ScrollData>(R"(<object name="List"><ScrollData/>
        <object name="cherry"><ScrollDataItem m_ItemId="c"/></object>
        <object name="Banana"><ScrollDataItem m_ItemId="b"/></object>
        <object name="apple"><ScrollDataItem m_ItemId="a"/></object></object>)");
    const auto order = [&list] {
        std::string ids;
        for (const auto& item : list.ComponentList()) {
            ids += item->ItemId();
        }
        return ids;
    };
    // Sorting ignores case: by character code "Banana" would come before "apple" and give "bac".
    EXPECT_EQ(order(), "abc");
    // The first argument is the entry that moves and the second is its anchor, so c goes in front
    // of a.
    list.InsertBefore(list.ItemAt(2), list.ItemAt(0));
    EXPECT_EQ(order(), "cab");
    list.InsertAfter(list.ItemAt(0), list.ItemAt(1));
    EXPECT_EQ(order(), "acb");
    // The anchor is a fresh item that is not in the list. The moved entry, a, then goes to the
    // end: "acb" becomes "cba".
    list.InsertBefore(list.ItemAt(0), &SpawnWith<ScrollDataItem>());
    EXPECT_EQ(order(), "cba");
}

TEST_F(ScrollerTest, HighlightReachesAnItemWhenItComesIntoView) {
    Build(20);
    ScrollData& list = *m_Scroller->GetScrollData();
    // Item 15 would stand at -200 + 15 * 150 = 2050, far outside the window, so the list can only
    // remember the id for now. SnapToItem brings it in at once, with no frame run in between.
    list.HighlightItem("15");
    EXPECT_FALSE(list.ItemAt(15)->ItemIsHighlighted());
    m_Scroller->SnapToItem("15");
    EXPECT_TRUE(list.ItemAt(15)->ItemIsHighlighted());
}

TEST_F(ScrollerTest, ShortListIsSpreadEvenlyAndLongerOneGetsMoreContainers) {
    Build(3);
    EXPECT_FALSE(m_Scroller->IsScrollable());
    // Three items leave 600 - 300 = 300 units free, shared out as four gaps of 75. The first
    // centre is therefore at -300 + 75 + 50 = -175.
    EXPECT_NEAR(PositionOf(0).x, -175, 0.01);
    EXPECT_NEAR(PositionOf(2).x, 175, 0.01);

    m_Scroller->SetScrollData(&Spawn<ScrollData>(ListOf(15)));
    EXPECT_EQ(m_Scroller->ContainerCount(), 10);
    // Item 9 is the last of the ten that have a container. It stands at 1150, outside the window,
    // yet its picture is active.
    EXPECT_NEAR(PositionOf(9).x, -200 + 9 * 150, 0.01);
}

TEST_F(ScrollerTest, TapNamesTheItemAndAScrollIsNoTap) {
    Build(20);
    // Item 1 stands at -200 + 150 = -50. The drag that follows starts on item 2, at 100, and
    // carries it to -100 without adding a tap.
    m_Finger.Tap(AtWorld(-50, 0));
    m_Finger.Drag(AtWorld(100, 0), AtWorld(-100, 0));
    EXPECT_EQ(m_Listener->taps, Texts{"1"});
    EXPECT_NEAR(PositionOf(2).x, -100, 2);
}

TEST_F(ScrollerTest, ButtonInAnItemFiresOnATapButNotOnAScroll) {
    Build(20, R"(m_DetectsButtonsInItemContainer="true")");
    SceneObject& button =
        Spawn(R"(<object name="Button" layer="GUI"><BoxCollider size="80,80,1"/><UIButton/></object>)");
    button.SetParent(m_Scroller->GetScrollData()->ItemAt(1)->m_ToBeDisplayed, false);
    // The button was put into the picture after the containers had been set up, so they are
    // rebuilt with it in place.
    m_Scroller->ResetScrollController();
    RunFrames(2);
    m_Finger.Tap(At(button));
    EXPECT_EQ(m_Listener->fireCount, 1);
    m_Finger.Drag(At(button), At(button, {-120, 0}));
    EXPECT_EQ(m_Listener->fireCount, 1);
}

TEST_F(ScrollerTest, VerticalListStopsOneGapInsideEachEnd) {
    Build(12, R"(m_NbItemContainer="6")", true);
    // At a pitch of 150, item 11 starts at 200 - 11 * 150 = -1450 and needs 1250 units to reach
    // -200. Four drags of 500 are more than that, so the list is pushed against its end.
    for (int drag = 0; drag < 4; ++drag) {
        m_Finger.Drag(AtWorld(0, -250), AtWorld(0, 250));
    }
    EXPECT_NEAR(PositionOf(11).y, -200, 0.1);
    m_Scroller->ScrollTo(2000, 0);
    ASSERT_TRUE(ComesToRest());
    EXPECT_NEAR(PositionOf(0).y, 200, 0.1);
}

TEST_F(ScrollerTest, LoopingListTakesTheShortWayAndSnaps) {
    Build(12, R"(m_NbItemContainer="6" m_IsLoopable="true" m_SnapItems="true" m_FirstItemAtBegin="false")");
    // Item 10 is ten steps away in one direction and two in the other. Two steps are 300 units, or
    // 0.3 seconds at this speed; the long way would take 1.5 and miss the half second below.
    m_Scroller->ScrollTo(1000, "10");
    RunSeconds(0.5f);
    EXPECT_NEAR(PositionOf(10).x, 0, 0.1);
    EXPECT_NEAR(PositionOf(0).x, 300, 0.1);
    EXPECT_EQ(m_Listener->snapCount, 1);
    EXPECT_EQ(m_Listener->finishCount, 1);
}

TEST_F(ScrollerTest, OnASlowMachineARollStopsAtItsItemInsteadOfPassingIt) {
    // At a frame and a half a second, 3000 units a second would carry ten items past the centre in each frame.
    Build(12, R"(m_NbItemContainer="6" m_IsLoopable="true" m_SnapItems="true" m_FirstItemAtBegin="false")");
    m_Scroller->ScrollTo(3000, "4");
    // The frame limit makes a roll that never ends fail the check below instead of hanging the
    // run.
    for (int frame = 0; frame < 12 && m_Scroller->IsScrolling(); ++frame) {
        App().RunFrame(1.0f / 1.5f);
    }
    EXPECT_FALSE(m_Scroller->IsScrolling());
    EXPECT_NEAR(PositionOf(4).x, 0, 0.1);
    EXPECT_EQ(m_Listener->finishCount, 1);
}

TEST_F(ScrollerTest, ACentredLoopingListThatFitsShowsAllOfItselfAroundItsFirstItem) {
    // Four items of 100 fit between clipping points 600 apart: centring the first one would push the third out.
    Build(4, R"(m_IsLoopable="true" m_SnapItems="true" m_FirstItemAtBegin="false")", true);
    ASSERT_FALSE(m_Scroller->IsScrollable());
    for (int item = 0; item < 4; ++item) {
        // Half an item, 50 units, is added to its centre's distance, so the whole item has to lie
        // between the clipping points.
        EXPECT_LE(std::abs(PositionOf(item).y) + 50, 300) << "item " << item;
    }
    EXPECT_GT(PositionOf(3).y, PositionOf(0).y);
    EXPECT_GT(PositionOf(0).y, PositionOf(1).y);
    EXPECT_EQ(m_Scroller->GetSelectedComponentIndex(), 0);
}

TEST_F(ScrollerTest, ScrollAfterARebuildStartsWithoutAJump) {
    Build(20);
    m_Finger.Drag(AtWorld(250, 0), AtWorld(-250, 0));
    m_Scroller->ResetScrollController();
    m_Scroller->ScrollTo(600, 8);
    RunFrames();
    // The rebuild puts item 0 back at -200. One frame at 600 units a second, a sixtieth of a
    // second long, moves it by 10; any distance left over from the drag would show up here.
    EXPECT_NEAR(PositionOf(0).x, -210, 0.1);
}

TEST_F(ScrollerTest, FlickCoastsOnAndSpinGoesOnceRound) {
    Build(20, R"(m_ScrollBehaviourType="MOMENTUM" m_IsLoopable="true")");
    m_Finger.Drag(AtWorld(100, 0), AtWorld(-100, 0), 0.2f);
    EXPECT_TRUE(m_Scroller->IsScrollingMomentum());
    ASSERT_TRUE(ComesToRest());
    const float rest = PositionOf(4).x;
    // The finger brought it to 200, and lifted a frame after its last move: 500 units a second coast for 25 more.
    EXPECT_NEAR(rest, 175, 10);
    EXPECT_TRUE(m_Listener->taps.empty());

    m_Scroller->Scroll360Momentum();
    RunSeconds(0.3f);
    // Without this check, a spin that never started would pass, since the list would already be at
    // rest in the right place.
    EXPECT_TRUE(m_Scroller->IsScrolling());
    ASSERT_TRUE(ComesToRest());
    EXPECT_NEAR(PositionOf(4).x, rest, 10);
}

TEST_F(ScrollerTest, OneSlideTurnsOnAFlickAndSpringsBackFromANudge) {
    Build(8, R"(m_ScrollBehaviourType="ONESLIDE" m_AreLimitItemsCentered="true" m_FirstItemAtBegin="false"
                m_SnapItems="true" m_VelocityThreshold="300")");
    // The same 40 units are dragged twice: over one second that is 40 units a second, below the
    // threshold of 300, and over 0.05 seconds it is 800, above it.
    m_Finger.Drag(AtWorld(0, 0), AtWorld(-40, 0), 1.0f);
    ASSERT_TRUE(ComesToRest());
    EXPECT_NEAR(PositionOf(0).x, 0, 0.1);
    m_Finger.Drag(AtWorld(0, 0), AtWorld(-40, 0), 0.05f);
    ASSERT_TRUE(ComesToRest());
    EXPECT_NEAR(PositionOf(1).x, 0, 0.1);
}

TEST_F(ScrollerTest, WheelFillsItsArcAndTurnsAnItemToTheTop) {
    BuildWheel();
    // Items 0, 1, 2, 11 and 10 lie at 0, 30 and 60 degrees to either side of the top. The next
    // ones, at 90, are past the 70 degree limit. With a radius of 300 about Pivot, item 1 is 300 *
    // sin 30 = 150 to the left.
    EXPECT_EQ(m_Scroller->ScrollItemReferenceIndex(), (std::vector{0, 1, 2, 10, 11}));
    EXPECT_NEAR(PositionOf(1).x, -150, 0.1);
    m_Scroller->ScrollTo(100, 8);
    ASSERT_TRUE(ComesToRest());
    EXPECT_NEAR(PositionOf(8).x, 0, 0.1);
    EXPECT_NEAR(PositionOf(7).x, 150, 0.1);
}

TEST_F(ScrollerTest, WheelFollowsTheFinger) {
    BuildWheel();
    m_Finger.Down(AtWorld(0, 0));
    // Along a radius of 300, 30 degrees are about 157 units of arc, so this move turns the wheel
    // by one item. Item 1 comes up from the left as the finger goes right.
    m_Finger.MoveTo(AtWorld(157, 0));
    EXPECT_EQ(m_Scroller->GetSelectedComponentIndex(), 1);
    m_Finger.Up();
    ASSERT_TRUE(ComesToRest());
    EXPECT_NEAR(PositionOf(m_Scroller->GetSelectedComponentIndex()).x, 0, 0.1);
}

TEST_F(ScrollerTest, ACopyLeftInAListIsAnnouncedOnceForEachTimeAHandlerWasAdded) {
    auto& manager = SpawnWith<DraggableItemContainerManager>("Dragged");
    int announced = 0;
    const Callback<SceneObject*> count(&manager, [&announced](SceneObject*) { ++announced; });
    // Adding the same callback again does not replace the first: one clone then announces twice,
    // and Remove takes away a single registration, which gives 2 + 1 = 3 in the end.
    manager.ItemCloned.Add(count);
    manager.ItemCloned.Add(count);
    SceneObject& held = SpawnWith<ItemContainer>("ItemContainer3").Owner();
    const SceneObject* copy = manager.Clone(&held);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Name(), "ItemContainer3");
    EXPECT_TRUE(manager.IsManaged(&held));
    EXPECT_EQ(announced, 2);

    manager.ItemCloned.Remove(count);
    manager.Clone(&held);
    EXPECT_EQ(announced, 3);
    // The held object was cloned twice but is managed once, and the copies are not counted.
    EXPECT_EQ(manager.ManagedCount(), 1);
}

} // namespace
