/*
 * Carries a bowl through a pour into another: the child drags it to the destination, it glides to
 * the pouring anchor, empties down to a minimum ratio and goes back. UpdateToNextState chooses the
 * next state and OnStateChanged does the work of entering it; touches, finished tweens and pouring
 * events push it on. Ingredients move in step with the mixture's ratio, a fall carrying a matching
 * share of the quantities copied in InitBowlTransfer, which therefore has to run before a pour.
 * The shares are also written to the recipe step, and ResetBowl undoes a transfer from maps of
 * that kind.
 */
#include "steps_preparation/transfer/bowl_transfer_controller.h"

#include "audio/audio_manager.h"
#include "cooking/bowls/bowl.h"
#include "cooking/bowls/contents/bowl_content_controller.h"
#include "cooking/bowls/contents/special_ingredient.h"
#include "cooking/bowls/mixtures/dynamic_liquid_mixture.h"
#include "cooking/bowls/mixtures/dynamic_mixture.h"
#include "cooking/gestures/baking_touchable_object.h"
#include "engine/physics/colliders_3d.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "flow/animation/hints/hint_animation.h"
#include "flow/presentation/effects/shadow.h"
#include "input_ui/touch/touch_manager.h"
#include "recipe_engine/hints/inactivity_manager.h"
#include "recipe_engine/hints/inactivity_object.h"
#include "recipe_engine/recipes/recipe_manager.h"
#include "steps_preparation/transfer/bowl_transfer_recipe_step.h"

using eState = BowlTransferController::eBowlTransferState;
using eEvent = BowlTransferController::eBowlObjectEvent;
using ePouringEvent = DynamicMixture::ePouringEvent;
using TouchState = TouchableComponent::TouchableComponentState;

void BowlTransferController::Describe(Fields& fields) {
    SubjectObserver::Describe(fields);
    fields.Add("m_TouchableObject", m_TouchableObject);
    fields.Add("m_BowlMovementDuration", m_BowlMovementDuration);
    fields.Add("m_AnchorRotation", m_AnchorRotation);
    fields.Add("m_BowlTransferOffset", m_BowlTransferOffset);
    fields.Add("m_PouringLoopSFXStart", m_PouringLoopSFXStart);
    fields.Add("m_PouringLoopSFXLoop", m_PouringLoopSFXLoop);
    fields.Add("m_PouringLoopSFXEnd", m_PouringLoopSFXEnd);
    fields.Add("m_PouringSFXDelay", m_PouringSFXDelay);
    fields.Add("m_HintAnimation", m_HintAnimation);
    fields.AddMethod("StartTransferSequence", this, &BowlTransferController::StartTransferSequence);
}

void BowlTransferController::OnCreate() {
    SubjectObserver::OnCreate();
    m_BowlInactivityObject = Owner().GetComponentInChildren<InactivityObject>(true);
    m_MixtureController = Owner().GetComponentInChildren<DynamicMixture>(true);
    if (m_MixtureController) {
        m_MixtureController->RegisterObserver(this);
    }
    m_Bowl = Owner().GetComponent<Bowl>();
    if (m_TouchableObject) {
        m_TouchableObject->RegisterObserver(this);
    }
}

void BowlTransferController::OnDestroy() {
    SubjectObserver::OnDestroy();
    m_BowlContentCopy.clear();
    StopInterpolationAnimation();
    m_RecipeStep = nullptr;
    m_HintAnimation = nullptr;
    m_Bowl = nullptr;
    m_DestinationBowl = nullptr;
    m_BowlAnchor = nullptr;
    // Stopped so that the delayed sound does not start for a controller that is gone.
    m_PouringDelay.Stop();
    m_MixtureController = nullptr;
    // The manager knows the loop by its tag and could keep it going after this controller, so it
    // is removed here, unless the manager has gone first.
    if (m_PouringLoopSFXLoop && !AudioManager::IsInstanceNull()) {
        AudioManager::Instance().RemoveLoopingSFX(POURING_LOOP_TAG);
    }
}

bool BowlTransferController::IsTransferCompleted() const {
    return m_MixtureController && m_MixtureController->CurrentMixtureRatio() <= m_MinimumMixtureRatio;
}

float BowlTransferController::TransferPercentage() const {
    return std::abs(m_MinimumMixtureRatio - 1.0f);
}

// Stored as what stays behind: 0.75 leaves a minimum ratio of 0.25, and TransferPercentage turns
// that back into 0.75. The mixture gets the same minimum, so that its pour and IsTransferCompleted
// agree on the end.
void BowlTransferController::SetTransferPercentage(float percentage) {
    m_MinimumMixtureRatio = 1.0f - percentage;
    if (m_MixtureController) {
        m_MixtureController->SetMinimumMixtureRatio(m_MinimumMixtureRatio);
    }
}

bool BowlTransferController::IsActive() const {
    return m_TouchableObject && m_TouchableObject->Owner().IsActiveSelf() && m_TouchableObject->IsActive();
}

void BowlTransferController::SetIsActive(bool isActive) {
    if (m_HintAnimation) {
        if (isActive) {
            m_HintAnimation->StartAnimation();
        } else {
            m_HintAnimation->StopAnimation();
        }
    }
    if (m_TouchableObject) {
        m_TouchableObject->SetIsActive(isActive);
    }
    // Activating a bowl in NONE also moves it to IDLE, whose entry calls this method again. The
    // state is IDLE by then, so the second call goes no further.
    if (isActive && m_BowlTransferState == eState::NONE) {
        UpdateToNextState();
    }
}

// Prepares one pour. A null destination leaves the bowl untouchable and in its present state,
// while the copies and flags are still renewed.
void BowlTransferController::InitBowlTransfer(Transform* bowlSceneAnchor, Bowl* destinationBowl) {
    m_RecipeStep = dynamic_cast<BowlTransferRecipeStep*>(RecipeManager::Instance().GetCurrentRecipeStep());
    m_BowlAnchor = bowlSceneAnchor;
    if (m_TouchableObject) {
        m_TouchableObject->SetIsActive(destinationBowl != nullptr);
    }
    m_DestinationBowl = destinationBowl;
    // A bowl poured twice in a recipe starts each pour afresh.
    m_BowlContentCopy.clear();
    m_MarkedForExit = false;
    m_TransferStartedInternally = true;
    if (m_Bowl) {
        // Copied because the bowl's own amounts shrink during the pour, while shares are taken of
        // the quantities at its start.
        for (const auto& [type, quantity] : m_Bowl->CurrentIngredientsInBowl()) {
            m_BowlContentCopy[type] = quantity;
        }
    }
    m_FirstTransferOnSubContainer = true;
    if (m_MixtureController) {
        // Capped at the full ratio, so 1.2 in a mixture that is full at 1.0 counts as 1.0. Later
        // falls are divided by this value, and ResetBowl passes it to the mixture as the ratio to
        // go back to.
        m_StartMixtureRatio =
            std::min(m_MixtureController->CurrentMixtureRatio(), m_MixtureController->LiquidFullRatio());
        m_LastMixtureRatio = m_StartMixtureRatio;
    }
    // Comes last because it can move the state to IDLE, and by then the amounts and ratios have to
    // be in place.
    if (destinationBowl != nullptr) {
        SetIsActive(true);
    }
}

// The two directions differ: enabling only takes NONE to IDLE, while disabling stops the
// inactivity animation, the pour and the transfer flag without touching the state.
void BowlTransferController::EnableBowlTransfer(bool enable) {
    if (enable) {
        if (m_BowlTransferState == eState::NONE) {
            UpdateToNextState();
        }
        return;
    }
    if (m_BowlInactivityObject) {
        m_BowlInactivityObject->StopAnimation();
    }
    if (m_MixtureController) {
        m_MixtureController->EnablePouring(false);
    }
    if (m_Bowl) {
        m_Bowl->SetIsTransfering(false);
    }
}

void BowlTransferController::StartTransferSequence() {
    if (m_BowlTransferState == eState::IDLE) {
        UpdateToNextState();
    }
}

// Without ignoreInternalTransfer the move counts as started from outside, and after the pour the
// bowl goes to IDLE where it stands instead of returning to its anchor.
void BowlTransferController::MoveToTransferAnchor(bool ignoreInternalTransfer) {
    if (!ignoreInternalTransfer) {
        m_TransferStartedInternally = false;
    }
    UpdateToNextState(eState::MOVING_TO_TRANSFER_ANCHOR);
}

bool BowlTransferController::IsReadyToExit() const {
    return m_BowlTransferState == eState::IDLE || m_BowlTransferState == eState::NONE;
}

// Brings the bowl to a state that IsReadyToExit accepts. IDLE and NONE are accepted already, so
// they only get the mark.
void BowlTransferController::GetReadyToExit() {
    // Set first, since OnTransferStopped returns at once without it.
    m_MarkedForExit = true;
    if (m_BowlTransferState == eState::MOVING_TO_TRANSFER_ANCHOR ||
        m_BowlTransferState == eState::MOVING_BACK_TO_ANCHOR) {
        // A move left running would end in OnTransitionFinished and push the state on again.
        StopInterpolationAnimation();
        SetState(eState::NONE);
    } else if (m_BowlTransferState == eState::POURING) {
        EnableBowlTransfer(false);
        // Left pouring, the bowl would never be ready to go, and the recipe would wait on it for ever.
        OnTransferStopped();
    } else if (m_BowlTransferState == eState::DRAGGED) {
        if (m_TouchableObject) {
            m_TouchableObject->SetIsActive(false);
        }
        SetState(eState::NONE);
    }
}

void BowlTransferController::OnTransferStopped() {
    if (!m_MarkedForExit) {
        return;
    }
    if (m_MixtureController) {
        m_MixtureController->EnablePouring(false);
    }
    if (m_Bowl) {
        m_Bowl->SetIsTransfering(false);
    }
    SetState(eState::NONE);
}

// Undoes a transfer from the amounts in the maps and empties each map, so that the same amounts
// are not taken back twice. Any argument may be null, and its part is then skipped.
void BowlTransferController::ResetBowl(Transform* bowlAnchor, OrderedMap<std::string, float>* ingredients,
                                       OrderedMap<std::string, float>* foodColoring,
                                       OrderedMap<std::string, float>* specialIngredients) {
    if (m_Bowl) {
        m_Bowl->SetIsTransfering(false);
    }
    if (bowlAnchor != nullptr) {
        Transform& transform = GetTransform();
        transform.SetPosition(bowlAnchor->Position());
        transform.SetEulerAngles(bowlAnchor->EulerAngles());
        transform.SetLocalScale(bowlAnchor->LocalScale());
    }
    SetState(eState::NONE);
    StopInterpolationAnimation();
    m_BowlContentCopy.clear();
    m_FirstTransferOnSubContainer = true;
    if (ingredients != nullptr) {
        if (m_Bowl) {
            for (const auto& [type, quantity] : *ingredients) {
                // The sign is turned round: a recorded 150 takes 150 out, and a -150, as
                // RemoveIngredientFromBowl writes it, puts 150 back.
                m_Bowl->AddIngredient(type, -quantity, true);
            }
        }
        ingredients->clear();
    }
    if (foodColoring != nullptr) {
        if (m_Bowl) {
            for (const auto& [type, quantity] : *foodColoring) {
                m_Bowl->AddFoodColoring(type, -quantity);
            }
        }
        foodColoring->clear();
    }
    // The pieces that came over go as pieces, not as colouring.
    if (specialIngredients != nullptr) {
        BowlContentController* content = m_Bowl ? m_Bowl->GetBowlContentController() : nullptr;
        if (content != nullptr) {
            for (const auto& [type, count] : *specialIngredients) {
                // The count is a number of pieces and each call takes one type by name, so a count
                // of 3 means three calls.
                for (int piece = 0; piece < static_cast<int>(count); ++piece) {
                    content->RemoveSpecialIngredient(type);
                }
            }
        }
        specialIngredients->clear();
    }
    if (m_MixtureController) {
        m_MixtureController->Reset(m_StartMixtureRatio);
    }
}

void BowlTransferController::StopInterpolationAnimation() {
    for (Tween& tween : m_CurrentAnimation) {
        tween.Kill();
    }
    m_CurrentAnimation.clear();
}

// Without an argument the state follows the usual round: NONE, IDLE, DRAGGED,
// MOVING_TO_TRANSFER_ANCHOR, POURING, MOVING_BACK_TO_ANCHOR and IDLE again. An argument jumps
// straight to that state. OnStateChanged runs only when the value differs, so asking for the
// present state starts nothing anew.
void BowlTransferController::UpdateToNextState(std::optional<eState> nextState) {
    const std::optional<eState> previous = m_BowlTransferState;
    if (nextState) {
        m_BowlTransferState = nextState;
    } else if (m_BowlTransferState) {
        switch (*m_BowlTransferState) {
        case eState::NONE:
            m_BowlTransferState = eState::IDLE;
            break;
        case eState::IDLE:
            m_BowlTransferState = eState::DRAGGED;
            break;
        case eState::DRAGGED:
            m_BowlTransferState = eState::MOVING_TO_TRANSFER_ANCHOR;
            break;
        case eState::MOVING_TO_TRANSFER_ANCHOR:
            m_BowlTransferState = eState::POURING;
            break;
        case eState::POURING:
            if (!IsTransferCompleted()) {
                m_BowlTransferState = eState::MOVING_TO_TRANSFER_ANCHOR;
                break;
            }
            m_BowlTransferState = m_TransferStartedInternally ? eState::MOVING_BACK_TO_ANCHOR : eState::IDLE;
            // Observers hear of the pour's end before the bowl starts back.
            NotifyObservers(eEvent::POURING_DONE);
            break;
        case eState::MOVING_BACK_TO_ANCHOR:
            m_BowlTransferState = eState::IDLE;
            break;
        case eState::EXIT:
            break;
        }
    }
    if (previous != m_BowlTransferState) {
        OnStateChanged(previous);
    }
}

void BowlTransferController::OnStateChanged(std::optional<eState> previousState) {
    if (!m_BowlTransferState) {
        return;
    }
    switch (*m_BowlTransferState) {
    case eState::NONE:
        SetIsActive(false);
        EnableBowlTransfer(false);
        break;
    case eState::IDLE:
        SetIsActive(true);
        if (m_BowlInactivityObject) {
            m_BowlInactivityObject->StartInactivityAnimation();
        }
        break;
    case eState::MOVING_TO_TRANSFER_ANCHOR:
        MoveBowlToPourAnchor();
        break;
    case eState::POURING:
        SetIsActive(false);
        if (m_MixtureController) {
            // Taken before pouring is enabled, so that the first fall is measured from where this
            // pour begins.
            m_LastMixtureRatio = m_MixtureController->CurrentMixtureRatio();
            m_MixtureController->EnablePouring(true);
        }
        break;
    case eState::MOVING_BACK_TO_ANCHOR:
        MoveBowlBackToStartAnchor();
        break;
    default:
        break;
    }
}

void BowlTransferController::OnNotify(ISubject& sender, const Boxed& args) {
    SubjectObserver::OnNotify(sender, args);
    // The sender is compared as well as the type, so pouring events from another mixture do not
    // move this bowl's ingredients.
    if (const auto* pouring = args.TryAs<ePouringEvent>();
        pouring != nullptr && &sender == static_cast<ISubject*>(m_MixtureController.Get())) {
        OnPouringEvent(static_cast<int>(*pouring));
        return;
    }
    const auto* touch = args.TryAs<TouchState>();
    // Touches are ignored until InitBowlTransfer has given a destination, which OnValidTouchBegan
    // relies on without testing.
    if (touch == nullptr || !m_DestinationBowl || !m_TouchableObject ||
        &sender != static_cast<ISubject*>(m_TouchableObject.Get())) {
        return;
    }
    switch (*touch) {
    case TouchState::TouchBegan:
        OnValidTouchBegan();
        break;
    case TouchState::TouchMoved:
        OnTouchMoved();
        break;
    case TouchState::TouchEnded:
    case TouchState::TouchCancel:
        OnTouchEnd();
        break;
    }
}

void BowlTransferController::OnPouringEvent(int pouringEvent) {
    switch (static_cast<ePouringEvent>(pouringEvent)) {
    case ePouringEvent::POURING_IN_STARTED:
        // A start still waiting from an earlier pour is dropped, so that at most one delayed sound
        // is pending.
        m_PouringDelay.Stop();
        NotifyObservers(eEvent::POURING_STARTED);
        m_PouringDelay = BehaviourExtensions::StartStoppableRoutine(*this, DelaySFXStart(m_PouringSFXDelay));
        break;
    case ePouringEvent::POURING_OUT_STARTED: {
        // Matters for a pour shorter than the delay: the loop would otherwise start after the pour
        // is over.
        m_PouringDelay.Stop();
        if (m_PouringLoopSFXLoop) {
            AudioManager::Instance().StopLoopingSFX(POURING_LOOP_TAG, false);
        }
        NotifyObservers(eEvent::POURING_STOPPED);
        // At the end of its clip the mixture drops to its minimum without a word: that fall counts as well.
        const float fall = m_MixtureController ? m_LastMixtureRatio - m_MixtureController->CurrentMixtureRatio() : 0.0f;
        // If an earlier share has already finished the transfer, the state has left POURING and
        // nothing is counted twice.
        if (fall > 0.0f && m_BowlTransferState == eState::POURING && m_StartMixtureRatio > 0.0f) {
            Transfer(fall / m_StartMixtureRatio);
        }
        break;
    }
    case ePouringEvent::POURING_MIXTURE_RATIO_CHANGED: {
        const float fall = m_LastMixtureRatio - m_MixtureController->CurrentMixtureRatio();
        // The fall becomes a share of the start: from 0.6 to 0.5 with a start of 0.8 it is 0.1 /
        // 0.8 = 0.125, an eighth of each quantity. A rising ratio moves nothing, and the test on
        // the start keeps out a division by zero.
        if (fall > 0.0f && m_BowlTransferState == eState::POURING && m_StartMixtureRatio > 0.0f) {
            Transfer(fall / m_StartMixtureRatio);
        }
        break;
    }
    default:
        break;
    }
}

Routine BowlTransferController::DelaySFXStart(float delay) {
    co_await Seconds(delay);
    if (m_PouringLoopSFXLoop) {
        AudioManager::Instance().PlayLoopingSFX(POURING_LOOP_TAG, m_PouringLoopSFXStart, m_PouringLoopSFXLoop,
                                                m_PouringLoopSFXEnd, 1.0f, false);
    }
}

// Callers come here only after measuring a fall, so the mixture exists. The last ratio is renewed
// after the ingredients have moved, which makes the next fall begin where this one ended.
void BowlTransferController::Transfer(float transferedRatio) {
    OnTransferStarted();
    TransferIngredients(transferedRatio);
    m_LastMixtureRatio = m_MixtureController->CurrentMixtureRatio();
    NotifyObservers();
    if (m_MixtureController->CurrentMixtureRatio() <= m_MinimumMixtureRatio) {
        OnTransferFinished();
    }
}

void BowlTransferController::OnTransferStarted() {
    if (m_Bowl) {
        m_Bowl->SetIsTransfering(true);
    }
    NotifyObservers(eEvent::POURING_STARTED);
    // Food colouring and special pieces go over with the first share; the flag is raised again by
    // InitBowlTransfer and ResetBowl.
    if (m_FirstTransferOnSubContainer) {
        OnTransferToBowlStarted();
        m_FirstTransferOnSubContainer = false;
    }
}

void BowlTransferController::OnTransferFinished() {
    if (m_Bowl) {
        m_Bowl->SetIsTransfering(false);
    }
    if (m_DestinationBowl) {
        // Moved on before the state changes, so observers of POURING_DONE already find the next
        // index.
        m_DestinationBowl->SetSubContainerIndex(m_DestinationBowl->SubContainerIndex() + 1);
    }
    UpdateToNextState();
}

// Shares are taken of the copied start quantities, so equal falls move equal amounts: of 200, two
// shares of 0.25 move 50 each. Taken of what is left, the second would move only 37.5.
void BowlTransferController::TransferIngredients(float ratio) {
    for (const auto& [type, quantity] : m_BowlContentCopy) {
        AddIngredientToDestinationBowl(type, quantity * ratio);
        RemoveIngredientFromBowl(type, quantity * ratio);
    }
}

void BowlTransferController::AddIngredientToDestinationBowl(const std::string& ingredientType, float quantity) {
    // Without a recipe step neither bowl's ingredients change, here or in
    // RemoveIngredientFromBowl, so no amount moves unrecorded.
    if (!m_DestinationBowl || !m_RecipeStep) {
        return;
    }
    m_DestinationBowl->AddIngredient(ingredientType, quantity, true);
    m_RecipeStep->AddIngredient(m_RecipeStep->AddedIngredientsToBowl(), ingredientType, quantity);
}

void BowlTransferController::RemoveIngredientFromBowl(const std::string& ingredientType, float quantity) {
    if (!m_Bowl || !m_RecipeStep) {
        return;
    }
    m_Bowl->AddIngredient(ingredientType, -quantity, true);
    m_RecipeStep->AddIngredient(m_RecipeStep->RemovedIngredientsFromBowl(), ingredientType, -quantity);
}

// Takes nothing out of the source bowl: colour drops and pieces are added to the destination in
// full, however little has been poured.
void BowlTransferController::OnTransferToBowlStarted() {
    if (!m_Bowl || !m_DestinationBowl) {
        return;
    }
    for (const auto& [color, drops] : m_Bowl->FoodColoringIngredients()) {
        m_DestinationBowl->AddFoodColoring(color, drops);
        if (m_RecipeStep) {
            m_RecipeStep->AddIngredient(m_RecipeStep->AddedFoodColoringToBowl(), color, drops);
        }
    }
    const BowlContentController* content = m_Bowl->GetBowlContentController();
    if (content == nullptr) {
        return;
    }
    for (const auto& [type, pieces] : content->SpecialIngredients()) {
        // The first piece speaks for its whole group, so the pieces of one type go over together
        // or not at all.
        if (pieces.empty() || !pieces.front() || !pieces.front()->CanTransferBowls()) {
            continue;
        }
        const auto count = static_cast<float>(pieces.size());
        m_DestinationBowl->AddSpecialIngredient(type, count, false);
        if (m_RecipeStep) {
            m_RecipeStep->AddIngredient(m_RecipeStep->AddedSpecialIngredientsToBowl(), type, count);
        }
    }
}

void BowlTransferController::OnValidTouchBegan() {
    InactivityManager::Instance().StopAllInactivityObjects();
    Transform& part = m_TouchableObject->GetTransform();
    m_InitialIngredientPosition = part.Position();
    part.SetPosition({m_InitialIngredientPosition.x, m_InitialIngredientPosition.y,
                      m_InitialIngredientPosition.z + BOWL_DEPTH_OFFSET});
    if (const Transform* anchor = m_DestinationBowl->TransferAnchor()) {
        m_TargetPosition = {anchor->Position().x, anchor->Position().y, part.Position().z};
    }
    ShowShadow(false);
    if (m_HintAnimation) {
        m_HintAnimation->StopAnimation();
    }
    // Expects IDLE, from which this step leads to DRAGGED; the moving and pouring states have
    // switched touch off.
    UpdateToNextState();
    NotifyObservers(eEvent::DRAG_BEGAN);
}

void BowlTransferController::OnTouchMoved() {
    if (m_BowlTransferState == eState::DRAGGED && IsInDraggingZone()) {
        // The state leaves DRAGGED before the touches are cancelled, so a TouchCancel that follows
        // finds nothing to do in OnTouchEnd.
        OnDraggedInsideZone();
        TouchManager::Instance().CancelAllTouches();
    }
}

void BowlTransferController::OnTouchEnd() {
    if (m_BowlTransferState != eState::DRAGGED) {
        return;
    }
    if (IsInDraggingZone()) {
        OnDraggedInsideZone();
    } else {
        OnDraggedOutsideZone();
    }
}

bool BowlTransferController::IsInDraggingZone() const {
    if (!m_DestinationBowl || !m_TouchableObject) {
        return false;
    }
    const Vector3 part = m_TouchableObject->GetTransform().Position();
    const BoxCollider* zone = m_DestinationBowl->m_DraggingZone.Get();
    if (zone == nullptr) {
        // Without a collider the zone is a square, not a circle: each axis is tested by itself
        // against TARGET_RADIUS.
        return std::abs(part.x - m_TargetPosition.x) <= TARGET_RADIUS &&
               std::abs(part.y - m_TargetPosition.y) <= TARGET_RADIUS;
    }
    const Bounds bounds = zone->WorldBounds();
    // The zone's own centre depth replaces the part's, so the depth shift given at the start of
    // the drag does not count.
    return bounds.Contains({part.x, part.y, bounds.center.z});
}

void BowlTransferController::OnDraggedInsideZone() {
    UpdateToNextState();
}

void BowlTransferController::OnDraggedOutsideZone() {
    UpdateToNextState(eState::MOVING_BACK_TO_ANCHOR);
}

void BowlTransferController::ShowShadow(bool isShown) const {
    if (!m_Bowl || !m_Bowl->m_Shadow) {
        return;
    }
    m_Bowl->m_Shadow->IsDragged = true;
    m_Bowl->m_Shadow->ExpandShadow = isShown;
}

void BowlTransferController::MoveBowlToPourAnchor() {
    SetIsActive(false);
    if (m_BowlInactivityObject) {
        m_BowlInactivityObject->StopAnimation();
    }
    const Transform* anchor = m_DestinationBowl ? m_DestinationBowl->TransferAnchor() : nullptr;
    if (anchor != nullptr) {
        StopInterpolationAnimation();
        Transform& bowl = GetTransform();
        // Only the move reports its completion, so the transition finishes once although three
        // tweens of the same length run.
        m_CurrentAnimation.push_back(Tween::Move(bowl, anchor->Position(), m_BowlMovementDuration)
                                         .Eased(eEase::InOutQuad)
                                         .WithTarget(*this)
                                         .OnUpdate({this, &BowlTransferController::OnUpdateTopMixture})
                                         .OnComplete({this, &BowlTransferController::OnTransitionFinished}));
        m_CurrentAnimation.push_back(
            Tween::Scale(bowl, anchor->LocalScale(), m_BowlMovementDuration).Eased(eEase::InOutQuad).WithTarget(*this));
        m_CurrentAnimation.push_back(
            Tween::Rotate(bowl, m_AnchorRotation, m_BowlMovementDuration).Eased(eEase::InOutQuad).WithTarget(*this));
    }
    ShowShadow(false);
}

// Runs on the updates of the move to the pouring anchor and holds a liquid at the last counted
// ratio, so its level stays put until pouring begins.
void BowlTransferController::OnUpdateTopMixture() {
    if (auto* liquid = dynamic_cast<DynamicLiquidMixture*>(m_MixtureController.Get())) {
        liquid->SetMixtureRatio(m_LastMixtureRatio);
    }
}

void BowlTransferController::MoveBowlBackToStartAnchor() {
    SetIsActive(false);
    if (m_MixtureController) {
        m_MixtureController->EnablePouring(false);
    }
    // With no anchor to go back to, the return counts as finished at once; otherwise the bowl
    // would stay in MOVING_BACK_TO_ANCHOR.
    if (!m_BowlAnchor) {
        OnTransitionFinished();
        return;
    }
    StopInterpolationAnimation();
    Transform& bowl = GetTransform();
    const float scaleSeconds = m_BowlMovementDuration;
    m_CurrentAnimation.push_back(Tween::Move(bowl, m_BowlAnchor->Position(), BOWL_MOVEMENT_DURATION)
                                     .Eased(eEase::InOutQuad)
                                     .WithTarget(*this)
                                     .OnComplete({this, &BowlTransferController::OnTransitionFinished}));
    m_CurrentAnimation.push_back(
        Tween::Scale(bowl, m_BowlAnchor->LocalScale(), scaleSeconds).Eased(eEase::InOutQuad).WithTarget(*this));
    m_CurrentAnimation.push_back(Tween::Rotate(bowl, m_BowlAnchor->EulerAngles(), BOWL_MOVEMENT_DURATION)
                                     .Eased(eEase::InOutQuad)
                                     .WithTarget(*this));
    ShowShadow(true);
}

void BowlTransferController::OnTransitionFinished() {
    m_CurrentAnimation.clear();
    // Both moves end here. After the way out the bowl enters POURING, and READY_TO_POUR follows
    // when pouring has already been enabled.
    if (m_BowlTransferState != eState::MOVING_BACK_TO_ANCHOR) {
        UpdateToNextState();
        NotifyObservers(eEvent::READY_TO_POUR);
        return;
    }
    // A bowl that is being hidden goes to NONE and is not opened to touches again.
    if (m_Bowl && m_Bowl->MarkedAsHiding()) {
        SetState(eState::NONE);
    } else {
        if (m_TouchableObject) {
            m_TouchableObject->SetIsActive(true);
        }
        InactivityManager::Instance().StartInactivityObject();
        NotifyObservers(eEvent::BACK_TO_IDLE);
        UpdateToNextState();
    }
    NotifyObservers();
    ShowShadow(true);
}
