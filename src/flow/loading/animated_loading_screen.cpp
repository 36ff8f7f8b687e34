#include "flow/loading/animated_loading_screen.h"

#include "engine/animation/clip_player.h"
#include "engine/base/log.h"
#include "engine/scene/fields.h"

void AnimatedLoadingScreen::Describe(Fields& fields) {
    LoadingScreen::Describe(fields);
    fields.Add("m_ShowAnimation", m_ShowAnimation);
    fields.Add("m_HideAnimation", m_HideAnimation);
    fields.Add("m_LoopingAnimation", m_LoopingAnimation);
    fields.Add("m_MinimumLoops", m_MinimumLoops);
}

void AnimatedLoadingScreen::OnCreate() {
    m_Animation = Owner().GetComponentInChildren<ClipPlayer>();
    if (!m_Animation) {
        Log::Warning("A ClipPlayer must be added to the hierarchy of the loading screen {}", Owner().Name());
    }
    // It stands between two screens, not in the game: the map pauses the game as the main menu opens over it, while
    // the curtain still hides both, and a frozen curtain would look as though the game had hung.
    for (ClipPlayer* player : Owner().GetComponentsInChildren<ClipPlayer>(true)) {
        player->SetPausable(false);
    }
    m_AnimationTimer.SetIsHandlingPauseManager(true);
    m_AnimationTimer.m_OnDone = {this, &AnimatedLoadingScreen::OnAnimationTimerDone};
}

void AnimatedLoadingScreen::OnShowSequenceStarted() {
    m_NumberOfLoops = 0;
    PlayAnimation(m_ShowAnimation);
}

void AnimatedLoadingScreen::OnShown() {
    LoadingScreen::OnShown();
    PlayAnimation(m_LoopingAnimation);
}

void AnimatedLoadingScreen::StartHideSequence() {
    StartRoutine(HideAfterMinimumLoops());
}

Routine AnimatedLoadingScreen::HideAfterMinimumLoops() {
    co_await Until([this] { return m_NumberOfLoops >= m_MinimumLoops; });
    OnHidingSequenceStarted();
}

void AnimatedLoadingScreen::PlayAnimation(const std::string& animationName) {
    m_CurrentAnimation = animationName;
    const ClipState* clip = m_Animation ? m_Animation->Find(animationName) : nullptr;
    if (clip == nullptr) {
        // The phase ends at the next tick, or the flow would wait for ever.
        Log::Warning("The loading screen {} has no clip {}", Owner().Name(), animationName);
        m_AnimationTimer.Start(std::numeric_limits<float>::min());
        return;
    }
    m_Animation->Rewind(animationName);
    m_Animation->Play(animationName);
    m_Animation->Pose();
    m_AnimationTimer.Start(clip->Length() / clip->Speed());
}

void AnimatedLoadingScreen::OnAnimationTimerDone() {
    if (m_CurrentAnimation == m_ShowAnimation) {
        OnShown();
    } else if (m_CurrentAnimation == m_HideAnimation) {
        OnHidden();
    } else if (m_CurrentAnimation == m_LoopingAnimation) {
        OnCycle();
    }
}

void AnimatedLoadingScreen::OnCycle() {
    ++m_NumberOfLoops;
    m_AnimationTimer.Restart();
}
