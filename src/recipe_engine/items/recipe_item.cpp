/*
 * Holds what is needed to slide an item in and out, and reports when a slide has ended.
 * SetupRecipeItem stores the display values and hiding rules; OnItemDisplayed and OnItemHidden set
 * the state, run the waiting delegate and then notify observers. The hint and the shadow are
 * optional, and their methods do nothing without them.
 */
#include "recipe_engine/items/recipe_item.h"

#include "audio/audio_manager.h"
#include "engine/scene/fields.h"
#include "flow/presentation/effects/shadow.h"
#include "recipe_engine/hints/inactivity_object.h"

#include <utility>

void RecipeItem::Describe(Fields& fields) {
    SubjectObserver::Describe(fields);
    fields.Add("m_Shadow", m_Shadow);
    fields.Add("m_MoveToAnchorOnStart", m_MoveToAnchorOnStart);
    fields.Add("m_DisplaySFX", m_DisplaySFX);
    fields.Add("m_ItemID", m_ItemID);
    fields.Add("m_DecoratingAnchor", m_DecoratingAnchor);
}

void RecipeItem::DisableInactivityAnimation() {
    if (auto* hint = GetComponent<InactivityObject>()) {
        // NONE keeps the hint from playing even if its timer is started again; StopAnimation ends
        // one already under way.
        hint->m_InactivityAnimation = InactivityAnimation::NONE;
        hint->StopAnimation();
    }
}

void RecipeItem::EnableInactivityAnimation(InactivityAnimation inactivityAnimation) {
    if (auto* hint = GetComponent<InactivityObject>()) {
        hint->InitInactivityObject(inactivityAnimation);
    }
}

void RecipeItem::SetupRecipeItem(Vector3 displayPosition, Vector3 displayScale, bool displayFromLeftSide,
                                 bool shouldHideOnPrevious, bool shouldHideOnNext, bool shouldMove) {
    m_DisplayPosition = displayPosition;
    m_DisplayScale = displayScale;
    m_DisplayedFromLeftSide = displayFromLeftSide;
    m_ShouldHideOnPreviousStep = shouldHideOnPrevious;
    m_ShouldHideOnNextStep = shouldHideOnNext;
    m_ShouldMove = shouldMove;
}

void RecipeItem::OnItemDisplayed() {
    if (!m_DisplaySFX.empty()) {
        AudioManager::Instance().PlaySFX(m_DisplaySFX);
    }
    m_ItemState = eItemState::DISPLAYED;
    // The member is emptied before the call, so the delegate runs once and may itself set a new
    // one for the next slide.
    std::exchange(m_DisplayStateDelegate, {})();
    NotifyObservers(m_ItemState);
}

void RecipeItem::OnItemHidden() {
    m_ItemState = eItemState::HIDDEN;
    // Cleared before the delegate runs, so a mark that the delegate sets is kept.
    m_IsMarkedAsHiding = false;
    std::exchange(m_HiddenStateDelegate, {})();
    NotifyObservers(m_ItemState);
}

void RecipeItem::ActivateShadow() {
    if (m_Shadow) {
        m_Shadow->IsDragged = false;
        m_Shadow->IsMoving = false;
        m_Shadow->ExpandShadow = true;
    }
}

void RecipeItem::DesactivateShadow() {
    if (m_Shadow) {
        m_Shadow->IsMoving = true;
        m_Shadow->ExpandShadow = false;
    }
}

void RecipeItem::OnDestroy() {
    SubjectObserver::OnDestroy();
    m_DisplayStateDelegate = {};
    m_HiddenStateDelegate = {};
}
