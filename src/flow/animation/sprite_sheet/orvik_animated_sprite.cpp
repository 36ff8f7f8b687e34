/*
 * Plays clips by handing time to a behaviour chosen from the clip's wrap mode, or to a custom one.
 * Play announces the start, finds the clip, stores it and starts the behaviour. OnUpdate then
 * drives the behaviour, which calls back to change the picture, raise frame events and report the
 * end. Listeners run inside those calls and may start or replace things, so the order of
 * assignments around each event matters.
 */
#include "flow/animation/sprite_sheet/orvik_animated_sprite.h"

#include "engine/math/math.h"
#include "flow/animation/sprite_sheet/orvik_animated_sprite_pause_handler.h"
#include "flow/animation/sprite_sheet/orvik_sprite_animation_behaviour.h"

using eWrapMode = OrvikSpriteAnimationClip::eWrapMode;

void OrvikAnimatedSprite::Describe(Fields& fields) {
    OrvikSprite::Describe(fields);
    fields.Add("m_AnimationData", m_AnimationData, Required);
    fields.Add("m_ClipId", m_ClipId);
    fields.Add("m_PlayAutomaticallyOnStart", m_PlayAutomaticallyOnStart);
    fields.Add("m_PlayReverseOnStart", m_PlayReverseOnStart);
}

void OrvikAnimatedSprite::OnCreate() {
    OrvikSprite::OnCreate();
    Owner().GetOrAddComponent<Orvik::Sprites::Animations::OrvikAnimatedSpritePauseHandler>();
}

void OrvikAnimatedSprite::OnStart() {
    if (m_PlayAutomaticallyOnStart) {
        Play(m_ClipId, 0, m_PlayReverseOnStart);
    }
}

void OrvikAnimatedSprite::OnUpdate() {
    // The copy keeps the behaviour alive if a listener replaces it during Update.
    if (const BehaviourPtr behaviour = m_CurrentBehaviour) {
        behaviour->Update();
    }
}

void OrvikAnimatedSprite::Play(int clipId, int frame, bool playInReverse) {
    m_ClipId = clipId;
    m_AnimationStartedDelegate.Raise(*this, clipId);

    // A listener may have chosen another clip.
    const OrvikSpriteAnimationClip* clip = FindClip(m_ClipId);
    // With nothing to play, the old clip is halted and completion is raised at once, so a caller
    // waiting for it is not left hanging.
    if (clip == nullptr || clip->FrameCount() == 0) {
        Stop();
        OnAnimationCompleted();
        return;
    }
    // Must be set before the behaviour's Play, which reads it back through CurrentClip.
    m_CurrentClip = clip;
    ChooseBehaviour(clip->WrapMode());
    const BehaviourPtr behaviour = m_CurrentBehaviour;
    behaviour->Play(frame, playInReverse);
}

void OrvikAnimatedSprite::PlayFromFrame(std::string_view name, int frame, bool playInReverse) {
    Play(GetClipIdByName(name), frame, playInReverse);
}

void OrvikAnimatedSprite::Pause() {
    if (m_CurrentBehaviour) {
        m_CurrentBehaviour->Pause();
    }
}

void OrvikAnimatedSprite::Resume() {
    if (m_CurrentBehaviour) {
        m_CurrentBehaviour->Resume();
    }
}

// Raises no completion event and leaves CurrentClip as it was. IsPlaying turns false because the
// behaviour is left paused.
void OrvikAnimatedSprite::Stop() {
    if (m_CurrentBehaviour) {
        m_CurrentBehaviour->Stop();
    }
}

void OrvikAnimatedSprite::SetRatio(float ratio) {
    if (const BehaviourPtr behaviour = m_CurrentBehaviour; behaviour && m_CurrentClip) {
        // Half of an 8-frame clip is clip time 4. A ratio of 1 gives 8, which the behaviour shows
        // as frame 7.
        behaviour->SetClipTime(Math::Clamp01(ratio) * static_cast<float>(m_CurrentClip->FrameCount()));
    }
}

void OrvikAnimatedSprite::SetAnimationData(OrvikSpriteAnimationData* data) {
    if (data != m_AnimationData.Get()) {
        m_AnimationData = data;
        SetClipId(0);
    }
}

int OrvikAnimatedSprite::GetClipIdByName(std::string_view name) const {
    return m_AnimationData->GetClipIdByName(name);
}

const OrvikSpriteAnimationClip* OrvikAnimatedSprite::FindClip(int clipId) const {
    return m_AnimationData->FindClip(clipId);
}

void OrvikAnimatedSprite::SetClipId(int clipId) {
    // Kept even if no such clip exists, in which case the picture stays as it was.
    m_ClipId = clipId;
    const OrvikSpriteAnimationClip* clip = FindClip(clipId);
    if (clip == nullptr || clip->FrameCount() == 0) {
        return;
    }
    const OrvikSpriteAnimationFrame& first = clip->ClipFrames().front();
    SwitchCollectionAndSprite(first.SpriteAtlas(), first.SpriteId());
}

eWrapMode OrvikAnimatedSprite::AnimationWrapMode() const {
    return m_CurrentClip ? m_CurrentClip->WrapMode() : eWrapMode::ONCE;
}

bool OrvikAnimatedSprite::IsPlaying() const {
    return m_CurrentClip && m_CurrentBehaviour && m_CurrentBehaviour->IsPlaying();
}

bool OrvikAnimatedSprite::IsReverse() const {
    return m_CurrentClip && m_CurrentBehaviour && m_CurrentBehaviour->IsInReverse();
}

float OrvikAnimatedSprite::ClipTime() const {
    return m_CurrentBehaviour ? m_CurrentBehaviour->ClipTime() : 0.0f;
}

// Null drops the current behaviour as well, and a built-in one is made at the next Play.
void OrvikAnimatedSprite::SetCustomBehaviourForAllAnimations(BehaviourPtr behaviour) {
    m_IsUsingCustomBehaviour = behaviour != nullptr;
    m_CurrentBehaviour = std::move(behaviour);
}

void OrvikAnimatedSprite::RemoveCustomBehaviour() {
    // Without this check a built-in behaviour in mid-clip would be dropped too.
    if (m_IsUsingCustomBehaviour) {
        SetCustomBehaviourForAllAnimations(nullptr);
    }
}

void OrvikAnimatedSprite::TriggerFrameEvent(int frameIndex) {
    if (m_CurrentClip) {
        m_AnimationEventDelegate.Raise(*this, *m_CurrentClip, m_CurrentClip->ClipFrames().at(frameIndex), frameIndex);
    }
}

void OrvikAnimatedSprite::OnAnimationCompleted() {
    // Cleared before the event, so a listener that calls Play from inside it keeps its new clip.
    m_CurrentClip = nullptr;
    m_AnimationCompleteDelegate.Raise(*this, m_ClipId);
}

void OrvikAnimatedSprite::ChooseBehaviour(eWrapMode wrapMode) {
    if (m_IsUsingCustomBehaviour) {
        return;
    }
    // A behaviour is reused while its name equals the enum name of the wrap mode, so the two
    // spellings must match.
    if (!m_CurrentBehaviour || m_CurrentBehaviour->BehaviourName() != EnumName(wrapMode)) {
        m_CurrentBehaviour = GetBehaviour(wrapMode);
    }
}

OrvikAnimatedSprite::BehaviourPtr OrvikAnimatedSprite::GetBehaviour(eWrapMode wrapMode) {
    switch (wrapMode) {
    case eWrapMode::ONCE:
        return std::make_shared<OrvikSpriteAnimationBehaviourPlayOnce>(*this);
    case eWrapMode::PING_PONG:
        return std::make_shared<OrvikSpriteAnimationBehaviourPingPong>(*this, true);
    case eWrapMode::PING_PONG_ONCE:
        return std::make_shared<OrvikSpriteAnimationBehaviourPingPong>(*this, false);
    case eWrapMode::SINGLE:
        return std::make_shared<OrvikSpriteAnimationBehaviourSingleFrame>(*this);
    // A wrap mode without a case of its own loops.
    default:
        return std::make_shared<OrvikSpriteAnimationBehaviourPlayLoop>(*this);
    }
}
