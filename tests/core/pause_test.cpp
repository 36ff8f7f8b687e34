/*
 * Drives the global pause and checks who stands still. The fixture is itself a pausable listener
 * and notes each notification together with the pause state at that moment. The other tests run
 * routines, waits, tweens and clips for some frames before, during and after a pause and compare
 * their progress.
 */
#include "core/pause/pausable_component.h"
#include "core/pause/pause_manager.h"
#include "core/pause/wait_if_paused.h"
#include "core/timing/stoppable_routine.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "support/engine_test.h"

namespace {

// The count is shared with the test, which reads it while the routine runs and after it has been
// stopped.
Routine CountFrames(std::shared_ptr<int> count) {
    for (;;) {
        ++*count;
        co_await NextFrame();
    }
}

Routine RaiseAfter(float seconds, std::shared_ptr<bool> done) {
    co_await WaitUnpaused(seconds);
    *done = true;
}

class GlobalPause : public EngineTest, public Referable, public IPausable {
protected:
    void OnPause() override { Note("listener"); }
    void OnResume() override { Note("listener"); }
    // Recording the state with the name shows on which side of the switch each call arrives, for
    // example "paused:off".
    void Note(const std::string& who) { notes += who + (PauseManager::IsPaused() ? ":on " : ":off "); }

    PauseManager& pause = PauseManager::Instance();
    std::string notes;
};

TEST_F(GlobalPause, EventsComeOutsideThePauseAndListenersInside) {
    // The link passes the manager's pause and resume on to the fixture's OnPause and OnResume.
    PausableComponent link(*this);
    PauseManager::Paused().Add(this, [this] { Note("paused"); });
    PauseManager::Resumed().Add(this, [this] { Note("resumed"); });
    // Resuming while nothing is paused, like the second Pause below, sends no notification, so
    // each name appears in the notes once per real change.
    pause.Resume();
    pause.Pause();
    pause.Pause();
    EXPECT_TRUE(link.IsPaused());
    pause.Resume();
    // The Paused event comes before the state is set and Resumed after it is cleared; the listener
    // is called while the pause is on both times.
    EXPECT_EQ(notes, "paused:off listener:on listener:on resumed:off ");
}

TEST_F(GlobalPause, HoldsPausableRoutinesOnly) {
    auto& owner = SpawnWith<Component>();
    const auto held = std::make_shared<int>();
    const auto running = std::make_shared<int>();
    StoppableRoutine routine = BehaviourExtensions::StartStoppableRoutine(owner, CountFrames(held), true);
    BehaviourExtensions::StartStoppableRoutine(owner, CountFrames(running), false);
    RunFrames(2);
    EXPECT_EQ(*held, *running);

    pause.Pause();
    RunFrames(5);
    pause.Resume();
    RunFrames(2);
    // The five paused frames advance only the routine that was started as not pausable.
    EXPECT_EQ(*held, *running - 5);

    pause.Pause();
    // Stopping must also work on a routine that is being held: after the resume it misses two more
    // frames, so it lags by 5 + 2 = 7.
    routine.Stop();
    pause.Resume();
    RunFrames(2);
    EXPECT_EQ(*held, *running - 7);
    EXPECT_TRUE(routine.IsDone());
}

TEST_F(GlobalPause, AnUnpausedWaitCountsNoneOfThePause) {
    auto& owner = SpawnWith<Component>();
    const auto done = std::make_shared<bool>(false);
    owner.StartRoutine(RaiseAfter(0.5f, done));
    RunSeconds(0.3f);
    pause.Pause();
    RunSeconds(1.0f);
    EXPECT_FALSE(*done);
    pause.Resume();
    // 0.3 s before the pause and 0.1 s after it make 0.4 s, still short of 0.5 s. The next 0.15 s
    // brings the total to 0.55 s.
    RunSeconds(0.1f);
    EXPECT_FALSE(*done);
    RunSeconds(0.15f);
    EXPECT_TRUE(*done);
}

TEST_F(GlobalPause, HoldsTweensAndPlayingClips) {
    Provide("Slide.xml", R"(<Clip><track field="position" keys="0: 0,0,0; 1: 60,0,0"/></Clip>)");
    auto& player = Spawn<ClipPlayer>(R"(<object name="Clip"><ClipPlayer clips="Slide"/></object>)");
    player.Play();
    Transform& tweened = SceneObject::Create("Tween").GetTransform();
    Tween::Move(tweened, {60, 0, 0}, 1.0f);
    // Packs the clip's x and the tween's x into one vector, so a single comparison covers both
    // movements.
    const auto progress = [&] { return Vector2(player.GetTransform().Position().x, tweened.Position().x); };

    RunFrames(10);
    pause.Pause();
    const Vector2 atPause = progress();
    RunFrames(10);
    EXPECT_EQ(progress(), atPause);
    pause.Resume();
    RunFrames(10);
    EXPECT_GT(progress().x, atPause.x);
    EXPECT_GT(progress().y, atPause.y);
}

TEST_F(GlobalPause, LetsAClipThatIsNotPausablePlayOn) {
    Provide("Slide.xml", R"(<Clip><track field="position" keys="0: 0,0,0; 1: 60,0,0"/></Clip>)");
    auto& held = Spawn<ClipPlayer>(R"(<object name="Held"><ClipPlayer clips="Slide"/></object>)");
    auto& free = Spawn<ClipPlayer>(R"(<object name="Free"><ClipPlayer clips="Slide"/></object>)");
    // The setting belongs to the player and not to the clip: both players use the same Slide.
    free.SetPausable(false);
    held.Play();
    free.Play();
    RunFrames(10);
    pause.Pause();
    const float heldAtPause = held.GetTransform().Position().x;
    const float freeAtPause = free.GetTransform().Position().x;
    RunFrames(10);
    EXPECT_EQ(held.GetTransform().Position().x, heldAtPause);
    EXPECT_GT(free.GetTransform().Position().x, freeAtPause);
    pause.Resume();
    // Neither player may be left disabled after the resume, whether it was held or not.
    EXPECT_TRUE(free.IsEnabled());
    EXPECT_TRUE(held.IsEnabled());
}

} // namespace
