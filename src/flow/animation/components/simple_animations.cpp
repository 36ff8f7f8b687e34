/*
 * Adapts two kinds of player to the same way of playing, stopping and reporting an end.
 * OrvikAnimation hears of the end through the sprite's delegate, which it joins at creation and
 * leaves at destruction. ClipAnimation polls instead: each unpaused update asks the player whether
 * m_CurrentAnimation still runs. Both search their object and its children for a player when none
 * is assigned.
 */
#include "flow/animation/components/simple_animations.h"

#include "core/pause/pause_manager.h"
#include "engine/animation/clip_player.h"
#include "flow/animation/sprite_sheet/orvik_animated_sprite.h"

void OrvikAnimation::Describe(Fields& fields) {
    BaseAnimation::Describe(fields);
    fields.Add("m_AnimationObject", m_AnimationObject);
}

void OrvikAnimation::OnCreate() {
    if (!m_AnimationObject) {
        m_AnimationObject = Owner().GetComponentInChildren<OrvikAnimatedSprite>();
    }
    if (m_AnimationObject) {
        m_AnimationObject->m_AnimationCompleteDelegate.Add(this, &OrvikAnimation::OnOrvikAnimationEnded);
    }
}

void OrvikAnimation::OnDestroy() {
    BaseAnimation::OnDestroy();
    if (m_AnimationObject) {
        // Undoes the Add in OnCreate, and has to come before the reference is cleared, or the
        // delegate would still name a destroyed object.
        m_AnimationObject->m_AnimationCompleteDelegate.Remove(this, &OrvikAnimation::OnOrvikAnimationEnded);
    }
    m_AnimationObject = nullptr;
}

void OrvikAnimation::Play(const std::string& animationName) {
    if (m_AnimationObject) {
        PlayClip(m_AnimationObject->GetClipIdByName(animationName));
    }
}

void OrvikAnimation::PlayClip(int clipId) {
    // Play() comes straight here with id 0, so the null check is needed again. An id without a
    // clip leaves the current name and the running clip alone.
    if (const auto* clip = m_AnimationObject ? m_AnimationObject->FindClip(clipId) : nullptr) {
        m_CurrentAnimation = clip->ClipName();
        m_AnimationObject->Play(clipId);
    }
}

void OrvikAnimation::Stop() {
    if (m_AnimationObject) {
        m_AnimationObject->Stop();
    }
}

void OrvikAnimation::OnOrvikAnimationEnded(OrvikAnimatedSprite& sprite, int clipId) {
    // Takes the name from the id that ended, not from m_CurrentAnimation, which may already name
    // another clip.
    if (const OrvikSpriteAnimationClip* clip = sprite.FindClip(clipId)) {
        OnAnimationEnded(clip->ClipName());
    }
}

void ClipAnimation::Describe(Fields& fields) {
    BaseAnimation::Describe(fields);
    fields.Add("m_AnimationObject", m_AnimationObject);
}

void ClipAnimation::OnCreate() {
    if (!m_AnimationObject) {
        m_AnimationObject = Owner().GetComponentInChildren<ClipPlayer>();
    }
}

void ClipAnimation::Play() {
    if (const ClipState* clip = m_AnimationObject ? m_AnimationObject->DefaultState() : nullptr) {
        Play(clip->Name());
    }
}

void ClipAnimation::Play(const std::string& animationName) {
    if (m_AnimationObject && !animationName.empty() && m_AnimationObject->Find(animationName) != nullptr) {
        m_AnimationObject->Play(animationName);
        m_CurrentAnimation = animationName;
    }
}

void ClipAnimation::Stop() {
    if (m_AnimationObject) {
        m_AnimationObject->Stop();
    }
    // An empty name silences OnUpdate, so a stopped clip is not reported as ended.
    m_CurrentAnimation.clear();
}

void ClipAnimation::OnUpdate() {
    if (PauseManager::IsPaused() || !m_AnimationObject || m_CurrentAnimation.empty()) {
        return;
    }
    if (!m_AnimationObject->IsPlaying(m_CurrentAnimation)) {
        OnAnimationEnded(m_CurrentAnimation);
    }
}
