/*
 * Runs the wait, show and hide cycle of the hints. Schedule arms it, AdvanceCycle calls ShowItems
 * once the time is reached, and UpdateAnimation counts the showing until OnAnimationComplete,
 * which here resets and schedules the next wait. With the default values a started hint waits 0.1
 * s, shows for 2 s and then waits 5 s between showings.
 */
#include "flow/animation/hints/hint_animation.h"

#include "core/pause/pause_manager.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/material.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"

void InactivityHint::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_HintSFX", m_HintSFX);
    fields.Add("m_AnimationDuration", m_AnimationDuration);
    fields.Add("m_InactivityDelay", m_InactivityDelay);
    fields.Add("m_FirstInactivityDelay", m_FirstInactivityDelay);
}

void InactivityHint::KeepPage(std::shared_ptr<Material> page) {
    // Compares pointers, so a page handed in twice is held once.
    if (page && std::ranges::find(m_KeptPages, page) == m_KeptPages.end()) {
        m_KeptPages.push_back(std::move(page));
    }
}

void InactivityHint::OnUpdate() {
    if (!PauseManager::IsPaused()) {
        AdvanceCycle();
    }
}

void InactivityHint::OnDestroy() {
    m_StartAnimation = false;
    m_HintSFX = nullptr;
    m_KeptPages.clear();
}

void InactivityHint::AdvanceCycle() {
    if (m_StartAnimation && !m_Animating && Time::Now() > m_NextInactivityPrompt) {
        // Disarmed before showing; only Schedule arms the cycle again.
        m_StartAnimation = false;
        ShowItems();
    }
    if (m_Animating) {
        UpdateAnimation();
    }
}

void InactivityHint::Schedule(float delay) {
    m_StartAnimation = true;
    m_NextInactivityPrompt = Time::Now() + delay;
}

void InactivityHint::EndShowing() {
    m_AnimTimer = 0.0f;
    m_Animating = false;
}

void InactivityHint::UpdateAnimation() {
    m_AnimTimer += Time::Delta();
    if (m_AnimTimer > m_AnimationDuration) {
        OnAnimationComplete();
    }
}

void HintAnimation::StartAnimation() {
    Reset();
    // Overrides the m_InactivityDelay that Reset has just scheduled.
    Schedule(m_FirstInactivityDelay);
}

void HintAnimation::StopAnimation() {
    Reset();
    // Has to follow Reset, which arms the next showing.
    m_StartAnimation = false;
}

void HintAnimation::Reset() {
    EndShowing();
    HideItems();
    Schedule(m_InactivityDelay);
}

void BaseHintAnimation::StartAnimation() {
    Reset(true);
    Schedule(m_FirstInactivityDelay);
}

void BaseHintAnimation::StopAnimation(bool hideImmediatly) {
    Reset(hideImmediatly);
    m_StartAnimation = false;
}

void BaseHintAnimation::Reset(bool hideImmediatly) {
    EndShowing();
    HideItems(hideImmediatly);
    Schedule(m_InactivityDelay);
}

void BaseHintAnimation::OnAnimationComplete() {
    // Reset comes first, so a listener that stops or restarts the hint has the last word.
    Reset();
    OnCycleCompleted.Raise();
}
