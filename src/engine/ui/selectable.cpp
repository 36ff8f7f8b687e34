/*
 * Derives an element's state from its flags and fades its target graphic to the matching colour.
 * The pointer and selection callbacks record what happened and call EvaluateAndTransition, which
 * works out the state afresh, so no callback has to know the previous one. Enabled elements stand
 * in a shared list that FindNearest searches when navigation asks for a neighbour. Selection
 * belongs to the event system: Select makes a request there, and m_HasSelection changes in
 * OnSelect and OnDeselect.
 */
#include "engine/ui/selectable.h"

#include "engine/base/per_app.h"
#include "engine/scene/fields.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_canvas.h"

#include <algorithm>

namespace {

// Holds plain pointers without owning them: OnEnable adds an element and OnDisable erases it.
struct RunningSelectables {
    std::vector<Selectable*> list;
};

Vector3 DirectionOf(eMoveDirection direction) {
    switch (direction) {
    case eMoveDirection::LEFT:
        return {-1, 0, 0};
    case eMoveDirection::UP:
        return {0, 1, 0};
    case eMoveDirection::RIGHT:
        return {1, 0, 0};
    default:
        return {0, -1, 0};
    }
}

} // namespace

void ColorBlock::Describe(Fields& fields) {
    fields.Add("normalColor", normalColor);
    fields.Add("highlightedColor", highlightedColor);
    fields.Add("pressedColor", pressedColor);
    fields.Add("disabledColor", disabledColor);
    fields.Add("colorMultiplier", colorMultiplier);
    fields.Add("fadeDuration", fadeDuration);
}

const std::vector<Selectable*>& Selectable::AllSelectables() {
    return PerApp<RunningSelectables>::Get().list;
}

void Selectable::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("interactable", m_Interactable);
    fields.Add("targetGraphic", m_TargetGraphic);
    fields.Add("colors", m_Colors);
    fields.Add("navigation", m_Navigation.mode);
    fields.Add("selectOnUp", m_Navigation.selectOnUp);
    fields.Add("selectOnDown", m_Navigation.selectOnDown);
    fields.Add("selectOnLeft", m_Navigation.selectOnLeft);
    fields.Add("selectOnRight", m_Navigation.selectOnRight);
}

// Both the element's own flag and the canvas groups must allow it, so the flag alone does not tell
// whether the element responds.
bool Selectable::IsInteractable() const {
    return m_Interactable && CanvasGroup::AllowsInteraction(Owner());
}

void Selectable::SetInteractableFlag(bool isInteractable) {
    if (m_Interactable == isInteractable) {
        return;
    }
    m_Interactable = isInteractable;
    if (!m_Interactable) {
        // Only the element that holds the selection clears it; another's selection stays. The flag
        // is already off here, so a state worked out meanwhile comes out as Disabled.
        if (EventSystem* events = EventSystem::Current(); events && events->SelectedObject() == &Owner()) {
            events->SetSelectedGameObject(nullptr);
        }
    }
    EvaluateAndTransition();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    m_TargetGraphic = graphic;
}

void Selectable::SetColors(const ColorBlock& colors) {
    m_Colors = colors;
    EvaluateAndTransition(true);
}

void Selectable::OnEnable() {
    PerApp<RunningSelectables>::Get().list.push_back(this);
    EvaluateAndTransition(true);
}

void Selectable::OnDisable() {
    auto& list = PerApp<RunningSelectables>::Get().list;
    std::erase(list, this);
    // The matching exit, up or deselect may not come while the element is disabled. Without this
    // reset it could be enabled again looking pressed or highlighted.
    m_IsPointerInside = false;
    m_IsPointerDown = false;
    m_HasSelection = false;
    EvaluateAndTransition(true);
}

// The order of the tests is the priority. A press shows only while the finger is inside: sliding
// off falls back to Highlighted if the element is selected and to Normal if not, and sliding back
// shows Pressed again.
Selectable::eSelectionState Selectable::EvaluateState() const {
    if (!IsInteractable()) {
        return eSelectionState::Disabled;
    }
    if (m_IsPointerDown && m_IsPointerInside) {
        return eSelectionState::Pressed;
    }
    if (m_HasSelection || m_IsPointerInside) {
        return eSelectionState::Highlighted;
    }
    return eSelectionState::Normal;
}

void Selectable::EvaluateAndTransition(bool instant) {
    m_State = EvaluateState();
    DoStateTransition(m_State, instant);
}

void Selectable::DoStateTransition(eSelectionState state, bool instant) {
    Graphic* graphic = m_TargetGraphic.Get();
    // Without a graphic the state is still kept in m_State; there is just nothing to colour.
    if (!graphic) {
        return;
    }
    Color color = m_Colors.normalColor;
    switch (state) {
    case eSelectionState::Highlighted:
        color = m_Colors.highlightedColor;
        break;
    case eSelectionState::Pressed:
        color = m_Colors.pressedColor;
        break;
    case eSelectionState::Disabled:
        color = m_Colors.disabledColor;
        break;
    default:
        break;
    }
    graphic->CrossFadeColor(color * m_Colors.colorMultiplier, instant ? 0.0f : m_Colors.fadeDuration, true);
}

void Selectable::OnPointerEnter(const PointerEventData&) {
    m_IsPointerInside = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerExit(const PointerEventData&) {
    m_IsPointerInside = false;
    EvaluateAndTransition();
}

void Selectable::OnPointerDown(const PointerEventData&) {
    if (IsInteractable() && m_Navigation.mode != Navigation::eMode::None) {
        Select();
    }
    // Noted even when the element is not interactable. EvaluateState tests that first, and the
    // press shows if the element becomes interactable while the finger is still down.
    m_IsPointerDown = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerUp(const PointerEventData&) {
    m_IsPointerDown = false;
    EvaluateAndTransition();
}

void Selectable::OnSelect() {
    m_HasSelection = true;
    EvaluateAndTransition();
}

void Selectable::OnDeselect() {
    m_HasSelection = false;
    EvaluateAndTransition();
}

void Selectable::Select() {
    if (EventSystem* events = EventSystem::Current()) {
        events->SetSelectedGameObject(&Owner());
    }
}

// Explicit links are returned as they are, even when the target is not interactable or is null.
// The other modes search by position, where FindNearest leaves out elements that cannot be used;
// Horizontal and Vertical first refuse directions across their axis.
Selectable* Selectable::FindSelectable(eMoveDirection direction) const {
    switch (m_Navigation.mode) {
    case Navigation::eMode::None:
        return nullptr;
    case Navigation::eMode::Explicit:
        switch (direction) {
        case eMoveDirection::LEFT:
            return m_Navigation.selectOnLeft.Get();
        case eMoveDirection::UP:
            return m_Navigation.selectOnUp.Get();
        case eMoveDirection::RIGHT:
            return m_Navigation.selectOnRight.Get();
        default:
            return m_Navigation.selectOnDown.Get();
        }
    case Navigation::eMode::Horizontal:
        if (direction == eMoveDirection::UP || direction == eMoveDirection::DOWN) {
            return nullptr;
        }
        return FindNearest(DirectionOf(direction));
    case Navigation::eMode::Vertical:
        if (direction == eMoveDirection::LEFT || direction == eMoveDirection::RIGHT) {
            return nullptr;
        }
        return FindNearest(DirectionOf(direction));
    default:
        return FindNearest(DirectionOf(direction));
    }
}

Selectable* Selectable::FindNearest(Vector3 direction) const {
    // The score favours what lies straight that way and near: the cosine over the distance.
    const Vector3 from = GetTransform().Position();
    Selectable* best = nullptr;
    float bestScore = 0.0f;
    for (Selectable* other : AllSelectables()) {
        // Leaves out the element itself, those that do not respond or take no part in navigation,
        // and those of another scene, since the list spans scenes.
        if (other == this || !other->IsInteractable() || other->m_Navigation.mode == Navigation::eMode::None ||
            other->Owner().GetScene() != Owner().GetScene()) {
            continue;
        }
        Vector3 offset = other->GetTransform().Position() - from;
        offset.z = 0.0f;
        const float along = glm::dot(offset, direction);
        const float distanceSquared = glm::dot(offset, offset);
        // Drops what lies behind or exactly to the side, and also keeps a zero distance out of the
        // division below.
        if (along <= 0.0f || distanceSquared <= 0.0f) {
            continue;
        }
        // Going right, an element at (100, 0) scores 0.01 and one at (60, 80), equally far but off
        // the line, 0.006. A nearer one at (40, 30) scores 0.016 and beats both.
        const float score = along / distanceSquared;
        // On equal scores the one earlier in the list stays. Scores here are above 0, so the
        // result is null only when no element qualifies.
        if (score > bestScore) {
            bestScore = score;
            best = other;
        }
    }
    return best;
}
