/*
 * Moves registered items between their display positions and places beyond the screen's side
 * edges, one by one or as a group. A group run copies the items concerned into m_MovingItems, and
 * each one leaves that list as its slide completes. DisplayItems goes from DISPLAYING to IDLE,
 * while OnStepChange may wait in CHECK_HIDDING until the items are ready and then goes through
 * HIDDING to IDLE. FinishIfAllArrived ends both runs and notifies the observers. Single items move
 * while the state stays IDLE, so they raise no group event.
 */
#include "recipe_engine/items/step_item_positionner.h"

#include "audio/audio_manager.h"
#include "core/pause/pause_manager.h"
#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "engine/render/particles/particle_emitter.h"
#include "engine/scene/fields.h"
#include "flow/feedback/baking_flash.h"
#include "flow/presentation/cameras/camera_manager.h"
#include "flow/presentation/effects/shadow.h"

#include <algorithm>

namespace {

// Particles, flashes and shadows are left out, as their bounds would push the item's off-screen
// place farther out than its solid parts need.
bool IsMeasurable(const Renderer& renderer) {
    return renderer.GetComponent<ParticleEmitter>() == nullptr && renderer.GetComponent<BakingFlash>() == nullptr &&
           renderer.GetComponent<Shadow>() == nullptr;
}

// Several items can set off in the same pass with the same clip; the check keeps a clip that is
// already playing from being started over itself.
void PlayUnlessPlaying(const AudioClipPtr& clip, float delay) {
    if (clip && !AudioManager::Instance().IsSFXPlaying(clip)) {
        AudioManager::Instance().PlaySFX(clip, delay);
    }
}

void MarkShadowMoving(const RecipeItem& item) {
    if (item.m_Shadow) {
        item.m_Shadow->IsDragged = false;
        item.m_Shadow->IsMoving = true;
    }
}

} // namespace

void StepItemPositionner::Describe(Fields& fields) {
    SubjectObserver::Describe(fields);
    fields.Add("m_ItemAppearSFX", m_ItemAppearSFX);
    fields.Add("m_ItemAppearSFXDelay", m_ItemAppearSFXDelay);
    fields.Add("m_ItemDisappearSFX", m_ItemDisappearSFX);
    fields.Add("m_ItemDisappearSFXDelay", m_ItemDisappearSFXDelay);
    fields.Add("m_ItemMovementVelocity", m_ItemMovementVelocity);
    fields.Add("m_ItemOffset", m_ItemOffset);
    fields.Add("m_ItemHiddenBuffer", m_ItemHiddenBuffer);
}

// An item is kept once, or DisplayItems would send it off twice.
void StepItemPositionner::RegisterItem(RecipeItem& recipeItem) {
    if (std::find(m_RegisteredItems.begin(), m_RegisteredItems.end(), Ref(&recipeItem)) == m_RegisteredItems.end()) {
        m_RegisteredItems.emplace_back(recipeItem);
    }
}

void StepItemPositionner::UnregisterItem(RecipeItem& recipeItem) {
    if (std::erase(m_RegisteredItems, Ref(&recipeItem)) > 0) {
        ClearRecipeItemDelegates(recipeItem);
    }
}

// If a group is under way, the next update that is not paused finds the moving list empty and
// reports the run as finished.
void StepItemPositionner::DestroyAllItems() {
    m_RegisteredItems.clear();
    m_MovingItems.clear();
}

void StepItemPositionner::ClearRecipeItemDelegates(RecipeItem& recipeItem) {
    recipeItem.m_DisplayStateDelegate = {};
    recipeItem.m_HiddenStateDelegate = {};
}

// The loop walks a copy, because arriving items are erased from m_MovingItems. With nothing to
// display, ItemsDisplayed goes out at once and ItemDisplayStarted is not sent.
void StepItemPositionner::DisplayItems() {
    m_CurrentState = eStates::DISPLAYING;
    m_MovingItems = m_RegisteredItems;
    for (const Ref<RecipeItem>& item : ItemList(m_MovingItems)) {
        if (item) {
            DisplayItem(*item);
        }
    }
    FinishIfAllArrived();
    if (m_CurrentState == eStates::DISPLAYING) {
        NotifyObservers(eEvents::ItemDisplayStarted);
    }
}

// Every registered item hears of the step change, but only active ones that should hide join the
// moving list. The copy lets an item register or unregister others from its OnStepChange.
void StepItemPositionner::OnStepChange(bool goingToNextStep) {
    m_MovingItems.clear();
    for (const Ref<RecipeItem>& item : ItemList(m_RegisteredItems)) {
        if (!item) {
            continue;
        }
        item->OnStepChange();
        const bool shouldHide = goingToNextStep ? item->ShouldHideOnNextStep() : item->ShouldHideOnPrevious();
        if (shouldHide && item->Owner().IsActiveInHierarchy()) {
            m_MovingItems.push_back(item);
            item->SetMarkedAsHiding(true);
        }
    }
    // With nothing to hide the wait is skipped, and the call below reports ItemsHidden at once. In
    // CHECK_HIDDING that call does nothing, and OnUpdate takes over.
    m_CurrentState = m_MovingItems.empty() ? eStates::HIDDING : eStates::CHECK_HIDDING;
    FinishIfAllArrived();
}

void StepItemPositionner::DisplaySingleItem(RecipeItem& recipeItem,
                                            const RecipeItem::StateEventDelegate& onCompleteCallback) {
    if (m_CurrentState != eStates::IDLE) {
        return;
    }
    // An empty callback leaves an earlier delegate in place. When the call is ignored above, the
    // callback is neither stored nor called.
    if (onCompleteCallback) {
        recipeItem.m_DisplayStateDelegate = onCompleteCallback;
    }
    DisplayItem(recipeItem);
}

void StepItemPositionner::HideSingleItem(RecipeItem& recipeItem,
                                         const RecipeItem::StateEventDelegate& onCompleteCallback) {
    if (m_CurrentState != eStates::IDLE) {
        return;
    }
    if (onCompleteCallback) {
        recipeItem.m_HiddenStateDelegate = onCompleteCallback;
    }
    HideItem(recipeItem);
}

// An orthographic size of 384 with an aspect of 4/3 gives a half width of 512; with the camera at
// x = 100 the edges are -412 and 612.
float StepItemPositionner::GetScreenEdge(bool isLeft) {
    const Camera& camera = *CameraManager::Instance().MainCamera();
    const float halfWidth = camera.OrthographicSize() * camera.Aspect();
    return camera.GetTransform().Position().x + (isLeft ? -halfWidth : halfWidth);
}

// The side that matters is the one that leaves the screen last: the right side for an item going
// left. At x = 100 with bounds from 40 to 180 the reach is 80 to the left and 60 to the right. The
// first renderer sets the starting value, so a negative reach is kept too.
std::optional<float> StepItemPositionner::GetItemOffset(const RecipeItem& item, bool isToOrFromLeft) {
    const float x = item.GetTransform().Position().x;
    std::optional<float> farthest;
    for (const Renderer* renderer : item.Owner().GetComponentsInChildren<Renderer>()) {
        if (IsMeasurable(*renderer)) {
            const Bounds bounds = renderer->WorldBounds();
            const float reach = isToOrFromLeft ? bounds.Max().x - x : x - bounds.Min().x;
            farthest = std::max(reach, farthest.value_or(reach));
        }
    }
    return farthest;
}

void StepItemPositionner::OnUpdate() {
    if (PauseManager::IsPaused()) {
        return;
    }
    // A destroyed item counts as ready, or it would hold up the others for good.
    const auto isReady = [](const Ref<RecipeItem>& item) { return !item || item->IsReadyToExit(); };
    if (m_CurrentState == eStates::CHECK_HIDDING && std::ranges::all_of(m_MovingItems, isReady)) {
        HideAllMovingItems();
    }
    // An item that is destroyed on its way never reports.
    FinishIfAllArrived();
}

void StepItemPositionner::OnDestroy() {
    SubjectObserver::OnDestroy();
    for (const Ref<RecipeItem>& item : m_RegisteredItems) {
        if (item) {
            ClearRecipeItemDelegates(*item);
        }
    }
    m_RegisteredItems.clear();
}

void StepItemPositionner::HideAllMovingItems() {
    // An inactive item is done at once, and leaves the list during the walk.
    for (const Ref<RecipeItem>& item : ItemList(m_MovingItems)) {
        if (item) {
            HideItem(*item);
        }
    }
    // Set only after the walk: until then FinishIfAllArrived, called for each inactive item,
    // returns early, so the group is reported by the call below.
    m_CurrentState = eStates::HIDDING;
    FinishIfAllArrived();
}

// An inactive item starts from beyond the edge, an active one from wherever it is now, so a
// display can take over from an unfinished hide. The depth is set at once and only x and y slide.
void StepItemPositionner::DisplayItem(RecipeItem& item) {
    Transform& transform = item.GetTransform();
    const Vector3 rest = item.DisplayPosition();
    if (!item.Owner().IsActiveInHierarchy()) {
        item.Owner().SetActive(true);
        // The scale comes before OffScreenX, which measures world bounds that depend on it.
        transform.SetLocalScale(item.DisplayScale());
        transform.SetPosition({OffScreenX(item), rest.y, rest.z});
    }
    // An item that should not move is put in place but still goes through Slide, whose callback is
    // what marks it as displayed.
    if (!item.ShouldMove()) {
        transform.SetPosition(rest);
        transform.SetLocalScale(item.DisplayScale());
    }
    transform.SetPosition({Vector2(transform.Position()), rest.z});

    Slide(item, rest, &StepItemPositionner::OnDisplayItemCompleted);
    // Makes the scaling last as long as the slide: 1300 units at a speed of 650 take 2 seconds.
    const float seconds = glm::distance(transform.Position(), rest) / SlideSpeed();
    Tween::Scale(transform, item.DisplayScale(), seconds).Eased(eEase::InOutQuad);

    if (item.ItemState() != RecipeItem::eItemState::DISPLAYED) {
        PlayUnlessPlaying(m_ItemAppearSFX, m_ItemAppearSFXDelay);
    }
    if (item.m_Shadow) {
        item.m_Shadow->GetTransform().SetPosition(transform.Position() + item.m_Shadow->ShadowOffSet());
        item.ActivateShadow();
        MarkShadowMoving(item);
    }
}

// An inactive item completes within this call, without slide or sound. Otherwise only x changes,
// towards the side the item came in from; an item that should not move has its own position as
// target.
void StepItemPositionner::HideItem(RecipeItem& item) {
    if (!item.Owner().IsActiveInHierarchy()) {
        OnHideItemCompleted(item);
        return;
    }
    Vector3 target = item.GetTransform().Position();
    if (item.ShouldMove()) {
        target.x = OffScreenX(item);
    }
    Slide(item, target, &StepItemPositionner::OnHideItemCompleted);
    if (item.ItemState() != RecipeItem::eItemState::HIDDEN) {
        PlayUnlessPlaying(m_ItemDisappearSFX, m_ItemDisappearSFXDelay);
    }
    MarkShadowMoving(item);
}

void StepItemPositionner::OnDisplayItemCompleted(RecipeItem& item) {
    item.OnItemDisplayed();
    // A display slide can end after a step change has begun. The item may then be in the list of
    // those to hide and must stay there, so it is erased only while displaying.
    if (m_CurrentState == eStates::DISPLAYING) {
        std::erase(m_MovingItems, Ref(&item));
        FinishIfAllArrived();
    }
    if (!item.m_Shadow) {
        return;
    }
    item.m_Shadow->InitialPosition = item.GetTransform().Position();
    if (!item.m_MoveToAnchorOnStart) {
        item.ActivateShadow();
    }
}

// The item is marked hidden before the group is checked, so observers of ItemsHidden find even the
// last item in its final state.
void StepItemPositionner::OnHideItemCompleted(RecipeItem& hidingItem) {
    hidingItem.OnItemHidden();
    std::erase(m_MovingItems, Ref(&hidingItem));
    FinishIfAllArrived();
    hidingItem.DesactivateShadow();
}

// With the left edge at -512, a reach of 80 and a buffer of 10, x is -602, which leaves the item's
// right side at -522. With nothing measurable the default offset of 200 gives -712.
float StepItemPositionner::OffScreenX(const RecipeItem& item) const {
    const bool isLeft = item.DisplayFromLeftSide();
    const std::optional<float> reach = GetItemOffset(item, isLeft);
    const float offset = reach ? *reach + m_ItemHiddenBuffer : m_ItemOffset;
    return GetScreenEdge(isLeft) + (isLeft ? -offset : offset);
}

float StepItemPositionner::SlideSpeed() const {
    // Items come from beyond the screen's edge: at the same speed a wide screen would keep the child waiting longer.
    const float edge = GetScreenEdge(false) - CameraManager::Instance().MainCamera()->GetTransform().Position().x;
    // A half width of 768 is 1.5 times the middle one, so 650 becomes 975. Narrower screens keep
    // the plain speed, as the factor does not go below 1.
    return m_ItemMovementVelocity * std::max(1.0f, edge / MIDDLE_HALF_WIDTH);
}

void StepItemPositionner::Slide(RecipeItem& item, Vector3 target, void (StepItemPositionner::*onArrived)(RecipeItem&)) {
    Tween::Move(item.GetTransform(), target, SlideSpeed())
        .BySpeed()
        .Eased(eEase::InOutQuad)
        .OnComplete({this, [this, onArrived, slid = Ref(&item)] { (this->*onArrived)(*slid); }});
}

void StepItemPositionner::FinishIfAllArrived() {
    const bool isDisplaying = m_CurrentState == eStates::DISPLAYING;
    if (!isDisplaying && m_CurrentState != eStates::HIDDING) {
        return;
    }
    std::erase_if(m_MovingItems, [](const Ref<RecipeItem>& item) { return !item; });
    if (m_MovingItems.empty()) {
        // The state is idle before the observers hear of it, so one of them can start the next run
        // from its handler without having its state overwritten.
        m_CurrentState = eStates::IDLE;
        NotifyObservers(isDisplaying ? eEvents::ItemsDisplayed : eEvents::ItemsHidden);
    }
}
