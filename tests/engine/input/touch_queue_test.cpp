/*
 * Checks how raw finger events become one touch state per finger and frame. Presses, moves and
 * releases go into the queue at any time, and NextFrame advances it and spells out the result, so
 * a test reads as a list of frames. The wheel tests put a WheelPinch in front of the queue; it
 * must be fed before each frame.
 */
#include "engine/input/touch_queue.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/input/wheel_pinch.h"

namespace {

class TouchQueueTest : public testing::Test {
protected:
    /// The next frame's touches, each as its id, the initial of its phase and its x.
    std::string NextFrame() {
        m_Queue.BeginFrame(0.0f);
        std::string text;
        for (const Touch& touch : m_Queue.Touches()) {
            // The frame is begun with 0, yet the touch's time step must stay positive, so that a
            // speed can be divided by it.
            EXPECT_GT(touch.deltaTime, 0.0f);
            // The phase's number indexes the letters, so they must keep the order of eTouchPhase.
            text += fmt::format("[{} {} {}]", touch.id, "BMSEC"[static_cast<int>(touch.phase)], touch.position.x);
        }
        return text;
    }

    TouchQueue m_Queue;
};

TEST_F(TouchQueueTest, AFlickAndATapWithinOneFrameShowEveryPhase) {
    // Five events take five frames: the two moves merge into one from 1 to 5, a delta of 4, while
    // the release and the second press each wait for a frame of their own.
    m_Queue.Press(7, {1, 0});
    m_Queue.Move(7, {2, 0});
    m_Queue.Move(7, {5, 0});
    m_Queue.Release(7);
    m_Queue.Press(7, {9, 0});

    EXPECT_EQ(NextFrame(), "[0 B 1]");
    EXPECT_EQ(NextFrame(), "[0 M 5]");
    EXPECT_EQ(m_Queue.Touches()[0].deltaPosition, Vector2(4, 0));
    EXPECT_EQ(NextFrame(), "[0 E 5]");
    EXPECT_EQ(NextFrame(), "[0 B 9]");
    // The second press came soon enough after the first touch to count as a double tap.
    EXPECT_EQ(m_Queue.Touches()[0].tapCount, 2);
    EXPECT_EQ(NextFrame(), "[0 S 9]");
}

TEST_F(TouchQueueTest, ANewFingerTakesTheLowestFreeId) {
    m_Queue.Press(50, {1, 0});
    m_Queue.Press(60, {2, 0});
    m_Queue.Release(50);
    // Shows both presses; the release, though already queued, waits for the next frame.
    NextFrame();
    EXPECT_EQ(NextFrame(), "[0 E 1][1 S 2]");
    m_Queue.Press(70, {3, 0});
    // Id 0 is free again once its end was shown. The list keeps the order of pressing, not of ids.
    EXPECT_EQ(NextFrame(), "[1 S 2][0 B 3]");
    m_Queue.CancelAll();
    EXPECT_EQ(NextFrame(), "[1 C 2][0 C 3]");
    // The finger's touch was cancelled, so its late move must not start a new one.
    m_Queue.Move(70, {4, 0});
    EXPECT_EQ(NextFrame(), "");
}

TEST_F(TouchQueueTest, WithoutMultiTouchASecondFingerIsIgnored) {
    m_Queue.SetMultiTouch(false);
    m_Queue.Press(1, {1, 0});
    m_Queue.Press(2, {2, 0});
    // The release of the ignored finger must not end the first one's touch.
    m_Queue.Release(2);
    EXPECT_EQ(NextFrame(), "[0 B 1]");
    EXPECT_EQ(NextFrame(), "[0 S 1]");
}

TEST_F(TouchQueueTest, APressAfterALostReleaseCancelsTheOldTouch) {
    m_Queue.Press(1, {1, 0});
    NextFrame();
    m_Queue.Press(1, {2, 0});
    // The old touch ends where it was last seen, and only then does the new one begin under the
    // same id.
    EXPECT_EQ(NextFrame(), "[0 C 1]");
    EXPECT_EQ(NextFrame(), "[0 B 2]");
}

TEST_F(TouchQueueTest, TheWheelSpreadsTwoFingersAndThenCancelsThem) {
    WheelPinch wheel;
    wheel.Turn(2, {500, 0});
    wheel.Feed(m_Queue, 0.2f);
    // The fingers start 100 either side of the pointer, a gap of 200 that the next feed must widen
    // beyond 250.
    EXPECT_EQ(NextFrame(), "[0 B 400][1 B 600]");
    wheel.Feed(m_Queue, 0.2f);
    NextFrame();
    EXPECT_GT(m_Queue.Touches()[1].position.x - m_Queue.Touches()[0].position.x, 250.0f);
    wheel.Feed(m_Queue, 0.2f);
    NextFrame();
    EXPECT_EQ(m_Queue.Touches()[0].phase, eTouchPhase::Canceled);
    wheel.Feed(m_Queue, 0.2f);
    EXPECT_EQ(NextFrame(), "");
}

TEST_F(TouchQueueTest, TheWheelSpreadsTheFingersEvenWhenAFrameOutlastsItsLinger) {
    WheelPinch wheel;
    wheel.Turn(2, {500, 0});
    wheel.Feed(m_Queue, 0.5f);
    EXPECT_EQ(NextFrame(), "[0 B 400][1 B 600]");
    // Even at this long step the spread must be shown for a frame before the cancel, or nobody
    // would see the pinch.
    wheel.Feed(m_Queue, 0.5f);
    NextFrame();
    ASSERT_EQ(m_Queue.Touches().size(), 2U);
    EXPECT_EQ(m_Queue.Touches()[0].phase, eTouchPhase::Moved);
    EXPECT_GT(m_Queue.Touches()[1].position.x - m_Queue.Touches()[0].position.x, 250.0f);
    wheel.Feed(m_Queue, 0.5f);
    NextFrame();
    EXPECT_EQ(m_Queue.Touches()[0].phase, eTouchPhase::Canceled);
    EXPECT_EQ(m_Queue.Touches()[1].phase, eTouchPhase::Canceled);
}

} // namespace
