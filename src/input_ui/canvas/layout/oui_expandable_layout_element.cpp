/*
 * Animates a layout element between a closed and an opened preferred size, and switches a set of
 * objects with it. Open activates the objects, measures the content if asked to, and runs the
 * ratio from 0 to 1; Close runs it back and deactivates the objects at the end. A finished layout
 * pass, reported by the CanvasElementEvents on the same object, also leads to the closing step if
 * the element is closed by then. The preferred height doubles as the open or closed state, so
 * writing it elsewhere changes that state.
 */
#include "input_ui/canvas/layout/oui_expandable_layout_element.h"

#include "engine/animation/tween.h"
#include "engine/platform/device_facts.h"
#include "engine/scene/fields.h"
#include "engine/ui/layout/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "input_ui/canvas/elements/canvas_element_events.h"
#include "input_ui/canvas/oui_event_system.h"

#include <algorithm>

namespace OrvikStudios::OrvikUI {

void OUIExpandableLayoutElement::Describe(Fields& fields) {
    OUILayoutElement::Describe(fields);
    fields.Add("m_MatchContentWidth", m_MatchContentWidth);
    fields.Add("m_MatchContentHeight", m_MatchContentHeight);
    fields.Add("m_CloseEaseType", m_CloseEaseType);
    fields.Add("m_CloseDuration", m_CloseDuration);
    fields.Add("m_ClosedHeight", m_ClosedHeight);
    fields.Add("m_ClosedWidth", m_ClosedWidth);
    fields.Add("m_OpenEaseType", m_OpenEaseType);
    fields.Add("m_OpenDuration", m_OpenDuration);
    fields.Add("m_OpenedWidth", m_OpenedWidth);
    fields.Add("m_OpenedHeight", m_OpenedHeight);
    fields.Add("m_ToggleObjects", m_ToggleObjects);
}

void OUIExpandableLayoutElement::RemoveClosed(const Callback<>& handler) {
    CanvasElementEvents::RemoveLast(m_Closed, handler);
}

void OUIExpandableLayoutElement::RemoveOpenStarted(const Callback<>& handler) {
    CanvasElementEvents::RemoveLast(m_OpenStarted, handler);
}

void OUIExpandableLayoutElement::RemoveOpened(const Callback<>& handler) {
    CanvasElementEvents::RemoveLast(m_Opened, handler);
}

void OUIExpandableLayoutElement::OnCreate() {
    OUILayoutElement::OnCreate();
    m_CanvasElementEvents = GetComponent<CanvasElementEvents>();
    // Small devices cannot afford a layout pass every frame of the animation.
    if (DeviceFacts::Current().memoryMegabytes < ANIMATION_MEMORY_THRESHOLD) {
        // With no duration Animate finishes within the call, so here Opened and Closed are raised
        // before Open and Close return.
        m_OpenDuration = 0.0f;
        m_CloseDuration = 0.0f;
    }
}

void OUIExpandableLayoutElement::OnEnable() {
    OUILayoutElement::OnEnable();
    if (CanvasElementEvents* events = m_CanvasElementEvents.Get()) {
        events->AddLayoutCompleted({this, &OUIExpandableLayoutElement::OnLayoutCompleted});
    }
}

void OUIExpandableLayoutElement::OnDisable() {
    if (CanvasElementEvents* events = m_CanvasElementEvents.Get()) {
        events->RemoveLayoutCompleted({this, &OUIExpandableLayoutElement::OnLayoutCompleted});
    }
    OUILayoutElement::OnDisable();
}

void OUIExpandableLayoutElement::OnLayoutCompleted() {
    // Only noted here, so that objects are deactivated in OnLateUpdate and not inside the layout
    // callback.
    m_WasLayoutRebuilt = true;
}

void OUIExpandableLayoutElement::OnLateUpdate() {
    if (!m_WasLayoutRebuilt) {
        return;
    }
    // Cleared before the handlers run, so that a layout pass they cause is noted for the next late
    // update and not lost.
    m_WasLayoutRebuilt = false;
    if (IsClosed()) {
        // Reached without a call to Close as well, for example after the first layout of an
        // element that starts closed. Closed can thus be raised repeatedly, and its handlers must
        // bear that.
        OnCloseCompleted();
    }
}

void OUIExpandableLayoutElement::Open() {
    CanvasElementEvents::Raise(m_OpenStarted);
    // Must come before UpdateConstraints, because the measuring skips inactive objects.
    SetToggleObjectsActive(true);
    UpdateConstraints();
    Animate(0.0f, 1.0f, m_OpenDuration, m_OpenEaseType, {this, &OUIExpandableLayoutElement::OnOpenCompleted});
}

void OUIExpandableLayoutElement::Close() {
    Animate(1.0f, 0.0f, m_CloseDuration, m_CloseEaseType, {this, &OUIExpandableLayoutElement::OnCloseCompleted});
}

void OUIExpandableLayoutElement::Animate(float from, float to, float seconds, eEase ease, Callback<> onComplete) {
    // An animation cut short does not complete, so its Opened or Closed is not raised.
    Tween::KillAll(*this);
    // A tween of no length still ends only at the next frame: the end sizes are written at once.
    if (seconds <= 0.0f) {
        ShowRatio(to);
        onComplete();
        return;
    }
    Tween::Value(*this, from, to, seconds, {this, &OUIExpandableLayoutElement::ShowRatio})
        .Eased(ease)
        .OnComplete(std::move(onComplete));
}

// IsOpen and IsClosed compare heights with ==, so the end values must be met exactly. Closed at
// 100 and opened at 300, a ratio of 0.25 gives 75 + 75 = 150, and 1 gives 0 + 300.
void OUIExpandableLayoutElement::ShowRatio(float ratio) {
    // Written as a blend of the two ends, so that the last step lands on the end value exactly.
    SetPreferredHeight(m_ClosedHeight * (1.0f - ratio) + m_OpenedHeight * ratio);
    SetPreferredWidth(m_ClosedWidth * (1.0f - ratio) + m_OpenedWidth * ratio);
}

void OUIExpandableLayoutElement::OnOpenCompleted() {
    CanvasElementEvents::Raise(m_Opened);
}

void OUIExpandableLayoutElement::OnCloseCompleted() {
    SetToggleObjectsActive(false);
    // Clears the selection whatever it is, even if the selected object lies outside this element.
    OUIEventSystem::SetSelectedObject(nullptr);
    CanvasElementEvents::Raise(m_Closed);
}

void OUIExpandableLayoutElement::SetToggleObjectsActive(bool isActive) {
    for (const Ref<SceneObject>& object : m_ToggleObjects) {
        if (object) {
            object->SetActive(isActive);
        }
    }
}

void OUIExpandableLayoutElement::UpdateConstraints() {
    // Read first: the next line unsets the height that IsOpen judges by, and the measuring may
    // replace m_OpenedHeight.
    const bool wasOpen = IsOpen();
    SetPreferredHeight(UNSET);
    if (m_MatchContentWidth || m_MatchContentHeight) {
        if (RectTransform* rect = GetComponent<RectTransform>()) {
            // Brings the layout up to date before the preferred sizes are read from it.
            LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
            std::vector<RectTransform*> rects;
            for (RectTransform* found : Owner().GetComponentsInChildren<RectTransform>()) {
                rects.push_back(found);
            }
            const Vector2 measured = GetMaxPreferredSize(rects, *rect);
            if (m_MatchContentWidth) {
                m_OpenedWidth = measured.x;
            }
            if (m_MatchContentHeight) {
                m_OpenedHeight = measured.y;
            }
        }
    }
    // Holds for sizes set in the scene as well as measured ones: -5 becomes 0.
    m_OpenedWidth = std::max(m_OpenedWidth, 0.0f);
    m_OpenedHeight = std::max(m_OpenedHeight, 0.0f);
    m_ClosedWidth = std::max(m_ClosedWidth, 0.0f);
    m_ClosedHeight = std::max(m_ClosedHeight, 0.0f);
    // An element that was already open takes the new size at once, as its height was unset above.
    if (wasOpen) {
        SetPreferredHeight(m_OpenedHeight);
        SetPreferredWidth(m_OpenedWidth);
    }
}

Vector2 OUIExpandableLayoutElement::GetMaxPreferredSize(const std::vector<RectTransform*>& rects, RectTransform& root) {
    Vector2 largest{LayoutUtility::GetPreferredWidth(root), LayoutUtility::GetPreferredHeight(root)};
    for (const RectTransform* rect : rects) {
        if (rect && rect != &root && rect->Owner().IsActiveInHierarchy()) {
            // Width and height are maximised separately, so the result may belong to no single
            // rectangle: 200 x 50 and 120 x 80 give 200 x 80.
            largest = glm::max(
                largest, Vector2(LayoutUtility::GetPreferredWidth(*rect), LayoutUtility::GetPreferredHeight(*rect)));
        }
    }
    return largest;
}

bool OUIExpandableLayoutElement::IsOpen() const {
    // Halfway through an animation the element is neither open nor closed: between 0 and 300, a
    // height of 150 matches neither test. An opened height of 0 does not count as open.
    return PreferredHeight() > 0.0f && PreferredHeight() == m_OpenedHeight;
}

bool OUIExpandableLayoutElement::IsClosed() const {
    return PreferredHeight() == UNSET || PreferredHeight() == m_ClosedHeight;
}

} // namespace OrvikStudios::OrvikUI
