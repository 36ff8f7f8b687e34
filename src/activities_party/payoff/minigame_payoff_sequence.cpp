/*
 * Runs a chain of callbacks: a tween carries the centerpiece to the anchor, its end starts the
 * animation group, and the group's end calls back the caller of Play. A missing centerpiece,
 * anchor or group shortens the chain but still leads to that callback. The centerpiece is not
 * among the described fields, so SetCenterpiece has to come before Play.
 */
#include "activities_party/payoff/minigame_payoff_sequence.h"

#include "audio/audio_manager.h"
#include "engine/animation/tween.h"
#include "engine/base/log.h"
#include "engine/scene/fields.h"
#include "flow/animation/components/animation_group.h"

void MinigamePayoffSequence::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_AnimationGroup", m_AnimationGroup);
    fields.Add("m_MoveToAnchor", m_MoveToAnchor, Required);
    fields.Add("m_MovementEaseType", m_MovementEaseType);
    fields.Add("m_MovementDuration", m_MovementDuration);
}

void MinigamePayoffSequence::Play(Callback<> onComplete) {
    m_OnComplete = std::move(onComplete);
    if (!m_Centerpiece || !m_MoveToAnchor) {
        Log::Warning("** MinigamePayoffSequence Play: the sequence has no centerpiece or no anchor");
        EndPayoffSequence();
        return;
    }
    // Tweens can be bound to the object or to its transform, so both are cleared; one left running
    // would pull against the move below.
    Tween::KillAll(m_Centerpiece->Owner());
    Tween::KillAll(*m_Centerpiece);
    Tween::Move(*m_Centerpiece, m_MoveToAnchor->Position(), m_MovementDuration)
        .Eased(m_MovementEaseType)
        .OnComplete({this, &MinigamePayoffSequence::OnCenterpieceArrived});
    AudioManager& audio = AudioManager::Instance();
    audio.StopMusic(true);
    audio.PlayUISFX(m_ActivityPayoffSFXName);
}

void MinigamePayoffSequence::OnCenterpieceArrived() {
    if (!m_AnimationGroup) {
        EndPayoffSequence();
        return;
    }
    Transform& group = m_AnimationGroup->GetTransform();
    // The anchor is tested again because it may have gone while the tween ran; the group then
    // keeps its own depth.
    group.SetPosition({0.0f, 0.0f, m_MoveToAnchor ? m_MoveToAnchor->Position().z : group.Position().z});
    m_AnimationGroup->OnComplete.Add(this, &MinigamePayoffSequence::EndPayoffSequence);
    m_AnimationGroup->Play();
}

void MinigamePayoffSequence::EndPayoffSequence() {
    if (m_AnimationGroup) {
        m_AnimationGroup->OnComplete.Remove(this, &MinigamePayoffSequence::EndPayoffSequence);
    }
    // Calls a copy, since the callback may start Play again and overwrite m_OnComplete while it
    // runs.
    const Callback<> onComplete = m_OnComplete;
    onComplete();
}

void MinigamePayoffSequence::OnDestroy() {
    if (m_AnimationGroup) {
        // The group may outlive this component and must not call into it afterwards.
        m_AnimationGroup->OnComplete.Remove(this, &MinigamePayoffSequence::EndPayoffSequence);
    }
    Component::OnDestroy();
}
