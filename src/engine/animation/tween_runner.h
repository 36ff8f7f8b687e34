#pragma once

#include "engine/animation/tween.h"
#include "engine/animation/tween_motions.h"

#include <optional>

/// The settings and the progress behind a Tween handle.
struct TweenRun {
    [[nodiscard]] bool IsDone() const { return isOver || !subject || !target; }

    /// What it changes.
    Ref<Referable> subject;
    Ref<Referable> target;
    std::unique_ptr<TweenMotion> motion;
    float secondsOrSpeed = 0.0f;
    eEase ease = eEase::Linear;
    float delay = 0.0f;
    int passes = 1;
    eTweenLoop loop = eTweenLoop::RESTART;
    bool isBySpeed = false;
    bool isRealTime = false;
    Callback<> onUpdate;
    Callback<> onComplete;

    int64_t firstFrame = 0;
    double elapsed = 0.0;
    /// Of one pass; known once the delay is over.
    std::optional<float> duration;
    bool isPaused = false;
    bool isOver = false;
};

/// Steps every tween once a frame, the oldest first.
class TweenRunner : public Referable {
public:
    TweenRunner();

    std::shared_ptr<TweenRun> Add();
    [[nodiscard]] const std::vector<std::shared_ptr<TweenRun>>& Runs() const { return m_Runs; }

private:
    void Advance();

    std::vector<std::shared_ptr<TweenRun>> m_Runs;
};
