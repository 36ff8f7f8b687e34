/*
 * Takes an egg through two gestures: a drag to the bowl that cracks the shell, and a tap that
 * opens it. Moving or releasing the egg in the dragging zone starts the crack: the egg glides to
 * the rim, the clip plays, and a routine waits for its length before moving on to
 * MOVE_TO_CONTAINER_ANCHOR. OnMovedToContainerAnchor then enables the tap and the hint. After the
 * content has been added, its visual is handed to the special ingredient in the bowl.
 */
#include "cooking/ingredients/ingredient_egg.h"

#include "audio/audio_manager.h"
#include "cooking/bowls/bowl.h"
#include "cooking/bowls/contents/bowl_content_controller.h"
#include "cooking/bowls/contents/special_ingredient.h"
#include "cooking/gestures/baking_touchable_object.h"
#include "core/timing/stoppable_routine.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "engine/physics/colliders_3d.h"
#include "engine/scene/fields.h"
#include "flow/animation/hints/hint_animation.h"
#include "input_ui/touch/touch_manager.h"

using enum IngredientObject::eIngredientObjectState;

void IngredientEgg::Describe(Fields& fields) {
    IngredientObject::Describe(fields);
    fields.Add("m_EggContent", m_EggContent);
    fields.Add("m_EggShellCrackingAnimation", m_EggShellCrackingAnimation);
    fields.Add("m_CrackingAnimationName", m_CrackingAnimationName);
    fields.Add("m_Hint", m_Hint);
    fields.Add("m_CrackingSFX", m_CrackingSFX);
}

// Only the tap on a cracked egg at its anchor is handled here; other touches go to the base class.
// Clearing m_TapEnabled first keeps a second tap from advancing the state again.
void IngredientEgg::OnValidTouchBegan() {
    if (!m_TapEnabled || CurrentState() != MOVE_TO_CONTAINER_ANCHOR) {
        IngredientObject::OnValidTouchBegan();
        return;
    }
    m_TapEnabled = false;
    if (m_TouchableObject) {
        m_TouchableObject->SetIsActive(false);
    }
    NotifyObservers(eEggState::CRACKED);
    if (m_Hint) {
        m_Hint->StopAnimation();
    }
    UpdateToNextState();
}

void IngredientEgg::OnTouchMoved() {
    if (CurrentState() == DRAGGED && !m_IsCracking && IsInDraggingZone()) {
        // m_IsCracking is set before the touches are cancelled, so an OnTouchEnd that follows
        // returns at once and neither cracks the egg twice nor treats it as dropped outside.
        StartCracking();
        TouchManager::Instance().CancelAllTouches();
    }
}

void IngredientEgg::OnTouchEnd() {
    if (CurrentState() != DRAGGED || m_IsCracking) {
        return;
    }
    // A release over the bowl without a move there cracks the egg as a move would; it must not stay in the hand.
    if (IsInDraggingZone()) {
        StartCracking();
    } else {
        OnDraggedOutsideZone();
    }
}

void IngredientEgg::StartCracking() {
    DisableInactivityAnimation();
    m_IsCracking = true;
    MoveEggToBowlEdge();
}

void IngredientEgg::MoveEggToBowlEdge() {
    const BoxCollider* zone = nullptr;
    if (m_Bowl) {
        // The top edge is preferred because the egg should meet the rim; the whole dragging zone
        // stands in when the bowl has no such edge.
        zone = m_Bowl->TopEdgeDraggingZone() != nullptr ? m_Bowl->TopEdgeDraggingZone() : m_Bowl->m_DraggingZone.Get();
    }
    // Without a zone there is nowhere to glide to, so the egg cracks where it is.
    if (zone == nullptr) {
        OnReadyToCrack();
        return;
    }
    Transform& egg = GetTransform();
    const Vector3 rim = zone->WorldBounds().ClosestPoint(egg.Position());
    // The tween runs by speed, so the glide takes longer the further the egg is from the rim.
    // Cracking waits for its completion.
    Tween::Move(egg, rim, MOVE_TO_START_VELOCITY)
        .BySpeed()
        .Eased(eEase::InOutQuad)
        .OnComplete({this, &IngredientEgg::OnReadyToCrack});
}

void IngredientEgg::OnReadyToCrack() {
    CrackEgg();
}

void IngredientEgg::CrackEgg() {
    const ClipState* cracking =
        m_EggShellCrackingAnimation ? m_EggShellCrackingAnimation->Find(m_CrackingAnimationName) : nullptr;
    // Without a clip there is no length to wait for, so the state advances at once, with no sound.
    if (cracking == nullptr) {
        UpdateToNextState(MOVE_TO_CONTAINER_ANCHOR);
        return;
    }
    if (m_CrackingSFX) {
        AudioManager::Instance().PlaySFX(m_CrackingSFX);
    }
    BehaviourExtensions::StartStoppableRoutine(*this, WaitForCrack(cracking->Length()));
    m_EggShellCrackingAnimation->Play(m_CrackingAnimationName);
}

Routine IngredientEgg::WaitForCrack(float seconds) {
    co_await Seconds(seconds);
    OnCrackingAnimationEnded(seconds);
}

void IngredientEgg::OnCrackingAnimationEnded(float seconds) {
    UpdateToNextState(MOVE_TO_CONTAINER_ANCHOR);
}

void IngredientEgg::OnMovedToContainerAnchor(SceneObject& object) {
    m_CurrentAnimation = nullptr;
    if (m_TouchableObject) {
        Transform& touchable = m_TouchableObject->GetTransform();
        const Vector3 at = touchable.Position();
        if (m_BowlAnchor) {
            // Only the depth is taken from the anchor; x and y stay where they were.
            touchable.SetPosition({at.x, at.y, m_BowlAnchor->Position().z});
        }
        m_TouchableObject->SetIsActive(true);
        // From here on the egg answers to a tap only, so dragging is switched off as touch is
        // switched back on.
        m_TouchableObject->SetIsDraggable(false);
    }
    m_TapEnabled = true;
    if (m_Hint) {
        m_Hint->StartAnimation();
    }
}

void IngredientEgg::OnAddIngredientsAnimationEnded() {
    SetIsAddingIngredients(false);
    AttachEggContentToSpecialIngredient();
}

void IngredientEgg::AttachEggContentToSpecialIngredient() {
    // The ingredient is added before the lookup, which asks for the last special ingredient added
    // of this type.
    AddIngredientToContainer(false);
    const BowlContentController* content = m_Bowl ? m_Bowl->GetBowlContentController() : nullptr;
    SpecialIngredient* special =
        content != nullptr ? content->GetLastAddedSpecialIngredient(m_IngredientType) : nullptr;
    // If either the visual or the special ingredient is missing, nothing is handed over.
    if (m_EggContent && special != nullptr) {
        special->AddIngredientVisual(m_EggContent.Get());
    }
}
