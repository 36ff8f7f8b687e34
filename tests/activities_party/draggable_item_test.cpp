/*
 * Drags one item with a simulated finger and checks the states it reports and the place where it
 * comes to rest. The fixture lays out the item between a target zone and a wrong zone, and a
 * listener on the item records each change of state. Each drag starts from wherever the item then
 * is.
 */
#include "activities_party/dragging/draggable_item.h"
#include "core/values/boxed.h"
#include "flow/presentation/cameras/camera_manager.h"
#include "input_ui/touch/touch_manager.h"
#include "support/finger.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using enum DraggableItem::eState;

namespace {

/// Keeps a state once for as long as it repeats.
class Listener : public Component, public IObserver {
public:
    void OnNotify(ISubject&, const Boxed& args) override {
        // The empty check must come first, since back() may not be called on an empty vector.
        if (states.empty() || args != states.back()) {
            states.push_back(args.As<DraggableItem::eState>());
        }
    }

    std::vector<DraggableItem::eState> states;
};

class DraggableItemTest : public EngineTest {
protected:
    void SetUp() override {
        Camera& camera = *CameraManager::Instance().MainCamera();
        if (!TouchManager::Instance().HasCamera(camera)) {
            TouchManager::Instance().AddCamera(camera);
        }
        // Both zones are 200 wide and high: the basket covers x from 200 to 400 and the pond from
        // -400 to -200, with y from -100 to 100. The anchor lies 50 above the basket's centre, at
        // 300, 50. The flower starts at depth 5, which tells a full return home from one in x and
        // y alone.
        m_Item = Spawn<DraggableItem>(R"(<object name="Garden">
            <object name="Flower" position="0,0,5"><BoxCollider size="100,100,1"/>
              <DraggableItem m_TargetZones="../Basket" m_IncorrectTargetZone="../Pond"/></object>
            <object name="Basket" position="300,0,0"><RectCollider size="200,200"/><DraggableItemZone m_Anchor="Slot"/>
              <object name="Slot" position="0,50,0"/></object>
            <object name="Pond" position="-300,0,0"><RectCollider size="200,200"/><DraggableItemZone/></object>
            </object>)");
        m_Listener = SpawnWith<Listener>();
        m_Item->RegisterObserver(m_Listener.Get());
        RunFrames(2);
    }

    const std::vector<DraggableItem::eState>& DragTo(float x, float y) {
        // Cleared so that a test with several drags reads each one by itself.
        m_Listener->states.clear();
        Finger(*this).Drag(At(m_Item->Owner()), AtWorld(x, y), 0.3f);
        // Leaves time for the glide to the anchor or the flight home, whose last states arrive
        // after the finger is lifted.
        RunSeconds(1.0f);
        return m_Listener->states;
    }

    [[nodiscard]] Vector3 Position() const { return m_Item->GetTransform().Position(); }

    Ref<DraggableItem> m_Item;
    Ref<Listener> m_Listener;
};

TEST_F(DraggableItemTest, LetGoInATargetZoneItGlidesOntoTheAnchor) {
    EXPECT_THAT(DragTo(280, -20), ElementsAre(DRAG_START, DRAG_MOVED_OUTSIDE_ZONE, DRAG_MOVED_INSIDE_ZONE,
                                              DRAG_ENDED_INSIDE_ZONE, SNAPPED_TO_ZONE_ANCHOR));
    EXPECT_NEAR(Position().x, 300.0f, 0.01f);
    EXPECT_NEAR(Position().y, 50.0f, 0.01f);
}

TEST_F(DraggableItemTest, LetGoAnywhereElseItFliesHomeToItsOwnDepth) {
    // The point 0, 250 lies outside both zones. Once home, the item reports being outside a zone
    // once more, so that state ends the list.
    EXPECT_THAT(DragTo(0, 250), ElementsAre(DRAG_START, DRAG_MOVED_OUTSIDE_ZONE, DRAG_ENDED_OUTSIDE_ZONE,
                                            BACK_TO_INITAL, DRAG_MOVED_OUTSIDE_ZONE));
    EXPECT_EQ(Position(), Vector3(0, 0, 5));
    // Only the two states of the wrong zone matter here, so other states may come between them.
    EXPECT_THAT(DragTo(-300, 0), testing::IsSupersetOf({DRAG_MOVED_INSIDE_OTHER_ZONE, DRAG_ENDED_INSIDE_OTHER_ZONE}));
    EXPECT_EQ(Position(), Vector3(0, 0, 5));
}

TEST_F(DraggableItemTest, LockedItIgnoresTheFinger) {
    m_Item->SetAllowDragging(false);
    // A locked item reports nothing at all, not even the start of a drag.
    EXPECT_THAT(DragTo(300, 0), testing::IsEmpty());
    EXPECT_EQ(Position(), Vector3(0, 0, 5));
}

} // namespace
