/*
 * Runs an adding as a chain of clips and states. PREPARE_ADDING plays the tip, ADDING the add clip
 * and BACK_TO_IDLE the tip back; when OnUpdate finds that the watched clip has stopped,
 * OnAnimationClipEnd moves on to the next state, and UpdateToNextState starts that state's clip
 * through OnStateChanged. An add clip that loops has no end to find, so the owner or a subclass
 * must move ADDING on. Subclasses replace single steps of this chain and share m_CurrentState and
 * m_CurrentAnimationName.
 */
#include "cooking/ingredients/animations/ingredient_animation.h"

#include "cooking/bowls/bowl.h"
#include "core/logging/deorvik.h"
#include "core/pause/pause_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/base/type_name.h"
#include "engine/scene/fields.h"
#include "flow/presentation/sprites/orvik_sprite.h"

#include <algorithm>
#include <cmath>

using enum IngredientAnimation::eAddIngredientState;

namespace {

/// Within this share of a cycle of its start or end, a looping add clip already shows the pose it began with.
constexpr float LOOP_AT_REST = 0.01f;

} // namespace

void IngredientAnimation::Describe(Fields& fields) {
    SubjectObserver::Describe(fields);
    fields.Add("m_IdleAnimationName", m_IdleAnimationName);
    fields.Add("m_PrepareAnimationName", m_PrepareAnimationName);
    fields.Add("m_InAnimationName", m_InAnimationName);
    fields.Add("m_BackToIdleAnimationName", m_BackToIdleAnimationName);
    fields.Add("m_AddAnimationName", m_AddAnimationName);
    fields.Add("m_AnimationSpeed", m_AnimationSpeed);
    fields.Add("m_IngredientAnimator", m_IngredientAnimator);
}

void IngredientAnimation::OnStart() {
    SubjectObserver::OnStart();
    if (!m_IngredientAnimator) {
        m_IngredientAnimator = Owner().GetComponentInChildren<ClipPlayer>(true);
    }
}

void IngredientAnimation::OnUpdate() {
    if (!PauseManager::IsPaused()) {
        DetectClipEnd();
    }
}

void IngredientAnimation::OnDestroy() {
    SubjectObserver::OnDestroy();
    m_Bowl = nullptr;
    m_IngredientAnimator = nullptr;
    m_OnAnimationSequenceEnded.Clear();
    m_OnAddAnimationStarted.Clear();
    m_OnAddAnimationEnded.Clear();
}

void IngredientAnimation::InitAnimatedIngredient(Bowl* bowl) {
    m_Bowl = bowl;
}

void IngredientAnimation::StartAnimation() {
    UpdateToNextState(IDLE);
}

void IngredientAnimation::StartPreparePourAnimation() {
    if (!m_PrepareAnimationName.empty() && HasClip(m_PrepareAnimationName)) {
        m_IngredientAnimator->Play(m_PrepareAnimationName);
    }
}

void IngredientAnimation::UpdateToNextState(eAddIngredientState next) {
    const eAddIngredientState previous = m_CurrentState;
    // Stored before the handler runs, because the handler can change the state again within this
    // call: a missing tip clip counts as ended and leads from PREPARE_ADDING to ADDING at once.
    // Asking for the current state does nothing.
    m_CurrentState = next;
    if (previous != next) {
        OnStateChanged(previous);
    }
}

void IngredientAnimation::OnStateChanged(eAddIngredientState previous) {
    switch (m_CurrentState) {
    case IDLE:
        if (!m_IdleAnimationName.empty()) {
            PlayAnimationClip(m_IdleAnimationName);
        }
        // A return to idle before the owner calls SetIsAddingCompleted(true) raises nothing, so a
        // pour can break off and start again without ending the sequence.
        if (m_IsAddingCompleted) {
            OnAnimationSequenceEnded();
        }
        break;
    case PREPARE_ADDING:
        PlayAnimationClip(m_InAnimationName);
        break;
    case ADDING:
        OnAddAnimationStarted();
        break;
    case BACK_TO_IDLE:
        OnAddAnimationEnded();
        break;
    case NONE:
        break;
    }
}

void IngredientAnimation::OnAddAnimationStarted() {
    if (!m_AddAnimationName.empty()) {
        PlayAnimationClip(m_AddAnimationName);
    }
    m_OnAddAnimationStarted.Raise();
}

void IngredientAnimation::OnAddAnimationEnded() {
    // The owner hears the end before the tip back: a missing clip reaches idle within this call, and an owner that
    // completes the add on this callback must have said so by then.
    m_OnAddAnimationEnded.Raise();
    PlayAnimationClip(m_BackToIdleAnimationName);
}

void IngredientAnimation::OnAnimationSequenceEnded() {
    m_OnAnimationSequenceEnded.Raise();
}

void IngredientAnimation::PlayAnimationClip(const std::string& name) {
    if (name.empty() || !m_IngredientAnimator) {
        Deorvik::LogError(fmt::format("could not play animation named {} on object named {} of type {}", name,
                                      Owner().Name(), ShortTypeName(typeid(*this))));
        // Counted as ended, so that the owner does not wait for a clip that never comes.
        OnAnimationClipEnd(name);
        return;
    }
    // A clip request that gets this far cancels a tip back still waiting for the add loop and
    // gives that loop its Loop wrap back.
    StopWaitingForAddLoop();
    ClipState* clip = m_IngredientAnimator->Find(name);
    if (clip == nullptr) {
        OnAnimationClipEnd(name);
        return;
    }
    if (FinishAddLoopBefore(name)) {
        return;
    }
    m_CheckForAnimationClipEnd = clip->Wrap() != eClipWrap::Loop;
    const bool isTip = name == m_InAnimationName || name == m_BackToIdleAnimationName;
    const bool wasTipping = m_CurrentAnimationName == m_InAnimationName ||
                            m_CurrentAnimationName == m_BackToIdleAnimationName ||
                            m_CurrentAnimationName == m_PrepareAnimationName;
    // One tip interrupts the other, so the new clip starts at the mirrored time. With both 1 s
    // long, a tip stopped at 0.3 s tips back from 0.7 s. The old clip's time has to be read before
    // m_CurrentAnimationName is overwritten.
    if (m_IngredientAnimator->IsPlaying() && isTip && wasTipping && !m_CurrentAnimationName.empty()) {
        clip->SetTime(clip->Length() - ClipTime(m_CurrentAnimationName));
    }
    m_CurrentAnimationName = name;
    m_IngredientAnimator->Play(name);
    clip->SetSpeed(m_AnimationSpeed);
}

void IngredientAnimation::OnAnimationClipEnd(std::string name) {
    // Cleared before the state changes, because the next state may start a clip and store its name
    // here; clearing afterwards would lose it and its end would go unnoticed.
    m_CurrentAnimationName.clear();
    if (name == m_InAnimationName) {
        UpdateToNextState(ADDING);
    } else if (name == m_AddAnimationName) {
        UpdateToNextState(BACK_TO_IDLE);
    } else if (name == m_BackToIdleAnimationName) {
        UpdateToNextState(IDLE);
    }
}

void IngredientAnimation::DetectClipEnd() {
    if (!m_CheckForAnimationClipEnd || m_CurrentAnimationName.empty() || !m_IngredientAnimator) {
        return;
    }
    const ClipState* clip = m_IngredientAnimator->Find(m_CurrentAnimationName);
    if (clip != nullptr && clip->IsPlaying()) {
        return;
    }
    // The name is copied because PlayAnimationClip takes a reference and empties
    // m_ClipAfterAddLoop before it looks the name up. On this second request the add loop no
    // longer plays, so FinishAddLoopBefore returns false and the tip back starts.
    if (!m_ClipAfterAddLoop.empty()) {
        // The add loop has come round to its rest pose; its end was told when the owner stopped it.
        const std::string next = m_ClipAfterAddLoop;
        PlayAnimationClip(next);
        return;
    }
    OnAnimationClipEnd(m_CurrentAnimationName);
}

// True means that the tip back is put off: the caller returns with the add clip still current, and
// DetectClipEnd asks for the tip back once that clip stops. A loop that is stopped, runs backwards
// or has no length is not waited for.
bool IngredientAnimation::FinishAddLoopBefore(const std::string& name) {
    if (name != m_BackToIdleAnimationName || m_CurrentAnimationName != m_AddAnimationName) {
        return false;
    }
    ClipState* loop = m_IngredientAnimator->Find(m_AddAnimationName);
    if (loop == nullptr || !loop->IsPlaying() || loop->Wrap() != eClipWrap::Loop || loop->Speed() <= 0.0f ||
        loop->Length() <= 0.0f) {
        return false;
    }
    // A loop's time runs on over its cycles; played once from its place in this cycle, it stops at the cycle's end.
    const float cycles = loop->NormalizedTime();
    // At 3.4 cycles the loop is 0.4 into its cycle and has 0.6 left to play. At 3.995 it is within
    // LOOP_AT_REST of the end, and the tip back starts at once.
    const float intoCycle = cycles - std::floor(cycles);
    if (intoCycle < LOOP_AT_REST || intoCycle > 1.0f - LOOP_AT_REST) {
        return false;
    }
    // Taken back into the first cycle before the wrap changes: for a single run, 3.4 cycles would
    // already lie past the end.
    loop->SetNormalizedTime(intoCycle);
    loop->SetWrap(eClipWrap::Once);
    m_ClipAfterAddLoop = name;
    m_CheckForAnimationClipEnd = true;
    return true;
}

void IngredientAnimation::StopWaitingForAddLoop() {
    if (m_ClipAfterAddLoop.empty()) {
        return;
    }
    m_ClipAfterAddLoop.clear();
    if (ClipState* loop = m_IngredientAnimator ? m_IngredientAnimator->Find(m_AddAnimationName) : nullptr) {
        loop->SetWrap(eClipWrap::Loop);
    }
}

float IngredientAnimation::ClipTime(const std::string& name) {
    const ClipState* clip = m_IngredientAnimator ? m_IngredientAnimator->Find(name) : nullptr;
    return clip != nullptr ? clip->Time() : 0.0f;
}

float IngredientAnimation::ClipLength(const std::string& name) {
    const ClipState* clip = m_IngredientAnimator ? m_IngredientAnimator->Find(name) : nullptr;
    return clip != nullptr ? clip->Length() : 0.0f;
}

void IngredientAnimation::SetClipTime(const std::string& name, float seconds) {
    if (ClipState* clip = m_IngredientAnimator ? m_IngredientAnimator->Find(name) : nullptr) {
        clip->SetTime(seconds);
    }
}

bool IngredientAnimation::HasClip(const std::string& name) {
    return m_IngredientAnimator && m_IngredientAnimator->Find(name) != nullptr;
}

std::vector<Ref<OrvikSprite>> IngredientAnimation::SpritesUnder(const SceneObject& piece) {
    std::vector<Ref<OrvikSprite>> sprites;
    for (OrvikSprite* sprite : piece.GetComponentsInChildren<OrvikSprite>(true)) {
        sprites.emplace_back(sprite);
    }
    return sprites;
}

void IngredientAnimation::FadeSprites(const std::vector<Ref<OrvikSprite>>& sprites, float ratio, float fadeFrom) {
    if (ratio < fadeFrom) {
        return;
    }
    // Falls from 1 at fadeFrom to 0 at ratio 1, and multiplies the alpha that earlier frames left.
    // With fadeFrom at 0.5, ratios of 0.6 and 0.7 give 0.8 and 0.6, which take a full alpha to 0.8
    // and then to 0.48. A fadeFrom of 1 or more avoids the division by zero and takes the alpha to
    // 0.
    const float factor = fadeFrom < 1.0f ? std::clamp(1.0f - (ratio - fadeFrom) / (1.0f - fadeFrom), 0.0f, 1.0f) : 0.0f;
    for (const Ref<OrvikSprite>& sprite : sprites) {
        if (sprite) {
            sprite->SetAlpha(sprite->Alpha() * factor);
        }
    }
}

void GenericDropIngredientAnimation::StartAnimation() {
    UpdateToNextState(PREPARE_ADDING);
}

void GenericDropIngredientAnimation::StartNextAnimation() {
    // Ignored during the tip itself; with a looping add clip, this call is what ends ADDING.
    if (m_CurrentState == ADDING) {
        UpdateToNextState(BACK_TO_IDLE);
    }
}

void GenericDropIngredientAnimation::StopAnimation() {
    if (m_CurrentState == ADDING) {
        StartNextAnimation();
    }
}
