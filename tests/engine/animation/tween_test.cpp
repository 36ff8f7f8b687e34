/*
 * Starts tweens on a transform, a material or a plain callback, advances simulated time and checks
 * the values and completion counts. The fixture owns the target object and a counter that
 * completion callbacks raise. Expected values follow from the easing: tests that need simple
 * proportions ask for Linear, and the others use the default ease or look only at the end.
 */
#include "engine/animation/tween.h"

#include "engine/render/material.h"
#include "engine/scene/frame.h"
#include "support/engine_test.h"

namespace {

class TweenTest : public EngineTest {
protected:
    // The callback captures the fixture and has no owning object, so destroying m_Object does not
    // by itself silence it. A count of zero then means that the tween never completed.
    Callback<> Count() {
        return Callback<>::Unowned([this] { ++m_Count; });
    }

    SceneObject& m_Object = SceneObject::Create("Spoon");
    // Bound from m_Object, so it has to be declared after it.
    Transform& m_Pose = m_Object.GetTransform();
    int m_Count = 0;
};

TEST_F(TweenTest, StartsFromWhereItIsAfterTheDelayAndEndsExactly) {
    const Tween tween = Tween::Move(m_Pose, {100.1f, 0, 0}, 1.0f).Delayed(0.5f).OnComplete(Count());
    RunSeconds(0.25f);
    // Moved during the delay, so the tween must read its start when the delay ends: from 20.1
    // there are 80 to go, and the default ease has covered three quarters of them at half time,
    // giving 80.1.
    m_Pose.SetPosition({20.1f, 0, 0});
    RunSeconds(0.75f);
    EXPECT_NEAR(m_Pose.Position().x, 80.1f, 0.01f);
    RunSeconds(0.5f);
    EXPECT_EQ(m_Pose.Position().x, 100.1f);
    EXPECT_TRUE(tween.IsDone());
    RunFrames(3);
    EXPECT_EQ(m_Count, 1);
}

TEST_F(TweenTest, FollowsAPathBySpeed) {
    // The 60 is a speed here, not a duration. The path is 120 long and takes 2 s; after one second
    // 30 are spent on the first leg and 30 on the second.
    Tween::MoveAlong(m_Pose, {{0, 0, 0}, {30, 0, 0}, {30, 90, 0}}, 60.0f).BySpeed().Eased(eEase::Linear);
    RunSeconds(1.0f);
    EXPECT_NEAR(glm::distance(m_Pose.Position(), Vector3(30, 30, 0)), 0.0f, 0.01f);
    RunSeconds(1.0f);
    EXPECT_FALSE(Tween::IsAnyOn(m_Pose));
}

TEST_F(TweenTest, OneOfNoLengthCompletesOnALaterFrame) {
    FramePhase(eFramePhase::UPDATE).Add(&m_Object, [this] {
        // The handler removes itself first, or the next frame would start both tweens again.
        FramePhase(eFramePhase::UPDATE).RemoveAll(&m_Object);
        // The object is already at the origin, so at any speed there is no distance to cover and
        // the length is zero.
        Tween::Move(m_Pose, {}, 700.0f).BySpeed().OnComplete(Count());
        Tween::Scale(m_Pose, Vector3(2), 0.0f).OnComplete(Count());
    });
    RunFrames();
    EXPECT_EQ(m_Count, 0);
    RunFrames();
    EXPECT_EQ(m_Count, 2);
    EXPECT_EQ(m_Pose.LocalScale(), Vector3(2));
}

TEST_F(TweenTest, AYoyoComesBackAlsoWhileTimeStandsStill) {
    float value = -1.0f;
    Time::SetScale(0.0f);
    // This one follows scaled time, which stands still, so x is still 0 at the end of the test.
    Tween::Move(m_Pose, {1, 0, 0}, 0.1f);
    Tween::Value(m_Object, 2.0f, 10.0f, 1.0f, {&m_Object, [&](float now) { value = now; }})
        .Eased(eEase::Linear)
        .Looped(2, eTweenLoop::YOYO)
        .InRealTime();
    // A quarter of a second into the way back from 10 to 2 gives 8.
    RunSeconds(1.25f);
    EXPECT_NEAR(value, 8.0f, 0.01f);
    RunSeconds(1.0f);
    EXPECT_EQ(value, 2.0f);
    EXPECT_EQ(m_Pose.Position().x, 0.0f);
}

TEST_F(TweenTest, TurnsTheShortestWayOrByWholeTurns) {
    m_Pose.SetAngle(350.0f);
    // From 350 to 30 the short way is 40 degrees forward through zero, so halfway is 10.
    Tween::Rotate(m_Pose, {0, 0, 30}, 1.0f).Eased(eEase::Linear);
    RunSeconds(0.5f);
    EXPECT_NEAR(m_Pose.Angle(), 10.0f, 0.01f);
    RunSeconds(0.5f);
    // Not shortened: a quarter of -800 is -200, which from 30 gives -170, the same as 190. The end
    // is -770, the same as 310.
    Tween::RotateBy(m_Pose, {0, 0, -800}, 1.0f).Eased(eEase::Linear);
    RunSeconds(0.25f);
    EXPECT_NEAR(m_Pose.Angle(), 190.0f, 0.1f);
    RunSeconds(1.0f);
    EXPECT_NEAR(m_Pose.Angle(), 310.0f, 0.1f);
}

TEST_F(TweenTest, PunchesAndShakesEndWhereTheyBegan) {
    m_Pose.SetLocalPosition({3, 4, 5});
    Tween::PunchScale(m_Pose, {0.5f, 0.5f, 0}, 1.0f, 10, 0.5f);
    Tween::Shake(m_Pose, {5, 5}, 1.0f);
    RunSeconds(0.1f);
    EXPECT_NEAR(m_Pose.LocalScale().x, 1.5f, 0.01f);
    EXPECT_NEAR(glm::distance(m_Pose.LocalPosition(), Vector3(3, 4, 5)), 5.0f, 0.01f);
    RunSeconds(0.1f);
    // The punch has swung to the other side of the resting scale, less far than its first swing.
    EXPECT_NEAR(m_Pose.LocalScale().x, 0.775f, 0.01f);
    RunSeconds(1.0f);
    EXPECT_EQ(m_Pose.LocalScale(), Vector3(1));
    EXPECT_EQ(m_Pose.LocalPosition(), Vector3(3, 4, 5));
}

TEST_F(TweenTest, AFadeLeavesTheRestOfTheColourAlone) {
    // A copy, so that fading does not change the shared default material.
    Material material(*Material::Default());
    Tween::Fade(material, 0.25f, 0.5f);
    RunFrames(2);
    // The colour changes while the fade runs. Only alpha may be written from then on, or the red
    // would be lost.
    material.SetMainColor({1, 0, 0, 1});
    RunSeconds(0.5f);
    EXPECT_EQ(material.MainColor(), (Color{1, 0, 0, 0.25f}));
}

TEST_F(TweenTest, AnObjectAndItsTransformAreDifferentTargets) {
    const Tween move = Tween::Move(m_Pose, {9, 0, 0}, 0.1f);
    // The target decides what KillAll reaches, not what the tween changes: this one scales the
    // transform but is listed under the object. Being killed, it neither scales nor completes.
    Tween::Scale(m_Pose, Vector3(2), 0.1f).WithTarget(m_Object).OnComplete(Count());
    Tween::KillAll(m_Object);
    EXPECT_TRUE(move.IsPlaying());
    RunSeconds(0.2f);
    EXPECT_EQ(m_Pose.LocalScale(), Vector3(1));
    EXPECT_EQ(m_Count, 0);
}

TEST_F(TweenTest, PausingAllHoldsOnlyThoseThatExist) {
    const Tween before = Tween::Move(m_Pose, {9, 0, 0}, 0.1f);
    Tween::PauseAll();
    const Tween after = Tween::Scale(m_Pose, Vector3(2), 0.1f);
    RunSeconds(0.2f);
    EXPECT_FALSE(before.IsDone());
    EXPECT_TRUE(after.IsDone());
    Tween::PlayAll();
    RunSeconds(0.2f);
    EXPECT_TRUE(before.IsDone());
}

TEST_F(TweenTest, SurvivesCallbacksThatThrowOrDestroy) {
    Tween::Scale(m_Pose, Vector3(2), 1.0f).OnUpdate([] { throw std::runtime_error("spilt"); });
    // With no duration, this tween would complete in the very update whose callback destroys its
    // target, yet completion must not follow. The endless one below is done too, because its
    // target is gone. From here on m_Object and m_Pose dangle.
    Tween::Move(m_Pose, {9, 0, 0}, 0.0f).OnUpdate({&m_Object, [this] { DestroyNow(&m_Object); }}).OnComplete(Count());
    const Tween last = Tween::RotateBy(m_Pose, {0, 0, 9}, 1.0f).Looped(Tween::FOREVER);
    RunFrames(3);
    EXPECT_TRUE(TakeError("spilt"));
    EXPECT_TRUE(last.IsDone());
    EXPECT_EQ(m_Count, 0);
}

} // namespace
