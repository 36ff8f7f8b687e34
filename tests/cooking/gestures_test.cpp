/*
 * Plays finger movements and tilt readings into touchable objects and checks where the objects end
 * up and which notices they send. The fixture spawns a touchable from XML, a NotificationLog
 * listens to it, and m_Finger presses, moves and lifts at world positions while engine time runs.
 * Drags, flicks, circles and cranks are judged by direction, size and speed. The pouring tests
 * join a PouringTilt to a small Jug and switch the pour by tilt or by button.
 */
#include "cooking/gestures/baking_touchable_object.h"
#include "cooking/gestures/behaviours/drag_limited_behaviour.h"
#include "cooking/gestures/behaviours/flick_behaviour.h"
#include "cooking/gestures/cranking_behaviour.h"
#include "cooking/gestures/movement_controller.h"
#include "cooking/gestures/tilt_button.h"
#include "cooking/gestures/touch_controller.h"
#include "core/pause/pause_manager.h"
#include "engine/input/input.h"
#include "engine/physics/colliders_3d.h"
#include "input_ui/touch_test.h"

namespace {

using Phase = TouchableComponent::TouchableComponentState;
using Verdict = TouchController::eTouchBehaviourSuccessEvent;
using CrankState = CrankingBehaviour::eStates;

// Makes the drag target settable from a test. Once the object is dragged into the zone, it also
// sends it on to the zone's own position, z included.
class Docker : public MovementController {
public:
    using MovementController::m_DragTargetCollider;

protected:
    void OnDraggedInsideZone(bool cancelTouches) override {
        MovementController::OnDraggedInsideZone(cancelTouches);
        MoveToAnchor(m_DragTargetCollider->GetTransform().Position(), cancelTouches);
    }
};

// The least a tilt can pour: it remembers whether pouring was last begun or paused.
class Jug : public Component, public IPouring {
public:
    void BeginPouring() override { m_IsPouring = true; }
    void PausePouring() override { m_IsPouring = false; }
    [[nodiscard]] bool IsPouring() const override { return m_IsPouring; }

private:
    bool m_IsPouring = false;
};

class GesturesTest : public TouchTest {
protected:
    TouchController& SpawnController(const std::string& type, const std::string& position = "0,0,0") {
        return SpawnTouchable<TouchController>(
            R"(<TouchController m_IsDraggable="true" m_TouchBehaviourType=")" + type + R"("/>)", position);
    }

    // Positive turns run anticlockwise and negative ones clockwise. The finger is up again on
    // return, so a verdict can be read at once.
    void Circle(Vector2 from, Vector2 center, float turns, float seconds) {
        m_Finger.Down(AtWorld(from.x, from.y));
        m_Finger.MoveAround(AtWorld(center.x, center.y), turns, seconds);
        m_Finger.Up();
    }

    // The hint and the button's prefab are provided before the tilt that uses them is spawned, and
    // the jug is set before the tilt becomes active.
    PouringTilt& SpawnTilt(Jug& jug, const std::string& hint, const std::string& settings = "") {
        Provide("Prefabs/GameScene/Hints/TiltHint.xml", hint);
        Provide("Prefabs/Pour.xml", R"(<object name="Pour"><BoxCollider size="200,200,1"/><TiltButton/></object>)");
        auto& tilt = Spawn<PouringTilt>(R"(<object name="Tilt"><PouringTilt m_TiltContainer="@Prefabs/Pour" )" +
                                        settings + "/></object>");
        tilt.SetPouringItem(jug);
        tilt.SetIsActive(true);
        tilt.ActivateHint();
        RunFrames(2);
        return tilt;
    }

    void Tilt(float x) {
        InputFeed::SetAcceleration({x, 0, 0});
        RunFrames(2);
    }
};

// Allows 1.5 units of distance with z counted in, so a wrong depth fails too.
testing::AssertionResult StandsAt(const Component& component, Vector3 expected) {
    const Vector3 at = component.GetTransform().Position();
    return testing::AssertionResult(glm::distance(at, expected) < 1.5f) << at.x << "," << at.y << "," << at.z;
}

TEST_F(GesturesTest, DragsKeepTheGripAndTheLockedAxis) {
    // The finger travels 200, 100, so a free object ends at 200, 100 and not under the finger at
    // 230, 120. A locked axis stays at 0, and z keeps its 5.
    const std::pair<std::string, Vector3> cases[] = {
        {"<BakingTouchableObject/>", {200, 100, 5}},
        {R"(<BakingTouchableObject m_LockToAxis="X_ONLY"/>)", {200, 0, 5}},
        {R"(<BakingTouchableObject m_LockToAxis="Y_ONLY"/>)", {0, 100, 5}},
        {R"(<BakingTouchableObject m_IsDraggable="false"/>)", {0, 0, 5}},
        {R"(<BakingTouchableObject m_IsActive="false"/>)", {0, 0, 5}},
        {R"(<TouchController m_TouchBehaviourType="Drag"/>)", {200, 100, 5}},
        {R"(<TouchController m_TouchBehaviourType="Drag" m_LockAxis="Y_ONLY"/>)", {0, 100, 5}},
        {R"(<TouchController m_TouchBehaviourType="Swipe"/>)", {0, 0, 5}},
    };
    for (const auto& [component, expected] : cases) {
        auto& dragged = SpawnTouchable<Subject>(component, "0,0,5");
        m_Finger.Drag(AtWorld(30, 20), AtWorld(230, 120));
        EXPECT_TRUE(StandsAt(dragged, expected)) << component;
        // An object that did not move would otherwise still lie under the next case's press.
        Destroy(&dragged.Owner());
        RunFrames(2);
    }
}

TEST_F(GesturesTest, AHeldFingerOutlastsDeactivationAndEndsOnceWhenCancelled) {
    auto& spoon = SpawnTouchable<BakingTouchableObject>("<BakingTouchableObject/>");
    const NotificationLog& heard = Listen(spoon);
    m_Finger.Down(AtWorld(0, 0));
    // Deactivating does not drop a finger that is already down, so the spoon follows to 150.
    // Cancelling does, and the move to 300 has no effect.
    spoon.SetIsActive(false);
    m_Finger.MoveTo(AtWorld(150, 0));
    EXPECT_GT(spoon.DeltaTime(), 0.0f);
    TouchManager::Instance().CancelAllTouches();
    m_Finger.MoveTo(AtWorld(300, 0));
    m_Finger.Up();
    m_Finger.Tap(AtWorld(150, 0));
    EXPECT_TRUE(StandsAt(spoon, {150, 0, 0}));
    // The tap finds the spoon inactive and begins nothing, and lifting the cancelled finger adds
    // no second end.
    EXPECT_EQ(heard.Count(Phase::TouchBegan), 1);
    EXPECT_EQ(heard.Count(Phase::TouchEnded), 1);
}

TEST_F(GesturesTest, AMovedObjectGlidesBackOrDocksInItsZone) {
    TouchController& cup = SpawnController("Drag");
    auto& docker = SpawnWith<Docker>();
    docker.SetTouchController(&cup);
    docker.m_DragTargetCollider =
        Spawn<BoxCollider>(R"(<object name="Zone" position="300,0,40"><BoxCollider size="100,100,1"/></object>)");

    // Ends far from the zone, which spans x from 250 to 350. The cup is inactive while it glides
    // home, so it cannot be caught on the way.
    m_Finger.Drag(AtWorld(0, 0), AtWorld(-300, 0));
    EXPECT_FALSE(cup.IsActive());
    RunSeconds(0.5f);
    EXPECT_TRUE(StandsAt(cup, {0, 0, 0}));
    EXPECT_TRUE(cup.IsActive());

    // The path crosses the zone although it ends beyond it, at 400. The docked cup takes over the
    // zone's z of 40 and stays inactive.
    m_Finger.Drag(AtWorld(0, 0), AtWorld(400, 0));
    RunSeconds(0.5f);
    EXPECT_TRUE(StandsAt(cup, {300, 0, 40}));
    EXPECT_FALSE(cup.IsActive());

    docker.Rotate({0, 0, 90}, {}, eEase::Linear);
    RunSeconds(0.25f);
    EXPECT_NEAR(cup.GetTransform().Angle(), 90.0f, 0.1f);
}

TEST_F(GesturesTest, ALimitedDragOnlyNearsItsTarget) {
    using enum DragLimitedBehaviour::eDragEvent;
    TouchController& knife = SpawnController("DragLimited");
    auto& drag = dynamic_cast<DragLimitedBehaviour&>(knife.GetTouchBehaviour());
    drag.SetTargetPosition({300, 0, 0});
    drag.SetHitTargetThreshold(0.9f);
    const NotificationLog& heard = Listen(knife);

    m_Finger.Drag(AtWorld(0, 0), AtWorld(-200, 0));
    EXPECT_EQ(heard.Count(MoveTowardTarget), 0);
    // The finger also climbs 60, but the knife keeps to the straight line towards its target.
    m_Finger.Drag(AtWorld(0, 0), AtWorld(150, 60));
    EXPECT_TRUE(StandsAt(knife, {150, 0, 0}));
    EXPECT_TRUE(heard.LastWas(Pause));
    m_Finger.Drag(AtWorld(150, 0), AtWorld(400, 0));
    EXPECT_EQ(heard.Count(HitTarget), 1);
    EXPECT_EQ(heard.Count(Pause), 2);
}

TEST_F(GesturesTest, AFlickMustBeQuickAndAimed) {
    TouchController& berry = SpawnController("Flick");
    dynamic_cast<FlickBehaviour&>(berry.GetTouchBehaviour()).SetTargetPosition({400, 0, 0});
    const NotificationLog& heard = Listen(berry);
    // 200, 180 is about 42 degrees off the line to the target and passes; 180, 200 is about 48 and
    // fails. The third drag is straight but takes 1.3 s.
    m_Finger.Drag(AtWorld(0, 0), AtWorld(200, 180), 0.3f);
    EXPECT_TRUE(heard.LastWas(Verdict::SUCCESS));
    m_Finger.Drag(AtWorld(0, 0), AtWorld(180, 200), 0.3f);
    EXPECT_TRUE(heard.LastWas(Verdict::FAIL));
    m_Finger.Drag(AtWorld(0, 0), AtWorld(300, 0), 1.3f);
    EXPECT_TRUE(heard.LastWas(Verdict::FAIL));
}

TEST_F(GesturesTest, TurnsCountClockwiseAndWhenWideEnough) {
    using enum TouchController::eTouchBehaviour;
    struct Case {
        TouchController::eTouchBehaviour type;
        float turns;
        float seconds;
        Verdict verdict;
    };
    TouchController& whisk = SpawnController("Standard");
    const NotificationLog& heard = Listen(whisk);
    // Both types want clockwise turns. CrankFlick accepts 0.4 of a turn but not 0.3, nor 0.9
    // spread over 2.3 s; CircleAnywhere accepts 0.7 but not 0.45.
    for (const Case& turn :
         {Case{CrankFlick, -0.4f, 0.5f, Verdict::SUCCESS}, Case{CrankFlick, -0.3f, 0.5f, Verdict::FAIL},
          Case{CrankFlick, 0.8f, 0.5f, Verdict::FAIL}, Case{CrankFlick, -0.9f, 2.3f, Verdict::FAIL},
          Case{CircleAnywhere, -0.7f, 0.4f, Verdict::SUCCESS}, Case{CircleAnywhere, -0.45f, 0.3f, Verdict::FAIL},
          Case{CircleAnywhere, 0.9f, 0.4f, Verdict::FAIL}}) {
        if (whisk.TouchBehaviourType() != turn.type) {
            whisk.SetTouchBehaviourType(turn.type);
        }
        Circle({80, 0}, {0, 0}, turn.turns, turn.seconds);
        EXPECT_TRUE(heard.LastWas(turn.verdict)) << turn.turns;
    }
}

TEST_F(GesturesTest, ACrankCountsTurnsInItsSenseAndStopsUnderARestingFinger) {
    auto& crank = SpawnTouchable<CrankingBehaviour>(R"(
        <CrankingBehaviour m_Handle="Handle" m_CenterPositionAnchor="Center" m_NumRevolutionsToComplete="2"/>
        <object name="Center"/><object name="Handle" position="50,0,0"/>)");
    const NotificationLog& heard = Listen(crank);
    // A turn the wrong way counts for nothing and leaves no debt, as the 0.625 below shows.
    Circle({80, 0}, {0, 0}, 1.0f, 1.0f);
    EXPECT_EQ(crank.CompletionRatio(), 0.0f);

    m_Finger.Down(AtWorld(80, 0));
    // 1.25 of 2 revolutions is 0.625. The handle goes from 50, 0 to 0, -50, a quarter past a full
    // turn, and keeps its own radius instead of the finger's 80.
    m_Finger.MoveAround(AtWorld(0, 0), -1.25f, 1.0f);
    EXPECT_NEAR(crank.CompletionRatio(), 0.625f, 0.01f);
    EXPECT_NEAR(crank.Owner().FindChild("Handle")->GetTransform().Position().y, -50.0f, 0.5f);
    // A rest of 0.1 s still counts as moving; 0.25 s in all counts as stopped.
    m_Finger.Rest(0.1f);
    EXPECT_TRUE(heard.LastWas(CrankState::MOVING_CLOCKWISE));
    m_Finger.Rest(0.15f);
    EXPECT_TRUE(heard.LastWas(CrankState::STOPPED));
    // This makes 3.25 turns in all, well over the 2 required, yet completion is reported once.
    m_Finger.MoveAround(AtWorld(0, 0), -2.0f, 1.0f);
    m_Finger.Up();
    EXPECT_EQ(heard.Count(CrankState::COMPLETED_REQUIRED_REVOLUTIONS), 1);

    // Reset comes first, so a ratio of 0 afterwards shows that the disabled crank counted nothing.
    crank.Reset();
    crank.SetEnable(false);
    Circle({80, 0}, {0, 0}, -1.0f, 1.0f);
    EXPECT_EQ(crank.CompletionRatio(), 0.0f);
}

constexpr const char* HINT = R"(<object name="Hint"><TiltHint m_TiltObject="Tablet"/><object name="Tablet"/></object>)";

TEST_F(GesturesTest, TiltingPoursAndLevellingPausesUntilTheButtonIsPressed) {
    auto& jug = SpawnWith<Jug>();
    PouringTilt& tilt = SpawnTilt(jug, HINT);
    // -0.4 is enough to pour and -0.39 is not. Levelling during the pause goes unheeded until the
    // game resumes.
    Tilt(-0.4f);
    EXPECT_TRUE(jug.IsPouring());
    PauseManager::Instance().Pause();
    Tilt(-0.39f);
    EXPECT_TRUE(jug.IsPouring());
    PauseManager::Instance().Resume();
    RunFrames();
    EXPECT_FALSE(jug.IsPouring());

    m_Finger.Tap(AtWorld(0, 0));
    RunFrames(5);
    EXPECT_TRUE(jug.IsPouring());
    tilt.SetIsActive(false);
    EXPECT_FALSE(tilt.GetTiltButton()->Owner().IsActiveSelf());
    // The button has to go together with its tilt. It is inactive by now, so the search below
    // includes inactive objects.
    Destroy(&tilt.Owner());
    RunFrames(2);
    EXPECT_EQ(Scenes::FindComponent<TiltButton>(true), nullptr);
}

TEST_F(GesturesTest, HoldingTheButtonPoursFromTheMomentTheFingerIsDownAndLiftingItKeepsThePour) {
    auto& jug = SpawnWith<Jug>();
    SpawnTilt(jug, HINT);
    // Leaves the device just short of pouring, so the pour that follows comes from the button.
    Tilt(-0.39f);
    ASSERT_FALSE(jug.IsPouring());
    m_Finger.Down(AtWorld(0, 0));
    RunFrames(3);
    EXPECT_TRUE(jug.IsPouring());
    m_Finger.Up();
    RunFrames(3);
    EXPECT_TRUE(jug.IsPouring());
}

TEST_F(GesturesTest, AMachineThatCannotTiltShowsTheButtonAndNoTiltHint) {
    auto& jug = SpawnWith<Jug>();
    PouringTilt& tilt = SpawnTilt(
        jug, R"(<object name="Hint"><TiltHint m_TiltObject="Tablet"/><object name="Tablet" active="false"/></object>)");
    RunSeconds(2);
    // No reading has been fed in yet, so the device counts as unable to tilt: the tablet stays
    // hidden and the button shows.
    ASSERT_FALSE(Input::CanTilt());
    EXPECT_FALSE(Scenes::FindObject("Tablet", true)->IsActiveSelf());
    EXPECT_TRUE(tilt.GetTiltButton()->Owner().IsActiveSelf());

    // A reading too small to pour is still enough for the next activation to show the tablet.
    Tilt(-0.1f);
    tilt.ActivateHint();
    RunSeconds(2);
    EXPECT_TRUE(Scenes::FindObject("Tablet", true)->IsActiveSelf());
}

TEST_F(GesturesTest, AOneTimePourHasItsButtonEvenWithoutAHint) {
    auto& jug = SpawnWith<Jug>();
    PouringTilt& tilt = SpawnTilt(jug, "", R"(m_OneTimePour="true")");
    // SpawnTilt has activated the hint once already; the second call must not add a second button.
    tilt.ActivateHint();
    EXPECT_TRUE(TakeError("TiltHint"));
    EXPECT_EQ(Scenes::FindComponents<TiltButton>(true).size(), 1U);
    m_Finger.Tap(AtWorld(0, 0));
    RunFrames(5);
    EXPECT_TRUE(jug.IsPouring());
    // Once the single pour has begun the button hides, without a call to SetIsActive.
    EXPECT_FALSE(tilt.GetTiltButton()->Owner().IsActiveSelf());
}

} // namespace
