/*
 * Holds a falling clip frozen at its start until a pour begins, then lets it run once and hands
 * the fallen piece to the bowl's content. BeginPouring releases the clip and raises
 * m_CheckForAllPartsFell, OnUpdate polls while that flag is set, and OnAllPartsFell adds the
 * ingredient, attaches the piece and chooses the next state. The end of the falling clip, not an
 * ingredient animation, closes the add.
 */
#include "cooking/ingredients/melting_tiltable_ingredient_object.h"

#include "audio/audio_manager.h"
#include "cooking/bowls/bowl.h"
#include "cooking/bowls/contents/bowl_content_controller.h"
#include "cooking/bowls/contents/special_ingredient.h"
#include "cooking/ingredients/grey_scale_tint.h"
#include "core/pause/pause_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/base/log.h"
#include "engine/scene/fields.h"

using enum IngredientObject::eIngredientObjectState;

namespace {

// One tag serves every object of this class, so stopping or removing the melting loop works by
// class and not by object.
const std::string MELTING_TAG{MeltingTiltableIngredientObject::MELTING_SFX_TAG};

} // namespace

void MeltingTiltableIngredientObject::Describe(Fields& fields) {
    TiltableIngredientObject::Describe(fields);
    fields.Add("m_FallingAnimation", m_FallingAnimation);
    fields.Add("m_FallingAnimationName", m_FallingAnimationName);
    fields.Add("m_FellIdleAnimationName", m_FellIdleAnimationName);
    fields.Add("m_IsGreyScale", m_IsGreyScale);
    fields.Add("m_LoopSFXStart", m_LoopSFXStart);
    fields.Add("m_LoopSFXLoop", m_LoopSFXLoop);
    fields.Add("m_LoopSFXEnd", m_LoopSFXEnd);
}

void MeltingTiltableIngredientObject::OnStart() {
    TiltableIngredientObject::OnStart();
    // PausePouring returns at once when this is false, so levelling the device cannot interrupt a
    // piece that is already falling.
    m_Pausable = false;
    if (!m_FallingAnimation) {
        Log::Warning("{}: no m_FallingAnimation to melt.", Owner().Path());
        return;
    }
    // The clip is started and then held at time 0 with speed 0, so the piece waits in its first
    // pose until BeginPouring sets the speed to 1.
    if (!m_FallingAnimationName.empty() && m_FallingAnimation->Play(m_FallingAnimationName)) {
        ClipState* falling = m_FallingAnimation->Find(m_FallingAnimationName);
        falling->SetTime(0.0f);
        falling->SetSpeed(0.0f);
    }
    if (m_IsGreyScale) {
        TintGreyScale(m_FallingAnimation->Owner(), ItemID());
    }
}

void MeltingTiltableIngredientObject::OnDestroy() {
    TiltableIngredientObject::OnDestroy();
    // The audio manager can be gone before this object at teardown, hence the test before
    // Instance().
    if (m_LoopSFXLoop && !AudioManager::IsInstanceNull()) {
        AudioManager::Instance().RemoveLoopingSFX(MELTING_TAG);
    }
    m_FallingAnimation = nullptr;
}

void MeltingTiltableIngredientObject::OnUpdate() {
    TiltableIngredientObject::OnUpdate();
    if (!PauseManager::IsPaused() && m_CheckForAllPartsFell && CheckAllPartsAnimationDone(m_FallingAnimationName)) {
        OnAllPartsFell();
    }
}

void MeltingTiltableIngredientObject::AddIngredients() {
    // The base version returns before offering the tilt when there is no ingredient animation;
    // here the falling clip takes that role, so the tilt is offered directly.
    OfferTilt();
}

void MeltingTiltableIngredientObject::BeginPouring() {
    // Read before the base call, which sets m_IsPouring and would make this false every time. The
    // base returns silently when it refuses a pour, so this value is what keeps a repeated call
    // from restarting the clip and the sound.
    const bool begins = CurrentState() == ADD_INGREDIENTS && !IsPouring();
    TiltableIngredientObject::BeginPouring();
    if (!begins) {
        return;
    }
    if (m_FallingAnimation) {
        if (!m_FallingAnimationName.empty() && m_FallingAnimation->Play(m_FallingAnimationName)) {
            m_FallingAnimation->Find(m_FallingAnimationName)->SetSpeed(1.0f);
        }
        if (!m_FellIdleAnimationName.empty()) {
            m_FallingAnimation->Queue(m_FellIdleAnimationName);
        }
        m_CheckForAllPartsFell = true;
    }
    if (m_LoopSFXLoop) {
        AudioManager::Instance().PlayLoopingSFX(MELTING_TAG, m_LoopSFXStart, m_LoopSFXLoop, m_LoopSFXEnd, 1.0f, false);
    }
}

bool MeltingTiltableIngredientObject::CheckAllPartsAnimationDone(const std::string& clipName) const {
    // Asks for the falling clip by name, so the idle clip queued behind it does not count as
    // falling. A missing player counts as done.
    return !m_FallingAnimation || !m_FallingAnimation->IsPlaying(clipName);
}

void MeltingTiltableIngredientObject::OnAllPartsFell() {
    // Cleared first, so that OnUpdate runs this once per pour.
    m_CheckForAllPartsFell = false;
    AddIngredientToContainer(false);
    // Must follow the add: it looks up the special ingredient that was added last for this type.
    AttachAnimationsToSpecialIngredient();
    UpdateToNextState(MarkedAsHiding() ? NONE : EXIT);
    if (m_LoopSFXLoop) {
        AudioManager::Instance().StopLoopingSFX(MELTING_TAG, false);
    }
}

void MeltingTiltableIngredientObject::AttachAnimationsToSpecialIngredient() {
    const BowlContentController* content = m_Bowl ? m_Bowl->GetBowlContentController() : nullptr;
    if (!m_FallingAnimation || content == nullptr) {
        return;
    }
    // The cast gives null when there is no such ingredient or it is not a melting one, and the
    // piece is then left unattached.
    if (auto* melting =
            dynamic_cast<MeltingSpecialIngredient*>(content->GetLastAddedSpecialIngredient(m_IngredientType))) {
        melting->AddMeltingAnimation(m_FallingAnimation.Get());
    }
}
