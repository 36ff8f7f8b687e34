#include "engine/scene/frame_loop.h"

#include "engine/scene/application.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene_stack.h"

FrameLoop& FrameLoop::Current() {
    return PerApp<FrameLoop>::Get();
}

void FrameLoop::Run(float elapsedSeconds) {
    Lifecycle& lifecycle = Lifecycle::Current();
    SceneStack& scenes = SceneStack::Current();
    AdvanceClocks(elapsedSeconds);

    Raise(eFramePhase::Input);
    Application::Current().RunPostedWork();
    Raise(eFramePhase::Messages);
    scenes.RunQueue();
    Raise(eFramePhase::Loads);
    lifecycle.RunStarts();
    Raise(eFramePhase::Start);
    RunFixedSteps();
    lifecycle.RunUpdates();
    Raise(eFramePhase::Update);
    lifecycle.Routines().Resume(Wait::ePhase::AfterUpdate);
    Raise(eFramePhase::Routines);
    Raise(eFramePhase::Tweens);
    Raise(eFramePhase::Clips);
    lifecycle.RunLateUpdates();
    Raise(eFramePhase::LateUpdate);
    Raise(eFramePhase::Particles);
    Raise(eFramePhase::Layout);
    Raise(eFramePhase::Draw);
    Raise(eFramePhase::Audio);
    lifecycle.Routines().Resume(Wait::ePhase::EndOfFrame);
    Raise(eFramePhase::EndOfFrame);
    lifecycle.RunDestructions();
    Raise(eFramePhase::Destruction);

    lifecycle.FreeDestroyed();
    scenes.FreeUnloaded();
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
        Raise(eFramePhase::FixedUpdate);
        Lifecycle::Current().Routines().Resume(Wait::ePhase::AfterFixedStep);
    }
    delta = frameDelta;
}
