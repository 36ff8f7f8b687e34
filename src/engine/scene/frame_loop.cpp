/*
 * Runs one frame from start to end. Run advances the clocks, then takes the phases in the order of
 * eFramePhase, doing the engine's own work for a phase before raising its event for whoever
 * joined. Time spent is handed to FrameTimes as each step ends. Freeing and the heap check come
 * last and raise no event.
 */
#include "engine/scene/frame_loop.h"

#include "engine/platform/system_heap.h"
#include "engine/scene/application.h"
#include "engine/scene/frame_times.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene_stack.h"

#include <stdexcept>

namespace {

/// Of the unscaled clock, between two looks at what the heap keeps freed.
constexpr double HEAP_CHECK_SECONDS = 1.0;

} // namespace

FrameLoop& FrameLoop::Current() {
    return PerApp<FrameLoop>::Get();
}

Event<>& FrameLoop::Phase(eFramePhase phase) {
    // m_Phases has no slot for a phase after the last joinable one, so this test also guards the
    // index.
    if (phase > LAST_JOINABLE_PHASE) {
        throw std::invalid_argument("the frame's freeing and heap steps are its own: nothing joins them");
    }
    return m_Phases[static_cast<size_t>(phase)];
}

void FrameLoop::Run(float elapsedSeconds) {
    Lifecycle& lifecycle = Lifecycle::Current();
    SceneStack& scenes = SceneStack::Current();
    AdvanceClocks(elapsedSeconds);
    // One read of the clock as each step ends tells what the frame spent where: a long frame names its own cause.
    std::chrono::steady_clock::time_point stepStart = std::chrono::steady_clock::now();
    // Swapping in the new time makes each step begin where the last one ended, so time between
    // steps is not lost.
    const auto ended = [&stepStart](eFramePhase step) {
        const std::chrono::steady_clock::time_point now = std::chrono::steady_clock::now();
        FrameTimes::Add(step, now - std::exchange(stepStart, now));
    };

    Raise(eFramePhase::INPUT);
    ended(eFramePhase::INPUT);
    Application::Current().RunPostedWork();
    Raise(eFramePhase::MESSAGES);
    ended(eFramePhase::MESSAGES);
    scenes.RunQueue();
    Raise(eFramePhase::LOADS);
    ended(eFramePhase::LOADS);
    lifecycle.RunStarts();
    Raise(eFramePhase::START);
    ended(eFramePhase::START);
    // Raises its own event, once for each step, so no Raise follows it here.
    RunFixedSteps();
    ended(eFramePhase::FIXED_UPDATE);
    lifecycle.RunUpdates();
    Raise(eFramePhase::UPDATE);
    ended(eFramePhase::UPDATE);
    lifecycle.Routines().Resume(Wait::ePhase::AFTER_UPDATE);
    Raise(eFramePhase::ROUTINES);
    ended(eFramePhase::ROUTINES);
    Raise(eFramePhase::TWEENS);
    ended(eFramePhase::TWEENS);
    Raise(eFramePhase::CLIPS);
    ended(eFramePhase::CLIPS);
    lifecycle.RunLateUpdates();
    Raise(eFramePhase::LATE_UPDATE);
    ended(eFramePhase::LATE_UPDATE);
    Raise(eFramePhase::PARTICLES);
    ended(eFramePhase::PARTICLES);
    Raise(eFramePhase::LAYOUT);
    ended(eFramePhase::LAYOUT);
    Raise(eFramePhase::DRAW);
    ended(eFramePhase::DRAW);
    Raise(eFramePhase::AUDIO);
    ended(eFramePhase::AUDIO);
    lifecycle.Routines().Resume(Wait::ePhase::END_OF_FRAME);
    Raise(eFramePhase::END_OF_FRAME);
    ended(eFramePhase::END_OF_FRAME);
    lifecycle.RunDestructions();
    Raise(eFramePhase::DESTRUCTION);
    ended(eFramePhase::DESTRUCTION);

    // Comes after the DESTRUCTION event, so that its handlers run before what the destroyed
    // objects held is let go.
    lifecycle.FreeDestroyed();
    scenes.FreeUnloaded();
    ended(eFramePhase::FREEING);
    // A check at 5.2 seconds puts the next at the first frame from 6.2 on. Other frames add
    // nothing to HEAP.
    if (unscaledNow >= m_NextHeapCheck) {
        m_NextHeapCheck = unscaledNow + HEAP_CHECK_SECONDS;
        m_Heap.GiveBackFreedIfMany();
        ended(eFramePhase::HEAP);
    }
}

// With 2 seconds elapsed and a scale of 0.5, unscaledDelta is capped at 1/3, delta is 1/6, and
// only realNow gains the full 2.
void FrameLoop::AdvanceClocks(float elapsedSeconds) {
    ++frameCount;
    unscaledDelta = std::min(elapsedSeconds, Time::LONGEST_FRAME);
    delta = unscaledDelta * scale;
    now += delta;
    unscaledNow += unscaledDelta;
    realNow += elapsedSeconds;
}

void FrameLoop::RunFixedSteps() {
    // Code run in a fixed step reads its delta from here, so it must see the step's length. The
    // frame's own delta is put back for the updates that follow.
    const float frameDelta = std::exchange(delta, Time::FIXED_STEP);
    // With m_FixedNow at 0 and now at 0.05, two steps run, to 0.02 and 0.04. The remaining 0.01
    // carries over to the next frame. At a scale of 0 now stands still and no step runs.
    while (m_FixedNow + Time::FIXED_STEP <= now) {
        m_FixedNow += Time::FIXED_STEP;
        Lifecycle::Current().RunFixedUpdates();
        Raise(eFramePhase::FIXED_UPDATE);
        Lifecycle::Current().Routines().Resume(Wait::ePhase::AFTER_FIXED_STEP);
    }
    delta = frameDelta;
}
