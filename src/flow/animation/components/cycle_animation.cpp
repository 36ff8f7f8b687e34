/*
 * Runs the three clips as a chain driven by OnAnimationEnded: the name of the clip that ended
 * picks the state to report and the next clip to play. The two derived classes differ in how they
 * learn of an ending: one listens to a sprite's delegate, the other polls a ClipPlayer in each
 * update. Both feed the chain by calling OnAnimationEnded themselves, for a clip they cannot find
 * and for a Stop too.
 */
#include "flow/animation/components/cycle_animation.h"

#include "engine/animation/clip_player.h"
#include "flow/animation/sprite_sheet/orvik_animated_sprite.h"

void CycleAnimation::Describe(Fields& fields) {
    BaseAnimation::Describe(fields);
    fields.Add("m_IntroClip", m_IntroClip);
    fields.Add("m_CycleClip", m_CycleClip);
    fields.Add("m_EndClip", m_EndClip);
    fields.Add("m_IsHiddingWhenStopped", m_IsHiddingWhenStopped);
    fields.Add("m_AnimationObject", m_AnimationObject);
}

void CycleAnimation::OnCreate() {
    if (!m_AnimationObject) {
        m_AnimationObject = Owner();
    }
}

void CycleAnimation::Play() {
    (m_AnimationObject ? *m_AnimationObject : Owner()).SetActive(true);
    // Goes to the derived class's Play by name, which starts the chain.
    Play(m_IntroClip);
}

void CycleAnimation::OnAnimationEnded(std::string animationName) {
    BaseAnimation::OnAnimationEnded(animationName);
    if (animationName == m_IntroClip) {
        NotifyObservers(eState::INTRO_COMPLETED);
        Play(m_CycleClip);
    } else if (animationName == m_CycleClip) {
        NotifyObservers(eState::CYCLE_COMPLETED);
        Play(m_EndClip);
    } else if (animationName == m_EndClip) {
        // Hidden before observers hear of the end, so one that shows the object again is not
        // undone.
        if (m_IsHiddingWhenStopped && m_AnimationObject) {
            m_AnimationObject->SetActive(false);
        }
        NotifyObservers(eState::END_COMPLETED);
    }
}

bool CycleAnimation::IsBeforeEnd() const {
    return IsPlaying(m_IntroClip) || IsPlaying(m_CycleClip);
}

void OrvikCycleAnimation::Describe(Fields& fields) {
    CycleAnimation::Describe(fields);
    fields.Add("m_Animation", m_Animation);
}

OrvikAnimatedSprite* OrvikCycleAnimation::AnimatedSprite() {
    if (!m_Animation && m_AnimationObject) {
        m_Animation = m_AnimationObject->GetComponent<OrvikAnimatedSprite>();
    }
    return m_Animation;
}

void OrvikCycleAnimation::Play(const std::string& animationName) {
    OrvikAnimatedSprite* sprite = AnimatedSprite();
    // Ending a missing clip at once moves the chain on from inside this call. With none of the
    // three clips found, Play runs through all three states and hides the object before it
    // returns.
    if (sprite == nullptr || sprite->GetClipIdByName(animationName) == OrvikSpriteAnimationData::NO_CLIP) {
        OnAnimationEnded(animationName);
        return;
    }
    sprite->m_AnimationCompleteDelegate.Add(this, &OrvikCycleAnimation::OnOrvikAnimationCompleted);
    m_CurrentAnimation = animationName;
    sprite->Play(animationName);
}

void OrvikCycleAnimation::Stop() {
    OrvikAnimatedSprite* sprite = AnimatedSprite();
    if (sprite == nullptr) {
        return;
    }
    // With no clip current, there is no end clip to wait for, so the sprite is stopped outright.
    if (!IsPlaying()) {
        sprite->Stop();
        sprite->m_AnimationCompleteDelegate.RemoveAll(this);
    } else if (IsBeforeEnd()) {
        // The end clip plays out whatever happens.
        OnAnimationEnded(m_CycleClip);
    }
}

void OrvikCycleAnimation::OnDestroy() {
    CycleAnimation::OnDestroy();
    if (m_Animation) {
        m_Animation->m_AnimationCompleteDelegate.RemoveAll(this);
    }
}

bool OrvikCycleAnimation::IsPlaying(const std::string& animationName) const {
    return IsPlaying() && m_CurrentAnimation == animationName;
}

void OrvikCycleAnimation::OnOrvikAnimationCompleted(OrvikAnimatedSprite& sprite, int clipId) {
    // Must come before OnAnimationEnded, which may play the next clip and subscribe again; removed
    // afterwards, that new subscription would be lost.
    sprite.m_AnimationCompleteDelegate.RemoveAll(this);
    if (const OrvikSpriteAnimationClip* clip = sprite.FindClip(clipId)) {
        OnAnimationEnded(clip->ClipName());
    }
}

void ClipCycleAnimation::Describe(Fields& fields) {
    CycleAnimation::Describe(fields);
    fields.Add("m_Animation", m_Animation);
}

void ClipCycleAnimation::OnCreate() {
    CycleAnimation::OnCreate();
    if (!m_Animation) {
        // CycleAnimation::OnCreate has to run first: it fills in m_AnimationObject, which is used
        // here unchecked.
        m_Animation = m_AnimationObject->GetComponent<ClipPlayer>();
    }
}

void ClipCycleAnimation::Play(const std::string& animationName) {
    if (!m_Animation || m_Animation->Find(animationName) == nullptr) {
        OnAnimationEnded(animationName);
        return;
    }
    m_CurrentAnimation = animationName;
    m_Animation->Play(animationName);
}

void ClipCycleAnimation::OnUpdate() {
    // The name is cleared when a clip ends, so each ending is handled once and an idle chain stays
    // idle.
    if (m_Animation && !m_CurrentAnimation.empty() && !m_Animation->IsPlaying(m_CurrentAnimation)) {
        OnAnimationEnded(m_CurrentAnimation);
    }
}

void ClipCycleAnimation::Stop() {
    if (!m_CurrentAnimation.empty() && IsBeforeEnd()) {
        // Stopping during the intro also counts as the cycle's end: observers hear CYCLE_COMPLETED
        // without INTRO_COMPLETED, and the end clip follows.
        OnAnimationEnded(m_CycleClip);
    }
}

bool ClipCycleAnimation::IsPlaying() const {
    return m_Animation && m_Animation->IsPlaying();
}

bool ClipCycleAnimation::IsPlaying(const std::string& animationName) const {
    return m_Animation && m_Animation->IsPlaying(animationName);
}
