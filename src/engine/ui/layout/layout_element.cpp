/*
 * Stores the sizes an object asks of its layout and answers what size counts when several
 * components on it ask. A change to a LayoutElement marks its rectangle for a rebuild, and the
 * sizes are read back through the LayoutUtility functions. These go through LayoutValue, which
 * settles the matter by priority on each call and keeps no result.
 */
#include "engine/ui/layout/layout_element.h"

#include "engine/scene/fields.h"
#include "engine/ui/layout/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>

void LayoutElement::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("ignoreLayout", m_IgnoreLayout);
    fields.Add("minWidth", m_MinWidth);
    fields.Add("minHeight", m_MinHeight);
    fields.Add("preferredWidth", m_PreferredWidth);
    fields.Add("preferredHeight", m_PreferredHeight);
    fields.Add("flexibleWidth", m_FlexibleWidth);
    fields.Add("flexibleHeight", m_FlexibleHeight);
    fields.Add("layoutPriority", m_LayoutPriority);
}

void LayoutElement::SetIgnoreLayout(bool ignore) {
    if (m_IgnoreLayout != ignore) {
        m_IgnoreLayout = ignore;
        SetDirty();
    }
}

// The size setters go through here, so that writing the value a field already has does not cause a
// rebuild.
void LayoutElement::Change(float& field, float value) {
    if (field != value) {
        field = value;
        SetDirty();
    }
}

void LayoutElement::SetMinWidth(float width) {
    Change(m_MinWidth, width);
}

void LayoutElement::SetPreferredWidth(float width) {
    Change(m_PreferredWidth, width);
}

void LayoutElement::SetFlexibleWidth(float width) {
    Change(m_FlexibleWidth, width);
}

void LayoutElement::SetMinHeight(float height) {
    Change(m_MinHeight, height);
}

void LayoutElement::SetPreferredHeight(float height) {
    Change(m_PreferredHeight, height);
}

void LayoutElement::SetFlexibleHeight(float height) {
    Change(m_FlexibleHeight, height);
}

void LayoutElement::OnEnable() {
    SetDirty();
}

// A disabled element no longer counts in LayoutValue, so the layout has to be worked out again
// without it.
void LayoutElement::OnDisable() {
    SetDirty();
}

void LayoutElement::SetDirty() {
    if (RectTransform* rect = GetComponent<RectTransform>(); rect && Owner().IsActiveInHierarchy()) {
        CanvasUpdateRegistry::MarkLayoutForRebuild(*rect);
    }
}

namespace LayoutUtility {

namespace {

/// The value of the highest priority among the elements that say something, the largest at equal priority.
template <class Read>
float LayoutValue(const RectTransform& rect, Read read, float fallback) {
    float best = fallback;
    // The lowest possible start lets an element of negative priority still replace the fallback.
    int bestPriority = std::numeric_limits<int>::min();
    for (const ILayoutElement* element : rect.Owner().GetComponents<ILayoutElement>()) {
        const auto* component = dynamic_cast<const Component*>(element);
        // An element that is not a component has no enabled state and is counted.
        if (component && !component->IsActiveAndEnabled()) {
            continue;
        }
        const float value = read(*element);
        // Skipped before its priority is looked at, so an element that says nothing does not hide
        // one of lower priority. Zero is a real answer and does count.
        if (value < 0.0f) {
            continue;
        }
        const int priority = element->LayoutPriority();
        // A width of 80 at priority 1 beats 120 at priority 0. A second element at priority 1 that
        // asks for 90 then raises the result to 90.
        if (priority > bestPriority) {
            best = value;
            bestPriority = priority;
        } else if (priority == bestPriority) {
            best = std::max(best, value);
        }
    }
    return best;
}

} // namespace

float GetMinSize(const RectTransform& rect, int axis) {
    return axis == 0 ? LayoutValue(
                           rect, [](const ILayoutElement& e) { return e.MinWidth(); }, 0.0f)
                     : LayoutValue(rect, [](const ILayoutElement& e) { return e.MinHeight(); }, 0.0f);
}

float GetPreferredSize(const RectTransform& rect, int axis) {
    const float preferred = axis == 0
                                ? LayoutValue(
                                      rect, [](const ILayoutElement& e) { return e.PreferredWidth(); }, 0.0f)
                                : LayoutValue(rect, [](const ILayoutElement& e) { return e.PreferredHeight(); }, 0.0f);
    // The two are settled separately, perhaps by different elements, so the preferred size can
    // come out smaller: 50 with a least size of 80 gives 80.
    return std::max(preferred, GetMinSize(rect, axis));
}

float GetFlexibleSize(const RectTransform& rect, int axis) {
    return axis == 0 ? LayoutValue(
                           rect, [](const ILayoutElement& e) { return e.FlexibleWidth(); }, 0.0f)
                     : LayoutValue(rect, [](const ILayoutElement& e) { return e.FlexibleHeight(); }, 0.0f);
}

float GetPreferredWidth(const RectTransform& rect) {
    return GetPreferredSize(rect, 0);
}

float GetPreferredHeight(const RectTransform& rect) {
    return GetPreferredSize(rect, 1);
}

// A disabled LayoutElement does not take its object out of the layout, even with the flag set.
bool IsIgnored(const SceneObject& object) {
    const auto* element = object.GetComponent<LayoutElement>();
    return element && element->IsActiveAndEnabled() && element->IgnoreLayout();
}

} // namespace LayoutUtility
