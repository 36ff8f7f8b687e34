/*
 * Steps the tweens once a frame, from delay through passes to completion. Advance calls Step for
 * each live run; Step starts the motion when the delay is over, then shows a pass or completes.
 * Callbacks may end a tween or destroy its target, so IsDone is asked again after them, and
 * finished runs leave the list only after the loop.
 */
#include "engine/animation/tween_runner.h"

#include "engine/base/log.h"
#include "engine/scene/frame.h"

#include <cmath>

namespace {

/// Frame times do not add up exactly; without this, half a second could take 31 frames.
constexpr double TIME_SLACK = 1e-5;

float BeginMotion(TweenRun& run) {
    const float length = run.motion->Begin();
    if (!run.isBySpeed) {
        return run.secondsOrSpeed;
    }
    // 10 units at a speed of 4 take 2.5 seconds. A speed of zero or less gives 0, which Step
    // treats as already at the end.
    return run.secondsOrSpeed > 0.0f ? length / run.secondsOrSpeed : 0.0f;
}

void ShowPass(const TweenRun& run, int pass, float progress) {
    const bool isBackwards = run.loop == eTweenLoop::YOYO && pass % 2 == 1;
    run.motion->Apply(Ease(run.ease, isBackwards ? 1.0f - progress : progress));
    if (!run.IsDone()) {
        run.onUpdate();
    }
}

void Complete(TweenRun& run) {
    // A yoyo of 2 passes ends on pass 1, back at its start value. FOREVER is negative, so the
    // maximum keeps the pass at 0.
    ShowPass(run, std::max(run.passes, 1) - 1, 1.0f);
    if (!run.IsDone()) {
        // Set first, so that the callback already finds the tween done.
        run.isOver = true;
        run.onComplete();
    }
}

void Step(TweenRun& run) {
    run.elapsed += run.isRealTime ? Time::UnscaledDelta() : Time::Delta();
    const double time = run.elapsed - run.delay;
    if (time < 0.0) {
        return;
    }
    if (!run.duration) {
        run.duration = BeginMotion(run);
    }

    const double duration = *run.duration;
    const bool isAtEnd =
        duration <= 0.0 || (run.passes != Tween::FOREVER && time + TIME_SLACK >= duration * run.passes);
    if (!isAtEnd) {
        // At 1.3 seconds with passes of 0.5, this is pass 2 at progress 0.6.
        ShowPass(run, static_cast<int>(time / duration), static_cast<float>(std::fmod(time, duration) / duration));
    } else if (Time::FrameCount() > run.firstFrame) {
        Complete(run);
    }
}

} // namespace

TweenRunner::TweenRunner() {
    FramePhase(eFramePhase::TWEENS).Add(this, &TweenRunner::Advance);
}

std::shared_ptr<TweenRun> TweenRunner::Add() {
    auto run = std::make_shared<TweenRun>();
    run->firstFrame = Time::FrameCount();
    m_Runs.push_back(run);
    return run;
}

void TweenRunner::Advance() {
    // Callbacks add to the list; what they add waits for the next frame.
    const size_t count = m_Runs.size();
    // By index, because a callback that adds a tween may reallocate the list. The run itself stays
    // put behind its shared pointer.
    for (size_t index = 0; index < count; ++index) {
        TweenRun& run = *m_Runs[index];
        if (!run.IsDone() && !run.isPaused && !Guarded("In a tween", [&run] { Step(run); })) {
            run.isOver = true;
        }
    }
    std::erase_if(m_Runs, [](const auto& run) { return run->IsDone(); });
}
