/*
 * Brings a newly selected control into view by animating a scroll rectangle's vertical position.
 * On creation it picks a scroller and subscribes to the buttons below it; a selection outside the
 * padded view starts a tween towards a normalized position derived from the content's corners. The
 * tween reports to OnScrollUpdate, which moves the scroller. ScrollInputModifier stands apart and
 * only describes its settings.
 */
#include "input_ui/canvas/navigation/oui_auto_scroller.h"

#include "engine/animation/tween.h"
#include "engine/scene/fields.h"
#include "engine/ui/rect_transform.h"
#include "input_ui/canvas/elements/oui_elements.h"
#include "input_ui/canvas/screen/screen_utility.h"

#include <algorithm>

namespace OrvikStudios::OrvikUI {

bool OUIAutoScroller::IsPositionOnScreen(Vector3 position, float edgeBuffer) {
    return ScreenUtility::IsPointOnScreen(position, edgeBuffer);
}

void OUIAutoScroller::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_EaseType", m_EaseType);
    fields.Add("m_AnimationDuration", m_AnimationDuration);
    fields.Add("m_EdgePadding", m_EdgePadding);
}

void OUIAutoScroller::OnCreate() {
    // Takes the first scroller found and stops. With none, m_Scroller stays empty and
    // ScrollToPosition does nothing.
    for (OUIScrollRect* scroller : Owner().GetComponentsInChildren<OUIScrollRect>()) {
        m_Scroller = scroller;
        m_ScrollerRect = scroller->GetComponent<RectTransform>();
        break;
    }
    // Buttons are gathered once, inactive ones too, so that one shown later still reports its
    // selection. The list is kept for OnDestroy to unsubscribe from.
    for (IOUIButton* control : Owner().GetComponentsInChildren<IOUIButton>(true)) {
        m_SelectableElements.emplace_back(control);
        control->AddSelected({this, &OUIAutoScroller::OnElementSelected});
    }
}

void OUIAutoScroller::OnDestroy() {
    for (const Ref<IOUIButton>& control : m_SelectableElements) {
        if (control) {
            control->RemoveSelected({this, &OUIAutoScroller::OnElementSelected});
        }
    }
}

void OUIAutoScroller::OnElementSelected(IOUIButton& control) {
    const auto* component = dynamic_cast<const Component*>(&control);
    if (!component) {
        return;
    }
    const Vector3 position = component->GetTransform().Position();
    // The padding is negated to shrink the view: with 100, a control closer than that to an edge
    // already counts as off the screen.
    if (!IsPositionOnScreen(position, -m_EdgePadding)) {
        ScrollToPosition(position);
    }
}

float OUIAutoScroller::GetVerticalNormalizedPosition(Vector3 target) {
    const OUIScrollRect* scroller = m_Scroller.Get();
    const RectTransform* content = scroller ? scroller->Content() : nullptr;
    if (!content) {
        return 0.0f;
    }
    m_ScrollerWorldCorners = content->WorldCorners();
    const float height = content->Size().y * SCROLLER_HEIGHT_SCALER;
    if (height <= 0.0f) {
        return 0.0f;
    }
    // The target's height above the content's lower edge, as a share of the scroll range. With
    // that edge at 0 and a content height of 1000 the range is 750: a target at 300 gives 0.4, and
    // one at 750 or higher gives 1.
    return std::clamp((target.y - m_ScrollerWorldCorners[BOTTOM_LEFT_CORNER_INDEX].y) / height, 0.0f, 1.0f);
}

void OUIAutoScroller::ScrollToPosition(Vector3 target) {
    OUIScrollRect* scroller = m_Scroller.Get();
    if (!scroller || !m_ScrollerRect) {
        return;
    }
    // A tween still running would go on writing the position against the new one. The new tween
    // starts from the present position, so changing the selection midway causes no jump.
    Tween::KillAll(*this);
    Tween::Value(*this, scroller->VerticalNormalizedPosition(), GetVerticalNormalizedPosition(target),
                 m_AnimationDuration, {this, &OUIAutoScroller::OnScrollUpdate})
        .Eased(m_EaseType);
}

void OUIAutoScroller::OnScrollUpdate(float ratio) {
    if (OUIScrollRect* scroller = m_Scroller.Get()) {
        scroller->SetVerticalNormalizedPosition(ratio);
    }
}

void ScrollInputModifier::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_ScrollActionsPerSecond", m_ScrollActionsPerSecond);
    fields.Add("m_ScrollRepeatDelay", m_ScrollRepeatDelay);
    fields.Add("m_InitialActionsPerSecond", m_InitialActionsPerSecond);
    fields.Add("m_InitialRepeatDelay", m_InitialRepeatDelay);
    fields.Add("m_EventSystem", m_EventSystem);
    fields.Add("m_InputModule", m_InputModule);
    fields.Add("m_LastSelectedObject", m_LastSelectedObject);
}

} // namespace OrvikStudios::OrvikUI
