#pragma once

#include "core/timing/timer.h"
#include "engine/scene/component.h"

class ClipPlayer;

/// Starts the default clips of several players together.
class AnimationGroup : public Component {
public:
    /// Raised in every frame once all have run their length, so a listener removes itself.
    Event<> OnComplete;

    void Play() { PlayAnimations(false); }
    void PlayBackwards() { PlayAnimations(true); }
    void PlayAnimations(bool reversePlayback = false);
    void OnAllAnimationsComplete() const { OnComplete.Raise(); }
    void ClearAnimationTimers() { m_AnimationTimers.clear(); }
    /// Ticks the timers, and raises the completion once all are done.
    void UpdateAnimationTimers();

    void Describe(Fields& fields) override;

protected:
    void OnUpdate() override { UpdateAnimationTimers(); }
    void OnDestroy() override { OnComplete.Clear(); }

private:
    std::vector<Ref<ClipPlayer>> m_Animations;
    std::vector<Timer> m_AnimationTimers;
};
