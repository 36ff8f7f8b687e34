/*
 * Starts the default clip of each player that has one, forwards or backwards, with a timer of the
 * clip's length beside it. The timers, ticked in each update, decide when the group is complete.
 */
#include "flow/animation/components/animation_group.h"

#include "engine/animation/clip_player.h"
#include "engine/scene/fields.h"

#include <algorithm>

void AnimationGroup::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_Animations", m_Animations);
}

void AnimationGroup::PlayAnimations(bool reversePlayback) {
    ClearAnimationTimers();
    for (const Ref<ClipPlayer>& player : m_Animations) {
        ClipState* state = player ? player->DefaultState() : nullptr;
        if (state == nullptr) {
            continue;
        }
        player->Owner().SetActive(true);
        state->SetSpeed(reversePlayback ? -1.0f : 1.0f);
        // Backwards starts at the end, 1, with speed -1; from 0 there would be nothing left to
        // play.
        state->SetNormalizedTime(reversePlayback ? 1.0f : 0.0f);
        player->Play();

        Timer& timer = m_AnimationTimers.emplace_back(state->Length());
        timer.SetIsHandlingPauseManager(true);
        timer.Start();
    }
}

void AnimationGroup::UpdateAnimationTimers() {
    std::ranges::for_each(m_AnimationTimers, &Timer::Update);
    // all_of is true for an empty list, so a group never started would otherwise report
    // completion.
    if (!m_AnimationTimers.empty() && std::ranges::all_of(m_AnimationTimers, &Timer::IsDone)) {
        OnAllAnimationsComplete();
    }
}
