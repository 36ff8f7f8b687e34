/*
 * Lets a container drop its ingredient piece by piece, one piece for each tap. Pieces wait frozen
 * on the first frame of their falling clip, OnTap releases them in order, and
 * OnAllIngredientTapped arms a check that OnUpdate repeats until the tapped pieces have landed.
 * The melting variant then hands the landed pieces' animations to the bowl's special ingredient,
 * while the non-melting one swaps each landed piece for its namesake in the bowl. If the step
 * changes halfway, ExitOnPrevious books the whole rest as soon as one tap was made.
 */
#include "cooking/ingredients/melting_ingredient_object.h"

#include "audio/audio_manager.h"
#include "cooking/bowls/bowl.h"
#include "cooking/bowls/contents/bowl_content_controller.h"
#include "cooking/bowls/contents/special_ingredient.h"
#include "cooking/ingredients/grey_scale_tint.h"
#include "core/pause/pause_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/scene/fields.h"
#include "recipe_engine/recipes/recipe_manager.h"

#include <algorithm>

using enum IngredientObject::eIngredientObjectState;

void MeltingIngredientObject::Describe(Fields& fields) {
    TappableIngredientObject::Describe(fields);
    fields.Add("m_FallingAnimations", m_FallingAnimations);
    fields.Add("m_FallingAnimationName", m_FallingAnimationName);
    fields.Add("m_FellIdleAnimationName", m_FellIdleAnimationName);
    fields.Add("m_IsGreyScale", m_IsGreyScale);
    fields.Add("m_SequentialTappedSFX", m_SequentialTappedSFX);
}

// Gives null for an index outside the list as well as for an unset entry, so callers can pass a
// tap number without checking it against the number of pieces.
ClipPlayer* MeltingIngredientObject::Piece(int index) const {
    return index >= 0 && index < static_cast<int>(m_FallingAnimations.size()) ? m_FallingAnimations[index].Get()
                                                                              : nullptr;
}

void MeltingIngredientObject::OnStart() {
    TappableIngredientObject::OnStart();
    for (const Ref<ClipPlayer>& piece : m_FallingAnimations) {
        if (!piece) {
            continue;
        }
        if (!m_FallingAnimationName.empty() && piece->Play(m_FallingAnimationName)) {
            ClipState* falling = piece->Find(m_FallingAnimationName);
            // Playing the clip at time 0 and speed 0 shows its first frame and holds it there;
            // OnTap sets the speed back to 1.
            falling->SetTime(0.0f);
            falling->SetSpeed(0.0f);
        }
        if (m_IsGreyScale) {
            TintGreyScale(piece->Owner(), ItemID());
        }
    }
}

void MeltingIngredientObject::OnDestroy() {
    TappableIngredientObject::OnDestroy();
    m_FallingAnimations.clear();
}

void MeltingIngredientObject::OnUpdate() {
    TappableIngredientObject::OnUpdate();
    if (PauseManager::IsPaused()) {
        return;
    }
    if (m_CheckForAllPartsFell && CheckAllPartsAnimationDone(m_FallingAnimationName)) {
        OnAllPartsFell();
    }
    // A hiding container waits for pieces in the air before it leaves. ExitOnPrevious changes the
    // state, so this branch does not run again in the next frame.
    if (MarkedAsHiding() && CurrentState() == ADD_INGREDIENTS && !IsAnyPieceFalling()) {
        ExitOnPrevious();
    }
}

bool MeltingIngredientObject::IsPieceFalling(int index, const std::string& clipName) const {
    // Untapped pieces wait frozen on their first frame: they are not falling, and must not hold the exit.
    const bool isTapped = index < std::min(m_TapCount, m_NumberOfTap);
    const ClipPlayer* piece = isTapped ? Piece(index) : nullptr;
    if (piece == nullptr) {
        return false;
    }
    // An empty clip name asks whether any clip is playing. With five pieces and two taps, only
    // pieces 0 and 1 can get this far.
    return clipName.empty() ? piece->IsPlaying() : piece->IsPlaying(clipName);
}

// Asks for the falling clip by name, so a landed piece playing its idle clip does not count.
bool MeltingIngredientObject::IsAnyPieceFalling() const {
    for (int index = 0; index < static_cast<int>(m_FallingAnimations.size()); ++index) {
        if (IsPieceFalling(index, m_FallingAnimationName)) {
            return true;
        }
    }
    return false;
}

// Without pieces there is nothing to wait for, and the answer is true at once.
bool MeltingIngredientObject::CheckAllPartsAnimationDone(const std::string& clipName) const {
    if (m_FallingAnimations.empty()) {
        return true;
    }
    for (int index = 0; index < static_cast<int>(m_FallingAnimations.size()); ++index) {
        if (IsPieceFalling(index, clipName)) {
            return false;
        }
    }
    return true;
}

void MeltingIngredientObject::OnTap() {
    TappableIngredientObject::OnTap();
    // Read after the base class has handled the tap and taken as counting from one: tap 3 releases
    // the piece at index 2. Taps beyond the last piece release none.
    const int tap = m_TapCount;
    if (ClipPlayer* piece = Piece(tap - 1)) {
        if (!m_FallingAnimationName.empty() && piece->Play(m_FallingAnimationName)) {
            piece->Find(m_FallingAnimationName)->SetSpeed(1.0f);
        }
        if (!m_FellIdleAnimationName.empty()) {
            // Queued behind the fall, so the idle clip starts only after the piece has landed.
            piece->Queue(m_FellIdleAnimationName);
        }
    }
    if (!m_SequentialTappedSFX.empty()) {
        // The last sound repeats once the list is used up: with three sounds, tap 5 plays the one
        // at index 2.
        const auto index = std::min<size_t>(static_cast<size_t>(tap - 1), m_SequentialTappedSFX.size() - 1);
        if (m_SequentialTappedSFX[index]) {
            AudioManager::Instance().PlaySFX(m_SequentialTappedSFX[index]);
        }
    }
    if (BowlContentController* content = m_Bowl ? m_Bowl->GetBowlContentController() : nullptr) {
        content->PlaySimmeringSFXLoop();
    }
}

// Must run before the quantity is booked, because BookQuantity takes the amount out of the
// ingredient and this method would then report too little.
void MeltingIngredientObject::AddRemainingToRecipe() {
    if (m_RecipeIngredient && !RecipeManager::IsInstanceNull()) {
        RecipeManager::Instance().AddIngredientToRecipe(
            m_RecipeIngredient->IngredientType(), m_RecipeIngredient->Quantity(), m_RecipeIngredient->QuantityUnit());
    }
}

void MeltingIngredientObject::OnAllIngredientTapped() {
    m_CheckForAllPartsFell = true;
    AddRemainingToRecipe();
    AddIngredientToContainer(false);
    StopPulsing();
}

void MeltingIngredientObject::OnAllPartsFell() {
    // Cleared first so that the pieces are handed over and the exit is made once, not in each
    // frame.
    m_CheckForAllPartsFell = false;
    AttachAnimationsToSpecialIngredient();
    Exit();
}

// Relies on the ingredient having been booked before, since it looks up the special ingredient
// last added for this type. Pieces not playing the idle clip are skipped, as is a special
// ingredient that does not melt.
void MeltingIngredientObject::AttachAnimationsToSpecialIngredient() {
    const BowlContentController* content = m_Bowl ? m_Bowl->GetBowlContentController() : nullptr;
    if (content == nullptr || m_FellIdleAnimationName.empty()) {
        return;
    }
    for (const Ref<ClipPlayer>& piece : m_FallingAnimations) {
        if (!piece || !piece->IsPlaying(m_FellIdleAnimationName)) {
            continue;
        }
        if (auto* melting =
                dynamic_cast<MeltingSpecialIngredient*>(content->GetLastAddedSpecialIngredient(m_IngredientType))) {
            melting->AddMeltingAnimation(piece.Get());
        }
    }
}

void MeltingIngredientObject::OnStepChange() {
    TappableIngredientObject::OnStepChange();
    // Only an add with taps still to come needs handling here; after the last tap the regular
    // check in OnUpdate finishes it.
    if (CurrentState() != ADD_INGREDIENTS || m_TapCount >= m_NumberOfTap) {
        return;
    }
    // Untapped pieces are stopped: with five pieces and two taps, those at 2, 3 and 4.
    for (int index = m_TapCount; index < static_cast<int>(m_FallingAnimations.size()); ++index) {
        if (ClipPlayer* piece = Piece(index); piece != nullptr && !m_FallingAnimationName.empty()) {
            piece->Stop(m_FallingAnimationName);
        }
    }
    // With pieces still in the air the exit is left to OnUpdate, which makes it once they have
    // landed if the container is marked as hiding.
    if (!IsAnyPieceFalling()) {
        ExitOnPrevious();
    }
    SetIsActive(false);
}

// One tap commits the ingredient, so the whole rest is booked even if most pieces never fell. With
// no tap, the quantity stays as it was.
void MeltingIngredientObject::ExitOnPrevious() {
    if (m_TapCount >= 1 && m_RecipeIngredient) {
        AddRemainingToRecipe();
        if (m_Bowl && m_RecipeStep) {
            BookQuantity(m_RecipeIngredient->Quantity(), false);
        }
        AttachAnimationsToSpecialIngredient();
    }
    StopPulsing();
    // Set before the glide starts, because OnMovedBackToStartAnchor continues from this state to
    // IDLE.
    SetCurrentState(MOVE_BACK_TO_START_ANCHOR);
    MoveBackToStartAnchor();
}

void NonMeltingTappableIngredientObject::Describe(Fields& fields) {
    MeltingIngredientObject::Describe(fields);
    fields.Add("m_AddIngredientOnFirstTap", m_AddIngredientOnFirstTap);
}

void NonMeltingTappableIngredientObject::OnTap() {
    MeltingIngredientObject::OnTap();
    if (ClipPlayer* piece = Piece(m_TapCount - 1)) {
        m_CurrentlyFallingAnimation.emplace_back(piece);
    }
    if (m_AddIngredientOnFirstTap) {
        // Cleared so that later taps do not add the ingredient again.
        m_AddIngredientOnFirstTap = false;
        AddRemainingToRecipe();
        AddIngredientToContainer(false);
    }
}

void NonMeltingTappableIngredientObject::OnUpdate() {
    if (!PauseManager::IsPaused()) {
        // Walks backwards so that erasing an entry does not shift those still to be visited. This
        // happens before the base update, which may exit the container, so a piece that landed in
        // this frame is swapped first.
        for (auto index = static_cast<int>(m_CurrentlyFallingAnimation.size()) - 1; index >= 0; --index) {
            const Ref<ClipPlayer> piece = m_CurrentlyFallingAnimation[index];
            if (piece && piece->IsPlaying()) {
                continue;
            }
            if (piece) {
                AttachAnimationToSpecialIngredient(*piece);
            }
            m_CurrentlyFallingAnimation.erase(m_CurrentlyFallingAnimation.begin() + index);
        }
    }
    MeltingIngredientObject::OnUpdate();
}

// The piece in the bowl is found by the name of the falling one. If the bowl has no such object,
// the fallen piece stays visible.
void NonMeltingTappableIngredientObject::AttachAnimationToSpecialIngredient(ClipPlayer& piece) {
    const BowlContentController* content = m_Bowl ? m_Bowl->GetBowlContentController() : nullptr;
    SpecialIngredient* special =
        content != nullptr ? content->GetLastAddedSpecialIngredient(m_IngredientType) : nullptr;
    SceneObject* twin = special != nullptr ? special->Owner().FindDescendant(piece.Owner().Name()) : nullptr;
    if (twin != nullptr) {
        twin->SetActive(true);
        piece.Owner().SetActive(false);
    }
}

// Unlike the melting variant it books nothing here, as adding is tied to the first tap.
void NonMeltingTappableIngredientObject::OnAllIngredientTapped() {
    m_CheckForAllPartsFell = true;
    StopPulsing();
}

bool NonMeltingTappableIngredientObject::CheckAllPartsAnimationDone(const std::string& clipName) const {
    // The name is dropped on purpose: an empty one makes a piece count as busy while any of its
    // clips plays, not just the falling one.
    return MeltingIngredientObject::CheckAllPartsAnimationDone({});
}

// No hand-over is needed before the exit, since OnUpdate has swapped the pieces one by one.
void NonMeltingTappableIngredientObject::OnAllPartsFell() {
    m_CheckForAllPartsFell = false;
    Exit();
}

// Books the rest like the melting variant but hands over no animations, which only a melting
// special ingredient accepts.
void NonMeltingTappableIngredientObject::ExitOnPrevious() {
    if (m_TapCount >= 1 && m_RecipeIngredient) {
        AddRemainingToRecipe();
        if (m_Bowl && m_RecipeStep) {
            BookQuantity(m_RecipeIngredient->Quantity(), false);
        }
    }
    StopPulsing();
    SetCurrentState(MOVE_BACK_TO_START_ANCHOR);
    MoveBackToStartAnchor();
}
