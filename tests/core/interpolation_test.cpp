/*
 * Runs animations on a live scene object frame by frame and checks where it stands midway, at the
 * end, during a pause and after a stop. Glide prepares and starts the common animation. OnDone
 * adds the object's name to completions, so a second callback would show as SpoonSpoon.
 */
#include "core/interpolation/interpolation_animation.h"
#include "core/interpolation/named_tween_path.h"
#include "core/pause/pause_manager.h"
#include "engine/render/camera.h"
#include "support/engine_test.h"

namespace {

using enum InterpolationAnimation::EaseInOutType;

class Interpolation : public EngineTest, public Referable {
protected:
    InterpolationAnimation& Glide(float seconds, bool canPause = true) {
        auto& animation = InterpolationAnimation::InterpolateObject(spoon, {100, 0, 0}, {0, 0, 10}, Vector3(2), seconds,
                                                                    Linear, {this, &Interpolation::OnDone}, canPause);
        animation.StartAnimation();
        return animation;
    }

    void OnDone(SceneObject& animated) { completions += animated.Name(); }
    float X() const { return spoon.GetTransform().LocalPosition().x; }

    SceneObject& spoon = SceneObject::Create("Spoon");
    std::string completions;
};

TEST_F(Interpolation, Eases) {
    // Time 3 lies a quarter of the way from 2 to 6. There Quad gives (1 - cos 45°) / 2 = 0.14645,
    // Expo 0.25 squared, Cubique 0.25 cubed and QuadEaseOut 1 - 0.75 squared. Past the end, at 7,
    // the ratio stays at 1.
    const std::pair<InterpolationAnimation::EaseInOutType, float> atAQuarter[] = {
        {Linear, 0.25f}, {Quad, 0.14645f}, {Expo, 0.0625f}, {Cubique, 0.015625f}, {QuadEaseOut, 0.4375f}};
    for (const auto& [ease, ratio] : atAQuarter) {
        EXPECT_NEAR(InterpolationAnimation::GetInterpolationRatio(2, 6, 3, ease), ratio, 0.0001f);
        EXPECT_EQ(InterpolationAnimation::GetInterpolationRatio(2, 6, 7, ease), 1.0f);
    }
}

TEST_F(Interpolation, TurnsTheShortWayAndEndsExactlyOnItsTargets) {
    spoon.GetTransform().SetLocalAngle(350);
    Glide(1.0f);
    ASSERT_TRUE(RunUntil([this] { return X() >= 74.9f; }));
    // From 350 to 10 degrees the short way is 20 degrees through 0, so three quarters of it leads
    // to 365, that is 5.
    EXPECT_NEAR(spoon.GetTransform().LocalAngle(), 5.0f, 0.5f);

    ASSERT_TRUE(RunUntil([this] { return X() == 100.0f; }));
    // The object reaches its target before the callback comes, so whatever waits for OnDone runs
    // later than the last movement.
    EXPECT_EQ(completions, "");
    RunFrames(2);
    EXPECT_EQ(completions, "Spoon");
    EXPECT_EQ(spoon.GetTransform().LocalScale(), Vector3(2));
    EXPECT_EQ(spoon.ChildCount(), 0);
}

TEST_F(Interpolation, OneOfNoLengthLandsOnTheNextFrame) {
    Glide(0.0f);
    EXPECT_EQ(X(), 0.0f);
    RunFrames();
    EXPECT_EQ(X(), 100.0f);
    EXPECT_EQ(completions, "Spoon");
}

TEST_F(Interpolation, WaitsOutThePauseOnlyIfItCan) {
    InterpolationAnimation& pausable = Glide(1.0f);
    RunFrames(10);
    PauseManager::Instance().Pause();
    const float atPause = X();
    RunSeconds(2.0f);
    EXPECT_EQ(X(), atPause);
    PauseManager::Instance().Resume();
    RunFrames(10);
    // Had the two paused seconds counted, the glide of one second would already be at 100.
    EXPECT_NEAR(X(), 2 * atPause, 2.0f);

    // Ends the first animation without a callback, so the name found below belongs to the second.
    pausable.StopAnimation(false);
    Glide(0.5f, false);
    PauseManager::Instance().Pause();
    RunSeconds(1.0f);
    EXPECT_EQ(completions, "Spoon");
}

TEST_F(Interpolation, StoppingLeavesTheObjectAndCallsBackOnce) {
    InterpolationAnimation& animation = Glide(1.0f);
    RunFrames(10);
    const float atStop = X();
    animation.StopAnimation(true);
    animation.StopAnimation(true);
    RunSeconds(2.0f);
    EXPECT_EQ(X(), atStop);
    EXPECT_EQ(completions, "Spoon");
}

TEST_F(Interpolation, ZoomsACameraInWorldSpace) {
    auto& camera = SceneObject::Create("Camera", &spoon).AddComponent<Camera>();
    spoon.GetTransform().SetPosition({5, 0, 0});
    auto& zoom = InterpolationAnimation::InterpolateCamera(camera, {20, 0, 0}, {}, 100.0f, 0.2f, Quad);
    zoom.SetIsLocal(false);
    zoom.StartAnimation();
    RunSeconds(0.5f);
    EXPECT_EQ(camera.OrthographicSize(), 100.0f);
    // The target is in world space and the parent stands at x 5, so local x is 20 - 5 = 15.
    EXPECT_EQ(camera.GetTransform().LocalPosition().x, 15.0f);
    EXPECT_EQ(camera.GetTransform().LocalScale(), Vector3(1));
}

TEST_F(Interpolation, ALocalPathFollowsItsObject) {
    auto& path = Spawn<NamedTweenPath>(
        R"(<object name="P" position="10,0,0"><NamedTweenPath m_IsLocal="true" m_PathPoints="1,0,0;2,0,0"/></object>)");
    // Local points move with the object, 10 + 2 = 12; otherwise the same numbers are taken as
    // world positions.
    EXPECT_EQ(path.GetWorldSpaceNodes().back().x, 12.0f);
    path.SetIsLocal(false);
    EXPECT_EQ(path.GetWorldSpaceNodes().back().x, 2.0f);
}

} // namespace
