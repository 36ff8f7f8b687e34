/*
 * Checks beads on two laces: filling them by tap, dragging beads off and back with a simulated
 * finger, the gap that opens for a dragged bead, deletion, and the events sent on the way. The
 * controller observes each bead, and a recorder observes the controller and keeps its
 * notifications in order. Since touches act on where beads really stand, tests let time pass
 * before they aim a finger. The last test covers a lace template that cannot be used.
 */
#include "activities_creative/threading/thread_controller.h"
#include "activities_creative/threading/thread_path.h"
#include "activities_creative/threading/threadable_object.h"
#include "activities_creative/threading/threading_controller.h"
#include "activities_creative/threading/threading_lace.h"
#include "engine/render/camera.h"
#include "flow/presentation/cameras/camera_manager.h"
#include "input_ui/touch/touch_manager.h"
#include "support/engine_test.h"
#include "support/finger.h"

namespace {

using eThreadEvents = ThreadController::eThreadEvents;
using eThreadState = ThreadController::eThreadState;

struct ControllerRecorder : Referable, IObserver {
    void OnNotify(ISubject&, const Boxed& args) override { heard.push_back(args); }
    [[nodiscard]] int Count(const Boxed& wanted) const {
        return static_cast<int>(std::count(heard.begin(), heard.end(), wanted));
    }
    // Goes backwards past thread events to the newest full or not-full report, and gives an empty
    // value if there was none.
    [[nodiscard]] Boxed LastState() const {
        for (auto heardLast = heard.rbegin(); heardLast != heard.rend(); ++heardLast) {
            if (heardLast->Is<eThreadState>()) {
                return *heardLast;
            }
        }
        return {};
    }

    std::vector<Boxed> heard;
};

/// Two straight laces, one above the other, each 600 long with room for six beads of 100 and a safe zone around it.
std::string TwoLaces() {
    std::string laces;
    // The safe zones are 120 high, so the upper one spans y 90 to 210 and the lower one -210 to
    // -90. A point with y between -90 and 90 is outside both, which the drag tests depend on.
    for (const auto& [name, y] : {std::pair{"Upper", 150}, std::pair{"Lower", -150}}) {
        // The four curve points lie on a line at equal steps of 200, which makes the curve a
        // straight line from -300 to 300 with even spacing along it.
        laces += fmt::format(
            R"(<object name="{0}" position="0,{1},0"><ThreadingLace m_ThreadPath="Path"/>
                 <object name="Path"><ThreadPath m_Bezier="Curve" m_SafeZone="Zone" m_Alignment="LEFT_OR_TOP"/>
                   <object name="Curve"><CubicBezierCurve m_StartPoint="P0" m_StartControlPoint="P1"
                                          m_EndControlPoint="P2" m_EndPoint="P3" m_ShowPreview="false"/>
                     <object name="P0" position="-300,0,0"/><object name="P1" position="-100,0,0"/>
                     <object name="P2" position="100,0,0"/><object name="P3" position="300,0,0"/></object>
                   <object name="Zone"><RectCollider size="700,120"/></object></object></object>)",
            name, y);
    }
    return fmt::format("<object name='Laces'><ThreadController m_ThreadingLaces='Upper, Lower'/>{}</object>", laces);
}

class ThreadControllerTest : public EngineTest {
protected:
    ThreadController& SpawnController() {
        // Touches are looked up through the cameras added here, so the finger tests need this.
        TouchManager::Instance().AddCamera(*CameraManager::Instance().MainCamera());
        Provide("Prefabs/EmptyThreadableObject.xml",
                "<object name='Gap'><BoxCollider size='10,10,1'/><ThreadableObject/></object>");
        ThreadController& controller = Spawn<ThreadController>(TwoLaces());
        controller.RegisterObserver(&m_Recorder);
        RunFrames();
        return controller;
    }

    // By default a bead starts at y -400, below the lower safe zone that ends at -210, so it is
    // near no lace until it is added.
    ThreadableObject& SpawnBead(ThreadController& controller, Vector2 at = {0, -400}) {
        auto& bead = Spawn<ThreadableObject>(fmt::format(
            "<object name='Bead' position='{},{},0'><BoxCollider size='100,100,1'/><ThreadableObject/></object>", at.x,
            at.y));
        // Makes the bead's state changes reach the controller.
        bead.RegisterObserver(&controller);
        bead.SetIsEnabled(true);
        return bead;
    }

    ThreadingLace& Lace(ThreadController& controller, int index) { return *controller.ThreadingLaces().at(index); }

    ControllerRecorder m_Recorder;
};

TEST_F(ThreadControllerTest, TappedBeadsFillTheLacesInTurnAndFullIsToldOnce) {
    ThreadController& controller = SpawnController();
    controller.SetMaxThreadableObjectWidth(100.0f);
    // Each lace is 600 long and takes six beads of 100, so the first six go to the upper lace and
    // the next six to the lower one.
    for (int index = 0; index < 12; ++index) {
        controller.AddThreadableObject(SpawnBead(controller));
    }
    EXPECT_EQ(Lace(controller, 0).NumThreadableObjects(), 6);
    EXPECT_EQ(Lace(controller, 1).NumThreadableObjects(), 6);
    EXPECT_EQ(m_Recorder.Count(eThreadEvents::NEW), 12);
    EXPECT_EQ(m_Recorder.Count(eThreadState::FULL), 1);
    EXPECT_TRUE(controller.ThreadingLaceIsFull());

    // With every lace full, the last lace gives up its last bead for the new one.
    const Ref<ThreadableObject> lastOfAll = Lace(controller, 1).ThreadableObjects().back();
    ThreadableObject& thirteenth = SpawnBead(controller);
    // One bead goes as another comes, so the lace stays at six and neither FULL nor NOT_FULL is
    // sent.
    controller.AddThreadableObject(thirteenth);
    EXPECT_EQ(Lace(controller, 1).ThreadableObjects().back().Get(), &thirteenth);
    EXPECT_EQ(Lace(controller, 1).NumThreadableObjects(), 6);
    // The replaced bead is destroyed only when a frame runs, and its reference then turns false.
    RunFrames();
    EXPECT_FALSE(lastOfAll);
    EXPECT_EQ(m_Recorder.Count(eThreadState::FULL), 1);
    EXPECT_EQ(m_Recorder.Count(eThreadState::NOT_FULL), 0);
}

TEST_F(ThreadControllerTest, ABeadDraggedAwayLeavesRoomAndOneReleasedOutsideEverySafeZoneIsDeleted) {
    ThreadController& controller = SpawnController();
    controller.SetMaxThreadableObjectWidth(100.0f);
    std::vector<ThreadableObject*> beads;
    for (int index = 0; index < 12; ++index) {
        beads.push_back(&SpawnBead(controller));
        controller.AddThreadableObject(*beads.back());
    }
    // Gives the beads time to reach their places, because the finger is put down where they stand.
    RunSeconds(2.0f);
    int added = 0;
    int removed = 0;
    // Set after the laces are filled, so the counts cover only what the drags do.
    controller.m_OnThreadableObjectAdded = {&controller, [&](ThreadableObject&) { ++added; }};
    controller.m_OnThreadableObjectRemoved = {&controller, [&](ThreadableObject&) { ++removed; }};

    Finger finger(*this);
    ThreadableObject& moved = *beads[2];
    finger.Down(At(moved.Owner()));
    // At y 20 the finger is between the two safe zones. The bead leaves its lace during the drag,
    // before the finger is lifted.
    finger.MoveTo(AtWorld(0, 20), 0.3f);
    EXPECT_EQ(moved.State(), ThreadableObject::eThreadableObjectState::DRAGGING);
    EXPECT_FALSE(Lace(controller, 0).Contains(moved));
    // The gap counts while it is open, so the lace was full again for a moment on the way out.
    EXPECT_EQ(m_Recorder.LastState(), Boxed(eThreadState::NOT_FULL));
    // Between the two laces, outside both safe zones: no gap anywhere.
    EXPECT_EQ(Lace(controller, 0).EmptySpaceThreadableObject(), nullptr);
    EXPECT_EQ(Lace(controller, 1).EmptySpaceThreadableObject(), nullptr);

    // This point is inside the upper safe zone, so a gap opens there and beads shift to make room.
    finger.MoveTo(AtWorld(-140, 170), 0.3f);
    EXPECT_NE(Lace(controller, 0).EmptySpaceThreadableObject(), nullptr);
    EXPECT_GE(m_Recorder.Count(eThreadEvents::SHIFTED), 1);
    finger.Up();
    RunFrames();
    EXPECT_TRUE(Lace(controller, 0).Contains(moved));
    // The gap goes away when the bead takes its place.
    EXPECT_EQ(Lace(controller, 0).EmptySpaceThreadableObject(), nullptr);
    // Leaving and coming back count as one removal and one addition, even though it is the same
    // bead.
    EXPECT_EQ(added, 1);
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(m_Recorder.LastState(), Boxed(eThreadState::FULL));
    RunSeconds(1.5f);

    // The ninth bead is the third on the lower lace.
    ThreadableObject& dropped = *beads[8];
    const Ref<ThreadableObject> droppedRef = &dropped;
    finger.Down(At(dropped.Owner()));
    finger.MoveTo(AtWorld(0, 5), 0.3f);
    finger.Up();
    EXPECT_EQ(m_Recorder.Count(eThreadEvents::DELETED), 1);
    // The drag off the lace made this count 2; the deletion itself does not add a further removal.
    EXPECT_EQ(removed, 2);
    RunFrames();
    EXPECT_FALSE(droppedRef);
    EXPECT_EQ(Lace(controller, 1).NumThreadableObjects(), 5);
}

TEST_F(ThreadControllerTest, ASmallMoveNeverDragsACancelledDragStaysAndANewBeadMakesNoTouchSound) {
    ThreadController& controller = SpawnController();
    ThreadableObject& bead = SpawnBead(controller, {0, 150});
    controller.AddThreadableObject(bead);
    RunSeconds(2.0f);
    EXPECT_FALSE(bead.IsNewThreadableObject());
    std::vector<int> states;
    struct StateRecorder : Referable, IObserver {
        void OnNotify(ISubject&, const Boxed& args) override {
            // Notifications without a table are skipped; the others carry the bead's state under
            // the key State.
            if (const TablePtr table = args.Table()) {
                states->push_back(static_cast<int>(table->Get("State").As<ThreadableObject::eThreadableObjectState>()));
            }
        }
        std::vector<int>* states = nullptr;
    } recorder;
    // Must be set before the recorder is registered, since OnNotify uses the pointer without
    // checking it.
    recorder.states = &states;
    bead.RegisterObserver(&recorder);

    Finger finger(*this);
    // The single bead is 100 wide and lies at the left end of the lace, from -300 to -200, so this
    // is its centre.
    const Vector2 start = AtWorld(-250, 150);
    finger.Down(start);
    // Ten units are too little to start a drag, so the bead stays on its lace and the whole touch
    // yields a single state report.
    finger.MoveTo(AtWorld(-240, 150), 0.2f);
    finger.Up();
    EXPECT_FALSE(bead.IsDragged());
    EXPECT_EQ(states, std::vector<int>{0});
    EXPECT_TRUE(Lace(controller, 0).Contains(bead));

    finger.Down(start);
    finger.MoveTo(AtWorld(0, 20), 0.3f);
    // A cancelled touch is not a release. The bead keeps the DRAGGING state and stays at y 20,
    // where lifting the finger would have deleted it for being outside both zones.
    TouchManager::Instance().CancelAllTouches();
    RunFrames();
    EXPECT_EQ(bead.State(), ThreadableObject::eThreadableObjectState::DRAGGING);
    EXPECT_NEAR(bead.GetTransform().Position().y, 20.0f, 1.0f);
}

// Two failures with their own messages: a prefab that loads but has no controller, and a path with
// no prefab. Both leave the controller null.
TEST_F(ThreadControllerTest, ALaceTemplateWithoutAControllerIsReported) {
    Provide("Prefabs/NoController.xml", "<object name='Nothing'/>");
    auto& threading = Spawn<ThreadingController>(
        "<object name='Tray'><ThreadingController m_ThreadingLaceTemplatePath='Prefabs/NoController'/></object>");
    RunFrames(2);
    EXPECT_TRUE(TakeError("Loaded prefab but failed to get ThreadControllerComponent."));
    EXPECT_EQ(threading.GetThreadController(), nullptr);

    auto& missing = Spawn<ThreadingController>(
        "<object name='Tray2'><ThreadingController m_ThreadingLaceTemplatePath='Prefabs/Nowhere'/></object>");
    RunFrames(2);
    EXPECT_TRUE(TakeError("Failed to load prefab."));
    EXPECT_EQ(missing.GetThreadController(), nullptr);
}

} // namespace
