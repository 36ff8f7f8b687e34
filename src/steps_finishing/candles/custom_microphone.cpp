/*
 * Plays one clip forwards to bring the microphone in and backwards to take it out. OnUpdate
 * watches for the clip's end and then calls the stored callback once.
 */
#include "steps_finishing/candles/custom_microphone.h"

#include "core/pause/pause_manager.h"
#include "engine/animation/clip_player.h"

void CustomMicrophone::Show(const Callback<>& onAnimationEnded) {
    Slide(1.0f, onAnimationEnded);
}

void CustomMicrophone::Hide(const Callback<>& onAnimationEnded) {
    Slide(-1.0f, onAnimationEnded);
}

void CustomMicrophone::Slide(float speed, const Callback<>& onAnimationEnded) {
    auto* animation = GetComponent<ClipPlayer>();
    ClipState* slide = animation != nullptr ? animation->Find(SLIDE_ANIMATION) : nullptr;
    if (slide == nullptr) {
        // A microphone that cannot slide is simply there: what waits for the slide goes on at once.
        if (onAnimationEnded) {
            onAnimationEnded();
        }
        return;
    }
    slide->SetSpeed(speed);
    // A backward slide has to start at the clip's end: at speed -1 from time 0 there would be
    // nothing left to play.
    slide->SetTime(speed < 0.0f ? slide->Length() : 0.0f);
    animation->Play(SLIDE_ANIMATION);
    m_CurrentAnimation = SLIDE_ANIMATION;
    // Replaces any waiting callback, so hiding during the slide in means the earlier one is never
    // called.
    m_OnAnimationEnded = onAnimationEnded;
}

void CustomMicrophone::OnUpdate() {
    GenericMicrophone::OnUpdate();
    if (PauseManager::IsPaused() || m_CurrentAnimation.empty() || !m_OnAnimationEnded) {
        return;
    }
    const auto* animation = GetComponent<ClipPlayer>();
    if (animation != nullptr && animation->IsPlaying(m_CurrentAnimation)) {
        return;
    }
    m_CurrentAnimation.clear();
    // Emptied before the call, so a callback that starts another slide does not have its new state
    // wiped.
    const Callback<> onAnimationEnded = std::exchange(m_OnAnimationEnded, {});
    onAnimationEnded();
}
