/*
 * Checks callbacks that run on later frames: per-frame hooks, one-frame and timed delays, and a
 * timer that its owner updates by hand. Callbacks append letters to a string, so the text after a
 * number of frames shows what ran and in which order. Several tests make callbacks throw, outlive
 * their owner, reschedule or destroy the thing that is calling them.
 */
#include "core/pause/pause_manager.h"
#include "core/timing/delay_call.h"
#include "core/timing/timer.h"
#include "core/timing/update_runner.h"
#include "engine/scene/frame.h"
#include "support/engine_test.h"

namespace {

class Timing : public EngineTest, public Referable {
protected:
    // The fixture is given as the callback's owner; a call whose owner has been destroyed is
    // skipped.
    Callback<> Note(std::string text) {
        return {this, [this, text] { notes += text; }};
    }

    void Tick(Timer& timer, int frames) {
        for (int i = 0; i < frames; ++i) {
            // The frame comes first, so that each Update sees the time of a new frame.
            RunFrames();
            timer.Update();
        }
    }

    std::string notes;
};

TEST_F(Timing, FrameCallbacksRunFromTheFirstFrameAndOnlyOnce) {
    SpawnWith<UpdateRunner>();
    // Registered before the other hook but run after it, since the late phase follows the update
    // phase.
    UpdateRunner::LateUpdateCallback().Add(Note("late"));
    UpdateRunner::UpdateCallback().Add(Note("early "));
    RunFrames();
    EXPECT_EQ(notes, "early late");
}

TEST_F(Timing, AOneFrameBatchRunsAtTheSecondTickAndSurvivesItsFaults) {
    auto gone = std::make_unique<Referable>();
    // The throw comes first in the batch and must not keep the calls behind it from running.
    DelayCall::ByOneFrame([] { throw std::runtime_error("spilled"); });
    DelayCall::ByOneFrame({gone.get(), [this] { notes += "ghost"; }});
    // Scheduled from inside the running batch, B waits for the next frame instead of joining this
    // one. That gives "A" after two frames and "AB" after three.
    DelayCall::ByOneFrame({this, [this] { DelayCall::ByOneFrame(Note("B")); }});
    DelayCall::ByOneFrame(Note("A"));
    gone = nullptr;
    for (const char* expected : {"", "A", "AB", "AB"}) {
        RunFrames();
        EXPECT_EQ(notes, expected);
    }
    EXPECT_TRUE(TakeError("spilled"));
    EXPECT_TRUE(WasLogged("has been destroyed"));
}

TEST_F(Timing, TimedCallsFireOnceUnlessCancelled) {
    DelayCall::BySeconds(0.1f, [] { throw std::runtime_error("spilled"); });
    const int fired = DelayCall::BySeconds(0.5f, Note("A"));
    DelayCall::BySeconds(0.2f, Note("B"), "tag");
    DelayCall::BySeconds(0.2f, Note("C"), "tag");
    EXPECT_TRUE(DelayCall::CancelWithID(DelayCall::BySeconds(0.2f, Note("D"))));
    // One tag cancels B and C together, so the second attempt finds nothing.
    EXPECT_TRUE(DelayCall::CancelWithTag("tag"));
    EXPECT_FALSE(DelayCall::CancelWithTag("tag"));
    // An empty tag matches nothing, although A was scheduled without one.
    EXPECT_FALSE(DelayCall::CancelWithTag(""));

    // 29 frames stay short of the half second, but already cover the faulty call at 0.1 s.
    RunFrames(29);
    EXPECT_EQ(notes, "");
    RunFrames(40);
    EXPECT_EQ(notes, "A");
    // A call that has fired has given up its id and can no longer be cancelled.
    EXPECT_FALSE(DelayCall::CancelWithID(fired));
    EXPECT_TRUE(TakeError("Unable to invoke delayed call '[Non-Debug Build]'"));
}

TEST_F(Timing, ACallMayCancelItselfAndScheduleManyMore) {
    const auto reschedule = [this] {
        DelayCall::CancelWithTag("self");
        DelayCall::BySeconds(0.0f, Note("B"));
        // Many new calls force the list to grow while one of its entries is still running.
        for (int i = 0; i < 20; ++i) {
            DelayCall::BySeconds(0.0f, Note("a"));
        }
    };
    DelayCall::BySeconds(0.0f, {this, reschedule}, "self");
    RunFrames(2);
    // B was scheduled first but runs last: calls that fall due together do not keep their order of
    // scheduling.
    EXPECT_EQ(notes, std::string(20, 'a') + "B");
}

TEST_F(Timing, IdsComeRoundWithoutZero) {
    int id = 0;
    while (id != 65535) {
        id = DelayCall::BySeconds(1.0f, nullptr);
        // Cancelling each call at once keeps tens of thousands of them from piling up. The ids
        // climb to 65535 and then continue at 1, leaving 0 out.
        DelayCall::CancelWithID(id);
    }
    EXPECT_EQ(DelayCall::BySeconds(1.0f, nullptr), 1);
}

TEST_F(Timing, ATimerCountsOnlyUnpausedTicks) {
    // With 2.5 frames to count, the first tick gives a ratio of 1 / 2.5 = 0.4, and the third ends
    // the timer half a frame late.
    Timer timer(2.5f * FRAME_SECONDS);
    timer.SetIsHandlingPauseManager(true);
    timer.m_OnUpdate = Note(".");
    timer.m_OnDone = Note("done");
    timer.Resume();
    Tick(timer, 1);
    PauseManager::Instance().Pause();
    Tick(timer, 9);
    EXPECT_NEAR(timer.Ratio(), 0.4f, 0.001f);
    PauseManager::Instance().Resume();
    Tick(timer, 9);
    // The tick that finishes the timer calls the done callback without another update callback,
    // hence two dots.
    EXPECT_EQ(notes, "..done");
    EXPECT_NEAR(timer.DoneTimeOver(), 0.5f * FRAME_SECONDS, 0.0001f);

    // Stop also resets a finished timer: it is no longer done and has its full time again.
    timer.Stop();
    EXPECT_FALSE(timer.IsDone());
    EXPECT_EQ(timer.TimeLeft(), timer.StartTime());
}

TEST_F(Timing, ATimerMayBeDestroyedByItsOwnCallback) {
    // Scaled time stands still from here on, yet the timer created with true still runs out.
    Time::SetScale(0.0f);
    auto timer = std::make_unique<Timer>(FRAME_SECONDS / 2, true);
    // Frees the timer in the middle of its own Update, which must then skip the second callback
    // and touch nothing of itself.
    timer->m_OnDone = {this, [&timer] { timer = nullptr; }};
    timer->m_OnTimerDone = {this, [this](Timer&) { notes += "late"; }};
    timer->Start();
    // Must stay at one frame: a second pass would update a timer that no longer exists.
    Tick(*timer, 1);
    EXPECT_EQ(timer, nullptr);
    EXPECT_EQ(notes, "");
}

} // namespace
