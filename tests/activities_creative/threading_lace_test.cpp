/*
 * Exercises a lace on which beads are threaded: where they gather, when the lace is full, how they
 * slide to their places and how a dragged bead opens a gap. The fixture spawns a straight curve,
 * so a ratio converts to x as -300 + 600 x ratio and the expected values can be worked out by
 * hand. A test adds beads, lets simulated time run, and compares goal ratios, which are known at
 * once, with current ratios, which need time to catch up. A recorder observing the lace gathers
 * its notifications, and the tests count them by value.
 */
#include "activities_creative/threading/thread_path.h"
#include "activities_creative/threading/threadable_object.h"
#include "activities_creative/threading/threading_lace.h"
#include "core/pause/pause_manager.h"
#include "support/engine_test.h"

namespace {

using Events = ThreadingLace::eThreadableObjectEvents;
using Slide = ThreadingLace::eThreadableObjectSlide;

// Appends notifications in arrival order and ignores who sent them. The tests ask Count for values
// of both enums, so one list serves bead events and slide events alike.
struct LaceRecorder : Referable, IObserver {
    void OnNotify(ISubject&, const Boxed& args) override { heard.push_back(args); }
    [[nodiscard]] int Count(const Boxed& wanted) const {
        return static_cast<int>(std::count(heard.begin(), heard.end(), wanted));
    }

    std::vector<Boxed> heard;
};

/// A straight lace 600 units long from x -300 to 300, and beads 100 wide: each bead takes 1/6 of the ratio.
class ThreadingLaceTest : public EngineTest {
protected:
    // Depends on both the distance from P0 to P3 and the default width in SpawnBead; changing
    // either of them means changing this too.
    static constexpr float BEAD = 100.0f / 600.0f;

    // The two strings are spliced in as attributes of the ThreadPath and the ThreadingLace. The
    // four control points lie on one line, 200 units apart, which makes x linear in the curve
    // parameter: ratio 0.25 is x -150.
    ThreadingLace& SpawnLace(const std::string& pathSettings, const std::string& laceSettings = {}) {
        // The lace builds its gap from this path, so the template is provided with the lace. It
        // needs the ThreadableObject: a later test replaces it by one without and no gap opens.
        Provide("Prefabs/EmptyThreadableObject.xml",
                "<object name='Gap'><BoxCollider size='10,10,1'/><ThreadableObject/></object>");
        ThreadingLace& lace = Spawn<ThreadingLace>(fmt::format(
            R"(<object name="Lace"><ThreadingLace m_ThreadPath="Path" {}/>
                 <object name="Path"><ThreadPath m_Bezier="Curve" m_SafeZone="Zone" {}/>
                   <object name="Curve"><CubicBezierCurve m_StartPoint="P0" m_StartControlPoint="P1"
                                          m_EndControlPoint="P2" m_EndPoint="P3" m_ShowPreview="false"/>
                     <object name="P0" position="-300,0,0"/><object name="P1" position="-100,0,0"/>
                     <object name="P2" position="100,0,0"/><object name="P3" position="300,0,0"/></object>
                   <object name="Zone"><RectCollider size="700,200"/></object></object></object>)",
            laceSettings, pathSettings));
        // One recorder serves the whole test and is not cleared, so the counts expected further
        // down a test are running totals.
        lace.RegisterObserver(&m_Recorder);
        return lace;
    }

    // The width appears only as the x size of the collider, so that is where the room a bead takes
    // on the lace comes from.
    ThreadableObject& SpawnBead(float width = 100.0f, Vector2 at = {}) {
        return Spawn<ThreadableObject>(fmt::format(
            "<object name='Bead' position='{},{},0'><BoxCollider size='{},100,1'/><ThreadableObject/></object>", at.x,
            at.y, width));
    }

    // Read in lace order, not in the order of adding, and from the goals, so it can be checked
    // before the beads have moved.
    static std::vector<float> Goals(const ThreadingLace& lace) {
        std::vector<float> goals;
        for (const Ref<ThreadableObject>& bead : lace.ThreadableObjects()) {
            goals.push_back(bead->GoalRatioOnThreadingLace());
        }
        return goals;
    }

    LaceRecorder m_Recorder;
};

// The goals are listed from the low end of the lace to the high end; secondGoesFirst says whether
// the bead added later is the one at the front.
struct GatheringCase {
    std::string path;
    std::vector<float> goalsOfTwo;
    bool secondGoesFirst;
};

// With a bead taking 0.1667, the centres of two beads are expected at 0.0833 and 0.25 on the left,
// at 0.65 and 0.8167 against a limit of 0.9 on the right, and at 0.4167 and 0.5833 in the middle.
TEST_F(ThreadingLaceTest, BeadsGatherWhereThePathSaysAndANewOneJoinsAtTheRightEnd) {
    const std::vector<GatheringCase> cases = {
        {"m_Alignment='LEFT_OR_TOP'", {0.5f * BEAD, 1.5f * BEAD}, false},
        {"m_Alignment='RIGHT_OR_BOTTOM' m_MaxRatio='0.9'", {0.9f - 1.5f * BEAD, 0.9f - 0.5f * BEAD}, true},
        // Centred on the middle of the curve, although the limits are not.
        {"m_Alignment='MIDDLE' m_MinRatio='0.2'", {0.5f - 0.5f * BEAD, 0.5f + 0.5f * BEAD}, false},
    };
    for (const GatheringCase& gathering : cases) {
        SCOPED_TRACE(gathering.path);
        ThreadingLace& lace = SpawnLace(gathering.path);
        ThreadableObject& first = SpawnBead();
        lace.AddThreadableObject(first, false);
        ThreadableObject& second = SpawnBead();
        lace.AddThreadableObject(second, false);
        ASSERT_EQ(lace.NumThreadableObjects(), 2);
        EXPECT_EQ(lace.ThreadableObjects().front().Get(), gathering.secondGoesFirst ? &second : &first);
        const std::vector<float> goals = Goals(lace);
        EXPECT_NEAR(goals[0], gathering.goalsOfTwo[0], 1e-5f);
        EXPECT_NEAR(goals[1], gathering.goalsOfTwo[1], 1e-5f);
        // Long enough for the slides to end. The comparison below is exact because a finished
        // slide leaves the bead on its goal, not merely close to it.
        RunSeconds(2.5f);
        EXPECT_EQ(first.CurrentRatioOnThreadingLace(), first.GoalRatioOnThreadingLace());
        EXPECT_TRUE(first.IsEnabled());
        EXPECT_EQ(first.Owner().Parent(), &lace.Owner());
    }
}

// Six beads of 1/6 fill the lace: the centre of the last is at 5.5/6 and its right edge at 1,
// which still counts as inside. A seventh only 2 units wide would reach 602/600 and has to go.
TEST_F(ThreadingLaceTest, ABeadPastALimitIsDeletedAndOneExactlyAtItStays) {
    // A reserved width of 0 means that the lace does not report itself full below, although no
    // further bead fits.
    ThreadingLace& lace = SpawnLace("m_Alignment='LEFT_OR_TOP'", "m_MaxThreadableObjectWidth='0'");
    for (int index = 0; index < 6; ++index) {
        lace.AddThreadableObject(SpawnBead(), false);
    }
    EXPECT_EQ(m_Recorder.Count(Events::DELETED), 0);
    EXPECT_NEAR(Goals(lace).back() + 0.5f * BEAD, 1.0f, 1e-5f);
    EXPECT_FALSE(lace.ThreadingLaceFull());

    ThreadableObject& seventh = SpawnBead(2.0f);
    const Ref<ThreadableObject> seventhRef = &seventh;
    lace.AddThreadableObject(seventh, false);
    EXPECT_EQ(lace.NumThreadableObjects(), 6);
    EXPECT_EQ(m_Recorder.Count(Events::DELETED), 1);
    // The bead leaves the lace at once, but its object goes only as frames run; the Ref turns
    // false after that.
    RunFrames();
    EXPECT_FALSE(seventhRef);

    // With room reserved for a bead of 100, the lace is full, and a bead that fits nowhere goes without a word.
    lace.SetMaxThreadableObjectWidth(100.0f);
    EXPECT_TRUE(lace.ThreadingLaceFull());
    ThreadableObject& eighth = SpawnBead();
    const Ref<ThreadableObject> eighthRef = &eighth;
    lace.AddThreadableObject(eighth, false);
    EXPECT_EQ(m_Recorder.Count(Events::DELETED), 1);
    RunFrames();
    EXPECT_FALSE(eighthRef);
}

// Alone, the first bead rests at 0.5. The second moves the goals to 0.4167 and 0.5833, so the
// first has to travel back while the second comes in from the end.
TEST_F(ThreadingLaceTest, ANewBeadFallsInWhileItsNeighboursMakeRoomAtHalfSpeed) {
    ThreadingLace& lace = SpawnLace("m_Alignment='MIDDLE'");
    ThreadableObject& first = SpawnBead();
    lace.AddThreadableObject(first, false);
    RunSeconds(1.0f);
    EXPECT_NEAR(first.CurrentRatioOnThreadingLace(), 0.5f, 1e-5f);
    EXPECT_EQ(m_Recorder.Count(Slide::STARTED), 1);
    EXPECT_EQ(m_Recorder.Count(Slide::ENDED), 1);

    ThreadableObject& second = SpawnBead();
    lace.AddThreadableObject(second, false);
    // A new bead starts at the far end of the curve, whatever its position was when it was
    // spawned: ratio 1 is x 300.
    EXPECT_EQ(second.CurrentRatioOnThreadingLace(), 1.0f);
    EXPECT_NEAR(second.GetTransform().Position().x, 300.0f, 0.01f);
    RunSeconds(0.1f);
    // The new bead covers a whole ratio per second, so 0.1 s takes it from 1 to 0.9, while its
    // neighbour goes from 0.5 to 0.45. The tolerances leave room for the frame steps.
    EXPECT_NEAR(second.CurrentRatioOnThreadingLace(), 1.0f - 0.1f, 0.02f);
    EXPECT_NEAR(first.CurrentRatioOnThreadingLace(), 0.5f - 0.05f, 0.01f);
    // A bead stays disabled while it slides in and is enabled once it has arrived.
    EXPECT_FALSE(second.IsEnabled());

    PauseManager::Instance().Pause();
    const float paused = second.CurrentRatioOnThreadingLace();
    // Simulated time goes on during the pause, so an exactly equal ratio shows that the slide
    // itself stands still.
    RunSeconds(0.5f);
    EXPECT_EQ(second.CurrentRatioOnThreadingLace(), paused);
    PauseManager::Instance().Resume();

    RunSeconds(1.0f);
    // Goal 0.4167 is x -300 + 250 = -50, and 0.5833 is x 50.
    EXPECT_NEAR(first.GetTransform().Position().x, -50.0f, 0.5f);
    EXPECT_NEAR(second.GetTransform().Position().x, 50.0f, 0.5f);
    EXPECT_TRUE(second.IsEnabled());
    // Only the bead that was added told of its slide.
    EXPECT_EQ(m_Recorder.Count(Slide::STARTED), 2);
    EXPECT_EQ(m_Recorder.Count(Slide::ENDED), 2);
}

// Follows one drag: a gap opens, moves with the bead, is closed, opens again and is filled. The
// SHIFTED count goes up by one for each real change of the gap.
TEST_F(ThreadingLaceTest, ADraggedBeadOpensAGapThatFollowsItAndAReleaseFillsIt) {
    ThreadingLace& lace = SpawnLace("m_Alignment='LEFT_OR_TOP'");
    for (int index = 0; index < 3; ++index) {
        lace.AddThreadableObject(SpawnBead(), false);
    }
    RunSeconds(2.0f);
    // The beads rest at x -250, -150 and -50; the dragged one hovers just right of the first.
    ThreadableObject& dragged = SpawnBead(100.0f, {-215.0f, 40.0f});
    lace.ShiftThreadableObjectsAtClosestOpening(dragged);
    ASSERT_TRUE(lace.EmptySpaceThreadableObject() != nullptr);
    EXPECT_EQ(lace.IndexOf(*lace.EmptySpaceThreadableObject()), 1);
    EXPECT_EQ(m_Recorder.Count(Events::SHIFTED), 1);
    // Asking again from the same place changes nothing and notifies nobody, so a drag may repeat
    // the call.
    lace.ShiftThreadableObjectsAtClosestOpening(dragged);
    EXPECT_EQ(m_Recorder.Count(Events::SHIFTED), 1);

    // No time has run, so the third bead is still at x -50. The dragged one is now just right of
    // it, and the gap moves behind all three, to index 3.
    dragged.GetTransform().SetPosition({-30.0f, 40.0f, 0.0f});
    lace.ShiftThreadableObjectsAtClosestOpening(dragged);
    EXPECT_EQ(lace.IndexOf(*lace.EmptySpaceThreadableObject()), 3);
    EXPECT_EQ(m_Recorder.Count(Events::SHIFTED), 2);
    // Closing the gap shifts the beads back and so counts as a shift of its own, the third.
    lace.RemoveShift();
    EXPECT_EQ(lace.EmptySpaceThreadableObject(), nullptr);
    EXPECT_EQ(m_Recorder.Count(Events::SHIFTED), 3);

    dragged.GetTransform().SetPosition({-215.0f, 40.0f, 0.0f});
    lace.ShiftThreadableObjectsAtClosestOpening(dragged);
    // Gives the neighbours time to make room before the bead drops in.
    RunSeconds(1.0f);
    // The bead takes over the place of the gap, centred at 1.5/6 = 0.25, which is x -150. It is
    // put there at once, hence NO_SLIDE; the fourth SHIFTED came from reopening the gap, not from
    // this call.
    lace.InsertThreadableObject(&dragged);
    EXPECT_EQ(lace.IndexOf(dragged), 1);
    EXPECT_EQ(m_Recorder.Count(Events::SHIFTED), 4);
    EXPECT_EQ(m_Recorder.Count(Slide::NO_SLIDE), 1);
    EXPECT_NEAR(dragged.GetTransform().Position().x, -150.0f, 0.5f);
    EXPECT_NEAR(dragged.GetTransform().Position().y, 0.0f, 0.5f);
    EXPECT_EQ(dragged.CurrentRatioOnThreadingLace(), dragged.GoalRatioOnThreadingLace());
}

// Ratio 1 has no point of the curve ahead of it from which to take a direction. The lace runs
// along x, so a bead turned correctly keeps its up vector at (0, 1).
TEST_F(ThreadingLaceTest, ABeadAtTheVeryEndIsTurnedAlongTheCurve) {
    ThreadingLace& lace = SpawnLace("m_Alignment='LEFT_OR_TOP'");
    ThreadableObject& bead = SpawnBead();
    lace.SetThreadableObjectOnThreadingLace(bead, 1.0f);
    EXPECT_NEAR(bead.GetTransform().Position().x, 300.0f, 0.01f);
    const Vector3 up = bead.GetTransform().Up();
    EXPECT_NEAR(up.x, 0.0f, 1e-4f);
    EXPECT_NEAR(up.y, 1.0f, 1e-4f);
}

TEST_F(ThreadingLaceTest, AMissingGapTemplateIsReportedAndOpensNothing) {
    ThreadingLace& lace = SpawnLace("m_Alignment='LEFT_OR_TOP'");
    // Has to come after SpawnLace, which provides a working template under the same path.
    Provide("Prefabs/EmptyThreadableObject.xml", "<object name='Gap'/>");
    lace.AddThreadableObject(SpawnBead(), false);
    ThreadableObject& dragged = SpawnBead(100.0f, {-250.0f, 40.0f});
    lace.ShiftThreadableObjectsAtClosestOpening(dragged);
    EXPECT_EQ(lace.EmptySpaceThreadableObject(), nullptr);
    EXPECT_TRUE(WasLogged("Instantiated prefab at \"Prefabs/EmptyThreadableObject\", but it's null..."));
    EXPECT_EQ(lace.InstantiateTemplate<ThreadableObject>(""), nullptr);
    EXPECT_TRUE(WasLogged("Could instantiate prefab (invalid path)"));
}

TEST_F(ThreadingLaceTest, AStrandTemplateWithoutAPathIsAnErrorAndTheLaceKeepsItsPath) {
    ThreadingLace& lace = SpawnLace("m_Alignment='LEFT_OR_TOP'");
    ThreadableObject& bead = SpawnBead();
    lace.AddThreadableObject(bead, false);
    // Remembered before the switch, so that the comparison below shows the same component is still
    // in place, not an equal one.
    const ThreadPath* path = lace.Owner().FindChild("Path")->GetComponent<ThreadPath>();
    Provide("Prefabs/Strands/Bare.xml", "<object name='Bare'/>");
    lace.SwitchThreadPath("Prefabs/Strands/Bare");
    EXPECT_TRUE(TakeError("the template \"Prefabs/Strands/Bare\" has no ThreadPath"));
    EXPECT_EQ(lace.Owner().FindChild("Path")->GetComponent<ThreadPath>(), path);
    EXPECT_NEAR(lace.GetThreadPathLength(), 600.0f, 0.5f);
    EXPECT_EQ(lace.ThreadableObjects().size(), 1U);
}

} // namespace
