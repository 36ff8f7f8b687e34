#include "engine/scene/frame_loop.h"

#include "engine/platform/system_heap.h"
#include "engine/scene/application.h"
#include "engine/scene/frame_times.h"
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
    // One read of the clock as each step ends tells what the frame spent where: a long frame names its own cause.
    std::chrono::steady_clock::time_point stepStart = std::chrono::steady_clock::now();
    const auto ended = [&stepStart](eFrameSpent step) {
        const std::chrono::steady_clock::time_point now = std::chrono::steady_clock::now();
        FrameTimes::Add(step, now - std::exchange(stepStart, now));
    };

    Raise(eFramePhase::INPUT);
    Application::Current().RunPostedWork();
    Raise(eFramePhase::MESSAGES);
    ended(eFrameSpent::INPUT);
    scenes.RunQueue();
    Raise(eFramePhase::LOADS);
    ended(eFrameSpent::SCENE_LOADS);
    lifecycle.RunStarts();
    Raise(eFramePhase::START);
    ended(eFrameSpent::STARTS);
    RunFixedSteps();
    ended(eFrameSpent::FIXED_UPDATES);
    lifecycle.RunUpdates();
    Raise(eFramePhase::UPDATE);
    ended(eFrameSpent::UPDATES);
    lifecycle.Routines().Resume(Wait::ePhase::AFTER_UPDATE);
    Raise(eFramePhase::ROUTINES);
    ended(eFrameSpent::ROUTINES);
    Raise(eFramePhase::TWEENS);
    ended(eFrameSpent::TWEENS);
    Raise(eFramePhase::CLIPS);
    ended(eFrameSpent::CLIPS);
    lifecycle.RunLateUpdates();
    Raise(eFramePhase::LATE_UPDATE);
    ended(eFrameSpent::LATE_UPDATES);
    Raise(eFramePhase::PARTICLES);
    ended(eFrameSpent::PARTICLES);
    Raise(eFramePhase::LAYOUT);
    ended(eFrameSpent::LAYOUT);
    Raise(eFramePhase::DRAW);
    ended(eFrameSpent::DRAW);
    Raise(eFramePhase::AUDIO);
    ended(eFrameSpent::AUDIO);
    lifecycle.Routines().Resume(Wait::ePhase::END_OF_FRAME);
    Raise(eFramePhase::END_OF_FRAME);
    ended(eFrameSpent::END_OF_FRAME);
    lifecycle.RunDestructions();
    Raise(eFramePhase::DESTRUCTION);
    ended(eFrameSpent::DESTRUCTION);

    lifecycle.FreeDestroyed();
    scenes.FreeUnloaded();
    ended(eFrameSpent::FREEING);
    if (unscaledNow >= m_NextHeapCheck) {
        m_NextHeapCheck = unscaledNow + HEAP_CHECK_SECONDS;
        m_Heap.GiveBackFreedIfMany();
        ended(eFrameSpent::HEAP);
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
