#include "engine/scene/frame_loop.h"

#include "engine/platform/system_heap.h"
#include "engine/scene/application.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene_stack.h"

namespace {

/// Of the unscaled clock, between two looks at what the heap keeps freed.
constexpr double HEAP_CHECK_SECONDS = 1.0;

} // namespace

FrameLoop& FrameLoop::Current() {
    return PerApp<FrameLoop>::Get();
}

void FrameLoop::Run(float elapsedSeconds) {
    Lifecycle& lifecycle = Lifecycle::Current();
    SceneStack& scenes = SceneStack::Current();
    AdvanceClocks(elapsedSeconds);

    Raise(eFramePhase::INPUT);
    Application::Current().RunPostedWork();
    Raise(eFramePhase::MESSAGES);
    scenes.RunQueue();
    Raise(eFramePhase::LOADS);
    lifecycle.RunStarts();
    Raise(eFramePhase::START);
    RunFixedSteps();
    lifecycle.RunUpdates();
    Raise(eFramePhase::UPDATE);
    lifecycle.Routines().Resume(Wait::ePhase::AFTER_UPDATE);
    Raise(eFramePhase::ROUTINES);
    Raise(eFramePhase::TWEENS);
    Raise(eFramePhase::CLIPS);
    lifecycle.RunLateUpdates();
    Raise(eFramePhase::LATE_UPDATE);
    Raise(eFramePhase::PARTICLES);
    Raise(eFramePhase::LAYOUT);
    Raise(eFramePhase::DRAW);
    Raise(eFramePhase::AUDIO);
    lifecycle.Routines().Resume(Wait::ePhase::END_OF_FRAME);
    Raise(eFramePhase::END_OF_FRAME);
    lifecycle.RunDestructions();
    Raise(eFramePhase::DESTRUCTION);

    lifecycle.FreeDestroyed();
    scenes.FreeUnloaded();
    if (unscaledNow >= m_NextHeapCheck) {
        m_NextHeapCheck = unscaledNow + HEAP_CHECK_SECONDS;
        m_Heap.GiveBackFreedIfMany();
    }
}

void FrameLoop::AdvanceClocks(float elapsedSeconds) {
    ++frameCount;
    unscaledDelta = std::min(elapsedSeconds, Time::LONGEST_FRAME);
    delta = unscaledDelta * scale;
    now += delta;
    unscaledNow += unscaledDelta;
    realNow += elapsedSeconds;
}

void FrameLoop::RunFixedSteps() {
    const float frameDelta = std::exchange(delta, Time::FIXED_STEP);
    while (m_FixedNow + Time::FIXED_STEP <= now) {
        m_FixedNow += Time::FIXED_STEP;
        Lifecycle::Current().RunFixedUpdates();
        Raise(eFramePhase::FIXED_UPDATE);
        Lifecycle::Current().Routines().Resume(Wait::ePhase::AFTER_FIXED_STEP);
    }
    delta = frameDelta;
}
