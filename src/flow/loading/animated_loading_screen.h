#pragma once

#include "core/timing/timer.h"
#include "flow/loading/loading_screen.h"

class ClipPlayer;

/// Plays a start clip, a looping clip at least a few times, and an end clip. The global pause holds it.
class AnimatedLoadingScreen : public LoadingScreen {
public:
    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnUpdate() override { m_AnimationTimer.Update(); }

    void OnShowSequenceStarted() override;
    void OnShown() override;
    void StartHideSequence() override;
    void OnHidingSequenceStarted() override { PlayAnimation(m_HideAnimation); }

    virtual void PlayAnimation(const std::string& animationName);
    virtual void OnAnimationTimerDone();
    virtual void OnCycle();

private:
    Routine HideAfterMinimumLoops();

    std::string m_ShowAnimation = "Start";
    std::string m_HideAnimation = "End";
    std::string m_LoopingAnimation = "Cycle";
    int m_MinimumLoops = 1;
    Ref<ClipPlayer> m_Animation;
    Timer m_AnimationTimer;
    std::string m_CurrentAnimation;
    int m_NumberOfLoops = 0;
};
