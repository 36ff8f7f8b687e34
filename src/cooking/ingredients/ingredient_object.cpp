/*
 * Drives one ingredient container through a small state machine, from waiting on the table to
 * resting after its add. Touch phases arrive in OnNotify, UpdateToNextState picks the following
 * state, and OnStateChanged runs that state's entry action. Glides and animation events call back
 * when they end and push the machine on, so most transitions are asynchronous. While the add
 * animation is in its adding phase, OnUpdate lets the quantity flow in portions, and BookQuantity
 * moves each portion from the recipe ingredient to the bowl and the step's record. InitIngredient
 * and SetIngredientParameters have to supply ingredient, bowl and step before anything can be
 * booked.
 */
#include "cooking/ingredients/ingredient_object.h"

#include "cooking/bowls/bowl.h"
#include "cooking/bowls/contents/bowl_content.h"
#include "cooking/bowls/contents/bowl_content_controller.h"
#include "cooking/gestures/baking_touchable_object.h"
#include "cooking/ingredients/animations/ingredient_animation.h"
#include "core/interpolation/interpolation_animation.h"
#include "core/pause/pause_manager.h"
#include "engine/animation/tween.h"
#include "engine/physics/colliders_3d.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"
#include "flow/animation/hints/hint_animation.h"
#include "flow/presentation/effects/shadow.h"
#include "input_ui/touch/touch_manager.h"
#include "recipe_engine/hints/inactivity_manager.h"
#include "recipe_engine/recipes/recipe_manager.h"
#include "steps_preparation/adding/add_ingredients_recipe_step.h"

using enum IngredientObject::eIngredientObjectState;
using enum IngredientObject::eIngredientObjectEvent;
using eUnit = BakingEnums::eIngredientUnit;

// The ingredient, the bowl and the step are absent from these fields because they are handed over
// at run time by InitIngredient and SetIngredientParameters.
void IngredientObject::Describe(Fields& fields) {
    RecipeItem::Describe(fields);
    fields.Add("m_TouchableObject", m_TouchableObject);
    fields.Add("m_CenterAssetInBowl", m_CenterAssetInBowl);
    fields.Add("m_IsMultiComponent", m_IsMultiComponent);
    fields.Add("m_AnchorRotation", m_AnchorRotation);
    fields.Add("m_AnchorPositionOffset", m_AnchorPositionOffset);
    fields.Add("m_AnimationTime", m_AnimationTime);
    fields.Add("m_HintAnimation", m_HintAnimation);
}

void IngredientObject::OnStart() {
    RecipeItem::OnStart();
    m_IngredientAnimation = Owner().GetComponentInChildren<IngredientAnimation>(true);
    // Some animations report to their container, as a burst that has poured.
    if (m_IngredientAnimation) {
        m_IngredientAnimation->RegisterObserver(*this);
    }
    // The bowl may still be null here, when the step has not called SetIngredientParameters yet;
    // that call then repeats this initialisation with the real bowl.
    InitSpecialIngredient(m_Bowl.Get());
    // A touchable object set through the fields wins; the children are searched only when there is
    // none.
    if (!m_TouchableObject) {
        m_TouchableObject = Owner().GetComponentInChildren<BakingTouchableObject>(true);
    }
    if (m_TouchableObject) {
        m_TouchableObject->RegisterObserver(*this);
    }
}

void IngredientObject::OnDestroy() {
    RecipeItem::OnDestroy();
    m_CurrentAnimation = nullptr;
    m_BowlAnchor = nullptr;
    m_IngredientAnimation = nullptr;
    m_TouchableObject = nullptr;
    m_HintAnimation = nullptr;
    m_RecipeStep = nullptr;
    m_Bowl = nullptr;
}

// A pause holds back the quantity flow here. Subclasses change what happens per frame by
// overriding UpdateState, which keeps this pause check in force for them.
void IngredientObject::OnUpdate() {
    if (!PauseManager::IsPaused()) {
        UpdateState();
    }
}

void IngredientObject::InitSpecialIngredient(Bowl* bowl) {
    if (IngredientAnimation* animation = GetIngredientAnimation()) {
        animation->InitAnimatedIngredient(bowl);
    }
}

// The type is also kept on its own because it is the key for the bowl and for the step's record.
// SetRecipeIngredient replaces only the ingredient and leaves this key as it was.
void IngredientObject::InitIngredient(const RecipeIngredient& recipeIngredient) {
    m_RecipeIngredient = recipeIngredient;
    m_IngredientType = recipeIngredient.IngredientType();
}

void IngredientObject::SetIngredientParameters(Bowl* bowl, AddIngredientsRecipeStep* step, bool isDynamicIngredient) {
    m_RecipeStep = step;
    m_Bowl = bowl;
    m_IsDynamicIngredient = isDynamicIngredient;
    // With no anchor, OnValidTouchBegan leaves the target position untouched and
    // OnMovedToContainerAnchor keeps the depth of the glide.
    m_BowlAnchor = bowl != nullptr ? bowl->m_AddIngredientAnchor.Get() : nullptr;
    // A step may hand the bowl over after the start, which passed the animation none.
    InitSpecialIngredient(bowl);
}

BakingTouchableObject* IngredientObject::TouchableObject() const {
    return m_TouchableObject.Get();
}

// Searches the children as long as nothing is cached, so SetIngredientParameters can reach the
// animation even when it runs before OnStart.
IngredientAnimation* IngredientObject::GetIngredientAnimation() const {
    return m_IngredientAnimation ? m_IngredientAnimation.Get()
                                 : Owner().GetComponentInChildren<IngredientAnimation>(true);
}

Bowl* IngredientObject::GetBowl() const {
    return m_Bowl.Get();
}

AddIngredientsRecipeStep* IngredientObject::GetRecipeStep() const {
    return m_RecipeStep.Get();
}

HintAnimation* IngredientObject::GetHintAnimation() const {
    return m_HintAnimation.Get();
}

bool IngredientObject::IsActive() const {
    return m_TouchableObject && m_TouchableObject->IsActive();
}

// The hint runs only for a container that is both active and draggable; any other combination
// stops it. Activating a container in NONE also moves it to IDLE, whose entry action calls this
// method again. That second call finds IDLE instead of NONE, so the recursion ends after one
// level.
void IngredientObject::SetIsActive(bool isActive) {
    if (m_TouchableObject) {
        m_TouchableObject->SetIsActive(isActive);
        if (m_HintAnimation) {
            if (isActive && m_TouchableObject->IsDraggable()) {
                m_HintAnimation->StartAnimation();
            } else {
                m_HintAnimation->StopAnimation();
            }
        }
    }
    if (isActive && m_CurrentState == NONE) {
        UpdateToNextState();
    }
}

// In every other state a drag, a glide or an add is still under way, or the end of the sequence is
// being reported.
bool IngredientObject::IsReadyToExit() const {
    return m_CurrentState == IDLE || m_CurrentState == NONE;
}

void IngredientObject::StopAnimation() {
    if (m_CurrentState != IDLE && m_IngredientAnimation) {
        m_IngredientAnimation->StopAnimation();
    }
}

// Both the touchable object and the ingredient animation are observed, so notifications of several
// kinds arrive here. Only a touch phase sent by a BakingTouchableObject passes the filter; the
// rest goes no further than the base class.
void IngredientObject::OnNotify(ISubject& sender, const Boxed& args) {
    using enum TouchableComponent::TouchableComponentState;
    RecipeItem::OnNotify(sender, args);
    const auto* phase = args.TryAs<TouchableComponent::TouchableComponentState>();
    if (phase == nullptr || dynamic_cast<BakingTouchableObject*>(&sender) == nullptr) {
        return;
    }
    switch (*phase) {
    case TouchBegan:
        OnValidTouchBegan();
        break;
    case TouchMoved:
        OnTouchMoved();
        break;
    case TouchEnded:
        OnTouchEnd();
        break;
    case TouchCancel:
        break;
    }
}

// Without an argument the machine takes the regular successor of its state; with one it jumps, as
// for a release outside the zone. A full run is NONE, IDLE, DRAGGED, MOVE_TO_CONTAINER_ANCHOR,
// ADD_INGREDIENTS, EXIT. The state must hold a value, since it is dereferenced unchecked.
void IngredientObject::UpdateToNextState(std::optional<eIngredientObjectState> next) {
    const eIngredientObjectState previous = *m_CurrentState;
    if (next) {
        m_CurrentState = next;
    } else {
        switch (previous) {
        case NONE:
            m_CurrentState = IDLE;
            break;
        case IDLE:
            m_CurrentState = DRAGGED;
            break;
        case DRAGGED:
            m_CurrentState = MOVE_TO_CONTAINER_ANCHOR;
            break;
        case MOVE_BACK_TO_START_ANCHOR:
            m_CurrentState = IDLE;
            break;
        case MOVE_TO_CONTAINER_ANCHOR:
            m_CurrentState = ADD_INGREDIENTS;
            break;
        case ADD_INGREDIENTS:
        case EXIT:
            m_CurrentState = EXIT;
            break;
        }
    }
    // Entry actions run only on a real change, so asking for the state that is already current,
    // such as EXIT after EXIT, does nothing.
    if (*m_CurrentState != previous) {
        OnStateChanged(previous);
    }
}

// The new state is already set when its entry action runs, so an action may itself advance the
// machine. EXIT does so by writing NONE directly, which skips the entry action of NONE.
void IngredientObject::OnStateChanged(eIngredientObjectState previous) {
    switch (*m_CurrentState) {
    case NONE:
        SetIsActive(false);
        break;
    case IDLE:
        SetIsActive(true);
        break;
    case DRAGGED:
        SetIsActive(false);
        break;
    case MOVE_BACK_TO_START_ANCHOR:
        MoveBackToStartAnchor();
        break;
    case MOVE_TO_CONTAINER_ANCHOR:
        MoveToContainerAnchor();
        break;
    case ADD_INGREDIENTS:
        AddIngredients();
        break;
    case EXIT:
        OnAnimationSequenceCompleted(*this);
        break;
    }
}

// Only an idle container can be picked up; touches during a glide or an add are ignored.
void IngredientObject::OnValidTouchBegan() {
    if (m_CurrentState != IDLE || !m_TouchableObject) {
        return;
    }
    InactivityManager::Instance().StopAllInactivityObjects();
    Transform& touchable = m_TouchableObject->GetTransform();
    // The resting pose is saved before the container is lifted in depth, because the glide back
    // and the return of a multi-component container both aim for it.
    m_InitialIngredientPosition = touchable.Position();
    m_InitialIngredientAngles = touchable.EulerAngles();
    touchable.SetPosition({m_InitialIngredientPosition.x, m_InitialIngredientPosition.y,
                           m_InitialIngredientPosition.z + INGREDIENT_POSITIONER_DEPTH_OFFSET});
    if (m_BowlAnchor) {
        const Vector3 anchor = m_BowlAnchor->Position();
        // The target takes the depth the container has after the lift, so the glide stays in the
        // dragging plane. A container resting at z 0 is lifted to -20 and glides at -20; the
        // anchor's own depth is applied on arrival.
        m_TargetPosition = {anchor.x, anchor.y, touchable.Position().z};
        if (m_CenterAssetInBowl) {
            m_TargetPosition.x = BowlContentX(m_TargetPosition.x);
        }
    }
    // Observers are told before the transition, so one that asks for the state during this call
    // still reads IDLE.
    NotifyObservers(DRAG_BEGAN);
    UpdateToNextState();
    LiftShadow();
    if (m_HintAnimation) {
        m_HintAnimation->StopAnimation();
    }
}

// The fallback is returned when the bowl, its controller or its current content is missing, so an
// empty bowl centres the container on its anchor.
float IngredientObject::BowlContentX(float fallback) const {
    const BowlContentController* controller = m_Bowl ? m_Bowl->GetBowlContentController() : nullptr;
    const BowlContent* content = controller != nullptr ? controller->CurrentBowlContent() : nullptr;
    return content != nullptr ? content->GetTransform().Position().x : fallback;
}

void IngredientObject::LiftShadow() {
    if (Owner().FindChild("Tool") == nullptr && Owner().FindChild("Plate") == nullptr && m_Shadow) {
        m_Shadow->IsDragged = true;
        DesactivateShadow();
    }
}

// Entering the zone is enough, no release is needed. The state advances before the touches are
// cancelled, so a touch end that still arrives fails the DRAGGED check in OnTouchEnd and cannot
// count as a second drop.
void IngredientObject::OnTouchMoved() {
    if (m_CurrentState == DRAGGED && IsInDraggingZone()) {
        OnDraggedInsideZone();
        TouchManager::Instance().CancelAllTouches();
    }
}

// The zone is tested once more on release; a container let go anywhere else starts its way back.
void IngredientObject::OnTouchEnd() {
    if (m_CurrentState != DRAGGED) {
        return;
    }
    if (IsInDraggingZone()) {
        OnDraggedInsideZone();
    } else {
        OnDraggedOutsideZone();
    }
}

bool IngredientObject::IsInDraggingZone() const {
    if (!m_Bowl || !m_TouchableObject) {
        return false;
    }
    // Judged at the container's own place, the middle of its foot for one that stands on it: the bowl's zone says
    // how far around the bowl a container may be let go.
    const Vector3 at = m_TouchableObject->GetTransform().Position();
    if (!m_Bowl->m_DraggingZone) {
        // Without a zone collider, a circle around the target decides, in x and y only. For a
        // target at (300, 400), a container at (420, 560) is 120 and 160 away, which makes a
        // distance of exactly 200, and still counts as inside.
        return glm::distance(Vector2{at.x, at.y}, Vector2{m_TargetPosition.x, m_TargetPosition.y}) <= TARGET_RADIUS;
    }
    const Bounds zone = m_Bowl->m_DraggingZone->WorldBounds();
    // The zone's own centre depth replaces that of the container, which is lifted while dragged
    // and could otherwise miss the box although it is over it on screen.
    return zone.Contains({at.x, at.y, zone.center.z});
}

void IngredientObject::OnDraggedInsideZone() {
    NotifyObservers(DRAG_SUCCESSFUL);
    UpdateToNextState();
}

void IngredientObject::OnDraggedOutsideZone() {
    NotifyObservers(DRAG_RELEASE_OUTSIDE_TARGET_ZONE);
    // The target state has to be named, because the regular successor of DRAGGED is the glide to
    // the bowl.
    UpdateToNextState(MOVE_BACK_TO_START_ANCHOR);
}

// Two movements start together: a turn of fixed length and a glide whose length depends on the
// distance. The end of the glide alone advances the machine. Without a touchable object nothing
// moves and no callback follows.
void IngredientObject::MoveToContainerAnchor() {
    m_TargetPosition += m_AnchorPositionOffset;
    if (!m_TouchableObject) {
        return;
    }
    Transform& touchable = m_TouchableObject->GetTransform();
    Tween::Rotate(touchable, m_AnchorRotation, ROTATION_TIME).Eased(eEase::InOutQuad);
    // The glide ends on the anchor's rotation too, so that it holds the turn once the rotation has finished.
    const float duration = glm::distance(touchable.Position(), m_TargetPosition) * m_AnimationTime / ANIMATION_DISTANCE;
    InterpolationAnimation& glide = InterpolationAnimation::InterpolateObject(
        m_TouchableObject->Owner(), m_TargetPosition, m_AnchorRotation, touchable.LocalScale(), duration,
        InterpolationAnimation::Quad, {this, [this](SceneObject& object) { OnMovedToContainerAnchor(object); }});
    // The target comes from world positions, so the glide must not read it as relative to the
    // parent.
    glide.SetIsLocal(false);
    glide.StartAnimation();
    // Kept so that StopInterpolationAnimation can halt the glide when the step changes before it
    // arrives.
    m_CurrentAnimation = glide;
    LiftShadow();
}

void IngredientObject::OnMovedToContainerAnchor(SceneObject& object) {
    m_CurrentAnimation = nullptr;
    if (m_TouchableObject && m_BowlAnchor) {
        Transform& touchable = m_TouchableObject->GetTransform();
        const Vector3 at = touchable.Position();
        // The glide ran at the dragging depth; from here on the container stands at the depth of
        // the bowl's anchor.
        touchable.SetPosition({at.x, at.y, m_BowlAnchor->Position().z});
    }
    UpdateToNextState();
}

void IngredientObject::MoveBackToStartAnchor() {
    if (m_TouchableObject) {
        // The constant is a speed and not a duration: at 700 units per second, a container 350
        // units away needs half a second.
        Tween::Move(m_TouchableObject->GetTransform(), m_InitialIngredientPosition, MOVE_TO_START_VELOCITY)
            .BySpeed()
            .Eased(eEase::InOutQuad)
            .OnComplete({this, &IngredientObject::OnMovedBackToStartAnchor});
    }
    if (m_Shadow) {
        ActivateShadow();
        m_Shadow->IsDragged = true;
    }
}

// Ends the glide back. A hiding container goes to NONE by direct assignment and stays inactive;
// any other becomes touchable again, restarts the inactivity timing and reaches IDLE through the
// regular transition, which needs MOVE_BACK_TO_START_ANCHOR as the current state.
void IngredientObject::OnMovedBackToStartAnchor() {
    if (m_TouchableObject) {
        m_TouchableObject->GetTransform().SetPosition(m_InitialIngredientPosition);
    }
    if (MarkedAsHiding()) {
        m_CurrentState = NONE;
    } else {
        if (m_TouchableObject) {
            m_TouchableObject->SetIsActive(true);
        }
        InactivityManager::Instance().StartInactivityObject();
        NotifyObservers(BACK_TO_IDLE);
        UpdateToNextState();
    }
    if (m_Shadow) {
        ActivateShadow();
    }
}

void IngredientObject::AddIngredients() {
    NotifyObservers(ADD_INGREDIENTS_START);
    IngredientAnimation* animation = GetIngredientAnimation();
    // With no animation, nothing in this method moves the container out of ADD_INGREDIENTS, though
    // the start has been announced.
    if (animation == nullptr) {
        return;
    }
    DisableInactivityAnimation();
    // The callbacks are attached before the start so that events raised from within StartAnimation
    // are not missed.
    AttachAnimationCallbacks();
    animation->StartAnimation();
}

void IngredientObject::AttachAnimationCallbacks() {
    if (IngredientAnimation* animation = GetIngredientAnimation()) {
        // Caching the animation that was found makes sure DetachAnimationCallbacks later removes
        // the handlers from the same object.
        m_IngredientAnimation = animation;
        animation->m_OnAnimationSequenceEnded.Add(this, &IngredientObject::OnAnimationSequenceFinished);
        animation->m_OnAddAnimationStarted.Add(this, &IngredientObject::OnAddIngredientsAnimationStarted);
        animation->m_OnAddAnimationEnded.Add(this, &IngredientObject::OnAddIngredientsAnimationEnded);
    }
}

// Counterpart of AttachAnimationCallbacks, called when the sequence ends, so that the next add can
// attach afresh.
void IngredientObject::DetachAnimationCallbacks() {
    if (m_IngredientAnimation) {
        m_IngredientAnimation->m_OnAnimationSequenceEnded.Remove(this, &IngredientObject::OnAnimationSequenceFinished);
        m_IngredientAnimation->m_OnAddAnimationStarted.Remove(this,
                                                              &IngredientObject::OnAddIngredientsAnimationStarted);
        m_IngredientAnimation->m_OnAddAnimationEnded.Remove(this, &IngredientObject::OnAddIngredientsAnimationEnded);
    }
}

// Setting the flag opens the per-frame flow in UpdateState. A dynamic ingredient is entered in the
// recipe here with its whole quantity, before the flow starts to reduce it.
void IngredientObject::OnAddIngredientsAnimationStarted() {
    m_IsAddingIngredients = true;
    if (m_IsDynamicIngredient && m_RecipeIngredient && !RecipeManager::IsInstanceNull()) {
        RecipeManager::Instance().AddIngredientToRecipe(
            m_RecipeIngredient->IngredientType(), m_RecipeIngredient->Quantity(), m_RecipeIngredient->QuantityUnit());
    }
}

// Closes the flow first, then settles what is left. Nothing is settled when the flow already
// reached its end through OnIngredientsAdded, or when a subclass says through
// CompletesWhenAddingEnds that more is to come.
void IngredientObject::OnAddIngredientsAnimationEnded() {
    m_IsAddingIngredients = false;
    // An animation whose adding phase is shorter than the flow would otherwise leave the rest out and never finish.
    IngredientAnimation* animation = m_IngredientAnimation.Get();
    if (animation == nullptr || animation->IsAddingCompleted() || !CompletesWhenAddingEnds()) {
        return;
    }
    AddRemainingQuantity();
    animation->SetIsAddingCompleted(true);
}

void IngredientObject::AddRemainingQuantity() {
    if (!m_RecipeIngredient || !m_Bowl || !m_RecipeStep) {
        return;
    }
    float amount = m_RecipeIngredient->Quantity();
    if (const std::optional<float> recorded = RecordedQuantity();
        recorded && m_RecipeIngredient->QuantityUnit() != eUnit::UNIT) {
        // The step's record caps the rest. With 200 at the start, 150 recorded and 60 left, only
        // 50 is booked; once the record reaches 200 nothing is. Ingredients counted in UNIT are
        // not capped.
        amount = std::min(amount, m_RecipeIngredient->InitialQuantity() - *recorded);
    }
    if (amount > 0.0f) {
        BookQuantity(amount, false);
    }
}

void IngredientObject::UpdateState() {
    if (m_CurrentState == ADD_INGREDIENTS && m_IsAddingIngredients) {
        AddIngredientToContainer(false);
    }
}

// An empty result means that there is no step or no entry for this type, which callers treat
// differently from a recorded zero.
std::optional<float> IngredientObject::RecordedQuantity() const {
    if (!m_RecipeStep) {
        return std::nullopt;
    }
    const RecipeIngredientTable& added = m_RecipeStep->AddedIngredientsForInstruction();
    const auto found = added.find(m_IngredientType);
    return found != added.end() ? std::optional(found->second.Quantity()) : std::nullopt;
}

// Bowl, step and recipe ingredient are used unchecked, so callers must test all three. The three
// accounts change together; changing one elsewhere would upset the caps that compare the remaining
// quantity with the record.
void IngredientObject::BookQuantity(float amount, bool isTransfer) {
    m_Bowl->AddIngredient(m_IngredientType, amount, isTransfer);
    m_RecipeStep->AddIngredientsForStep(m_IngredientType, amount, m_RecipeIngredient->QuantityUnit());
    m_RecipeIngredient->RemoveQuantity(amount);
}

void IngredientObject::AddIngredientToContainer(bool isTransfer) {
    if (!m_RecipeIngredient) {
        return;
    }
    const eUnit unit = m_RecipeIngredient->QuantityUnit();
    const float remaining = m_RecipeIngredient->Quantity();
    float amount = 0.0f;
    if (unit == eUnit::UNIT) {
        // Counted ingredients go in at once, as they cannot be split over frames.
        amount = remaining;
    } else if (remaining != 0.0f && m_CurrentAddIngredientDuration > 0.0f) {
        // A frame adds its share of the adding time, measured on the initial quantity so that the
        // flow stays even. With 200 to add over 0.9 seconds, a frame of 0.018 seconds adds 4.
        amount = Time::Delta() / m_CurrentAddIngredientDuration * m_RecipeIngredient->InitialQuantity();
    }
    if (m_Bowl && m_RecipeStep) {
        const std::optional<float> recorded = RecordedQuantity();
        if (recorded && unit != eUnit::UNIT && *recorded + amount > m_RecipeIngredient->InitialQuantity()) {
            // The last portion is cut to fit: with 198 of 200 recorded, a portion of 4 becomes 2.
            amount = m_RecipeIngredient->InitialQuantity() - *recorded;
        }
        BookQuantity(amount, isTransfer);
    }
    // Read again because the booking above has just changed the record. Either an emptied
    // ingredient or a full record ends the flow.
    const std::optional<float> recorded = RecordedQuantity();
    if (m_RecipeIngredient->Quantity() <= 0.0f || (recorded && *recorded == m_RecipeIngredient->InitialQuantity())) {
        OnIngredientsAdded();
    }
}

void IngredientObject::OnIngredientsAdded() {
    if (IngredientAnimation* animation = m_IngredientAnimation.Get()) {
        // Marked as completed before the animation moves on, so that an adding phase ending during
        // the switch finds nothing left to settle in OnAddIngredientsAnimationEnded.
        animation->SetIsAddingCompleted(true);
        animation->StartNextAnimation();
    }
}

// A multi-component container first glides back to its resting pose and finishes in
// OnIngredientTransitionEnded; any other finishes at once.
void IngredientObject::OnAnimationSequenceFinished() {
    DetachAnimationCallbacks();
    if (m_IsMultiComponent && m_TouchableObject) {
        Transform& touchable = m_TouchableObject->GetTransform();
        const Vector3 at = touchable.Position();
        // The resting depth is restored before the glide, which therefore moves in x and y only.
        // Its duration is fixed, unlike that of the glide to the bowl.
        touchable.SetPosition({at.x, at.y, m_InitialIngredientPosition.z});
        InterpolationAnimation& back = InterpolationAnimation::InterpolateObject(
            m_TouchableObject->Owner(), m_InitialIngredientPosition, m_InitialIngredientAngles, touchable.LocalScale(),
            m_AnimationTime, InterpolationAnimation::Quad,
            {this, [this](SceneObject& object) { OnIngredientTransitionEnded(object); }});
        back.SetIsLocal(false);
        back.StartAnimation();
        m_CurrentAnimation = back;
        return;
    }
    // A hiding container goes straight to NONE, which only deactivates it: the end of the sequence
    // is reported on the way through EXIT alone.
    UpdateToNextState(MarkedAsHiding() ? NONE : EXIT);
}

void IngredientObject::OnIngredientTransitionEnded(SceneObject& object) {
    m_CurrentAnimation = nullptr;
    if (MarkedAsHiding()) {
        UpdateToNextState(NONE);
    } else {
        // The state is still ADD_INGREDIENTS during the glide back, so the regular successor is
        // EXIT.
        UpdateToNextState();
    }
}

// Listeners and observers are called while the state is still EXIT. NONE is then written directly,
// and the container rests inactive at its lifted depth, 20 below its initial z.
void IngredientObject::OnAnimationSequenceCompleted(IngredientObject& object) {
    m_OnAnimationOver.Raise(object);
    NotifyObservers(SEQUENCE_FINISHED);
    m_CurrentState = NONE;
    if (m_TouchableObject) {
        m_TouchableObject->SetIsActive(false);
        Transform& touchable = m_TouchableObject->GetTransform();
        const Vector3 at = touchable.Position();
        touchable.SetPosition({at.x, at.y, m_InitialIngredientPosition.z + INGREDIENT_POSITIONER_DEPTH_OFFSET});
    }
}

// Sends the container to an anchor without a drag. A null anchor keeps the target set earlier, and
// a container already on its way is not restarted, because the state does not change.
void IngredientObject::MoveToAnchorPosition(Transform* anchor) {
    if (anchor != nullptr) {
        const float z = m_TouchableObject ? m_TouchableObject->GetTransform().Position().z : 0.0f;
        const Vector3 at = anchor->Position();
        m_TargetPosition = {m_CenterAssetInBowl ? BowlContentX(at.x) : at.x, at.y, z};
        m_TargetPosition += m_AnchorPositionOffset;
    }
    SetIsActive(false);
    UpdateToNextState(MOVE_TO_CONTAINER_ANCHOR);
}

// Waiting containers are only deactivated, while a drag or a glide to the bowl is broken off. A
// running add, a glide back and an exit are left to finish by themselves.
void IngredientObject::OnStepChange() {
    switch (*m_CurrentState) {
    case NONE:
    case IDLE:
        if (m_TouchableObject) {
            m_TouchableObject->SetIsActive(false);
        }
        break;
    case DRAGGED:
        TouchManager::Instance().CancelAllTouches();
        // Written directly, since neither the drop nor the glide back should follow an interrupted
        // drag.
        m_CurrentState = NONE;
        break;
    case MOVE_TO_CONTAINER_ANCHOR:
        m_CurrentState = NONE;
        StopInterpolationAnimation();
        break;
    default:
        break;
    }
}

void IngredientObject::StopInterpolationAnimation() {
    if (InterpolationAnimation* glide = m_CurrentAnimation.Get()) {
        glide->StopAnimation(false);
    }
    m_CurrentAnimation = nullptr;
}
