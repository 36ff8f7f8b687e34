/*
 * Pours from a container while it is tilted and keeps the tilt, the ingredient animation and the
 * pouring sound in step. AddIngredients offers the tilt, BeginPouring starts animation and sound,
 * and PausePouring moves the animation on and silences the loop; the two can alternate until
 * OnIngredientsAdded withdraws the tilt. m_IsPouring makes a repeated begin or pause a no-op. The
 * unit variant adds its quantity as an adding clip starts and lets the clip's end move the
 * animation on.
 */
#include "cooking/ingredients/tiltable_ingredient_object.h"

#include "audio/audio_manager.h"
#include "cooking/ingredients/animations/ingredient_animation.h"
#include "core/timing/stoppable_routine.h"
#include "engine/scene/fields.h"

using enum IngredientObject::eIngredientObjectState;
using enum IngredientObject::eIngredientObjectEvent;
using eAnimationState = IngredientAnimation::eAddIngredientState;

void TiltableIngredientObject::Describe(Fields& fields) {
    IngredientObject::Describe(fields);
    fields.Add("m_Tilt", m_Tilt, Required);
    fields.Add("m_PouringAddIngredientDuration", m_PouringAddIngredientDuration);
    fields.Add("m_Pausable", m_Pausable);
    fields.Add("m_LoopSFX", m_LoopSFX);
    fields.Add("m_PourTagSFX", m_PourTagSFX);
    fields.Add("m_PourStartSFX", m_PourStartSFX);
    fields.Add("m_PourStopSFX", m_PourStopSFX);
    fields.Add("m_PourLoopSFX", m_PourLoopSFX);
    fields.Add("m_PourStartOffset", m_PourStartOffset);
}

void TiltableIngredientObject::OnCreate() {
    IngredientObject::OnCreate();
    // Gives the tilt the object on which it calls the IPouring methods. m_Tilt is described as
    // Required, so it is used here without a test.
    m_Tilt->SetPouringItem(this);
    m_CurrentAddIngredientDuration = m_PouringAddIngredientDuration;
}

void TiltableIngredientObject::OnDestroy() {
    IngredientObject::OnDestroy();
    StopPourSound();
}

void TiltableIngredientObject::OfferTilt() {
    m_Tilt->ActivateHint();
    m_Tilt->SetIsActive(true);
}

void TiltableIngredientObject::DeactivateTilt() {
    if (m_Tilt) {
        m_Tilt->SetIsActive(false);
    }
}

void TiltableIngredientObject::StopPourSound() {
    // OnDestroy also comes through here, when the audio manager may no longer exist.
    if (!AudioManager::IsInstanceNull() && AudioManager::Instance().IsLoopingSFXPlaying(m_PourTagSFX)) {
        AudioManager::Instance().StopLoopingSFX(m_PourTagSFX, false);
    }
}

void TiltableIngredientObject::AddIngredients() {
    // With no animation nothing here would carry the pour to its end, so the tilt is not offered.
    // A subclass that works without one must override this, as MeltingTiltableIngredientObject
    // does.
    if (GetIngredientAnimation() == nullptr) {
        return;
    }
    DisableInactivityAnimation();
    AttachAnimationCallbacks();
    OfferTilt();
    NotifyObservers(DRAG_SUCCESSFUL);
}

void TiltableIngredientObject::BeginPouring() {
    if (CurrentState() != ADD_INGREDIENTS || m_IsPouring) {
        return;
    }
    m_Tilt->DisableHint();
    if (IngredientAnimation* animation = GetIngredientAnimation()) {
        animation->StartAnimation();
    }
    // The tag has the same default for every container of this class, so a loop that is already
    // playing under it is kept and not started over.
    if (!AudioManager::Instance().IsLoopingSFXPlaying(m_PourTagSFX)) {
        BehaviourExtensions::StartStoppableRoutine(*this, PlayPourSound());
    }
    NotifyObservers(POUR_INGREDIENT_START);
    m_IsPouring = true;
}

Routine TiltableIngredientObject::PlayPourSound() {
    if (m_PourStartOffset > 0.0f) {
        co_await Seconds(m_PourStartOffset);
    }
    if (m_LoopSFX) {
        // Tested again because the routine may have waited for m_PourStartOffset, and a loop with
        // this tag can have started in the meantime.
        if (!AudioManager::Instance().IsLoopingSFXPlaying(m_PourTagSFX)) {
            AudioManager::Instance().PlayLoopingSFX(m_PourTagSFX, m_PourStartSFX, m_PourLoopSFX, m_PourStopSFX, 1.0f,
                                                    false);
        }
    } else if (m_PourStartSFX) {
        AudioManager::Instance().PlaySFX(m_PourStartSFX);
    }
}

void TiltableIngredientObject::PausePouring() {
    if (!m_Pausable || CurrentState() != ADD_INGREDIENTS || !m_IsPouring) {
        return;
    }
    if (IngredientAnimation* animation = GetIngredientAnimation()) {
        // Raised only around this call, because CompletesWhenAddingEnds reads it: if the adding
        // phase ends during the call, the object must see a pause and not a finished add.
        m_IsPausing = true;
        animation->StartNextAnimation();
        m_IsPausing = false;
    }
    m_Tilt->ActivateHint();
    StopPourSound();
    NotifyObservers(POUR_INGREDIENT_PAUSED);
    m_IsPouring = false;
}

void TiltableIngredientObject::OnIngredientsAdded() {
    IngredientObject::OnIngredientsAdded();
    // The tilt is withdrawn before the animation moves on, so that it does not begin another pour
    // during the closing phase.
    DeactivateTilt();
    if (IngredientAnimation* animation = GetIngredientAnimation()) {
        animation->StartNextAnimation();
    }
    StopPourSound();
}

void TiltableIngredientObject::OnStepChange() {
    IngredientObject::OnStepChange();
    if (CurrentState() != ADD_INGREDIENTS) {
        return;
    }
    // A container without an animation, as the melting one, counts as idle.
    IngredientAnimation* animation = GetIngredientAnimation();
    // The phase decides how an add that is cut off by a step change is settled: one being prepared
    // or under way is completed now, one already returning to idle is only marked complete, and in
    // any other phase the object drops to NONE.
    const eAnimationState state = animation != nullptr ? animation->AddIngredientState() : eAnimationState::IDLE;
    if (state == eAnimationState::PREPARE_ADDING || state == eAnimationState::ADDING) {
        OnIngredientsAdded();
    } else if (state == eAnimationState::BACK_TO_IDLE) {
        // The animation cannot be null here, since a null one was given the state IDLE above.
        animation->SetIsAddingCompleted(true);
    } else {
        SetCurrentState(NONE);
    }
    DeactivateTilt();
}

void UnitTiltableIngredientObject::OnAddIngredientsAnimationStarted() {
    TiltableIngredientObject::OnAddIngredientsAnimationStarted();
    // The quantity goes in as the clip starts, so a pause later in that clip does not hold it
    // back.
    AddIngredientToContainer(false);
}

void UnitTiltableIngredientObject::OnAddIngredientsAnimationEnded() {
    if (IngredientAnimation* animation = GetIngredientAnimation()) {
        animation->StartNextAnimation();
    }
    TiltableIngredientObject::OnAddIngredientsAnimationEnded();
}

// Replaces the base handling, which would start the next animation here as well as at the clip's
// end. OnStepChange reaches this override too, so a step change marks the add complete and leaves
// the running clip to finish.
void UnitTiltableIngredientObject::OnIngredientsAdded() {
    if (IngredientAnimation* animation = GetIngredientAnimation()) {
        animation->SetIsAddingCompleted(true);
    }
}
