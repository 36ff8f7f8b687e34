/*
 * Checks an object that is moved by one finger and scaled and turned by two. The touch fixture
 * supplies finger 0, and a second finger with id 1 is added here. Tests put the fingers on world
 * points and read the transform back.
 */
#include "input_ui/touch/transformable_controller.h"

#include "touch_test.h"

namespace {

class TransformableControllerTest : public TouchTest {
protected:
    TransformableController& SpawnSticker(const std::string& position = "0,0,0") {
        return SpawnTouchable<TransformableController>("<TransformableController/>", position);
    }

    Finger m_Second{*this, 1};
};

TEST_F(TransformableControllerTest, FollowsOneFingerToItsLastPointEvenWhenRegisteredAgain) {
    TransformableController& sticker = SpawnSticker();
    m_Finger.Down(AtWorld(20, 0));
    // Renewing the handler while the finger is down must not drop it: the object still moves by
    // (220 - 20, 100) = (200, 100).
    sticker.UpdateTouchHandlerProperties();
    m_Finger.MoveTo(AtWorld(220, 100));
    EXPECT_LT(glm::distance(sticker.GetTransform().Position(), Vector3(200, 100, 0)), 0.1f);
}

TEST_F(TransformableControllerTest, ASecondFingerScalesWithinTheLimitsAndTurns) {
    TransformableController& sticker = SpawnSticker();
    m_Finger.Down(AtWorld(0, 0));
    m_Second.Down(AtWorld(-100, 0));
    m_Second.Rest(0.1f);
    // The distance between the fingers grows from 100 to 300, a ratio of 3, but the applied scale
    // stops at 2. The direction from the first finger to the second goes from 180 to 270 degrees,
    // a turn of 90.
    m_Second.MoveTo(AtWorld(0, -300));
    m_Second.Up();
    EXPECT_NEAR(sticker.UnclampedScaleRatio(), 3.0f, 0.01f);
    EXPECT_EQ(sticker.GetTransform().LocalScale().x, 2.0f);
    EXPECT_NEAR(sticker.GetTransform().LocalAngle(), 90.0f, 0.1f);
    EXPECT_FALSE(sticker.IsUsingTwoFingers());
}

TEST_F(TransformableControllerTest, TwoFingersAtOnePointKeepTheScale) {
    TransformableController& sticker = SpawnSticker();
    m_Finger.Down(AtWorld(0, 0));
    // The fingers are 0 apart, so no ratio of distances can be formed, and the scale has to stay
    // at 1.
    m_Second.Hold(AtWorld(0, 0), 0.1f);
    EXPECT_EQ(sticker.GetTransform().LocalScale().x, 1.0f);
}

TEST_F(TransformableControllerTest, OthersRefuseWhileOneIsHeldUntilItIsDestroyed) {
    TransformableController& held = SpawnSticker();
    m_Finger.Down(AtWorld(0, 0));
    const Transform& other = SpawnSticker("300,0,0").GetTransform();
    // While the first object is held, another one refuses even a different finger.
    m_Second.Drag(AtWorld(300, 0), AtWorld(300, 100));
    EXPECT_EQ(other.Position().y, 0.0f);

    // Destroying the held object must release the claim, although its finger is still down.
    // Otherwise the second object would refuse the next drag too.
    DestroyNow(&held.Owner());
    m_Finger.Up();
    m_Finger.Drag(AtWorld(300, 0), AtWorld(300, 100));
    EXPECT_NEAR(other.Position().y, 100.0f, 0.1f);
}

} // namespace
