/*
 * Adds a signed height to a popup's panel or blurb, so repeated calls add up and a negative offset
 * shrinks.
 */
#include "network/ui/ui_content_container.h"

#include "engine/scene/fields.h"
#include "engine/ui/rect_transform.h"

namespace {

void AddHeight(RectTransform& rect, float height) {
    rect.SetSizeDelta(rect.SizeDelta() + Vector2(0.0f, height));
}

} // namespace

void UIContentContainer::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_PanelTransform", m_PanelTransform, Required);
    fields.Add("m_BlurbTransform", m_BlurbTransform);
}

void UIContentContainer::AdjustPanelHeight(float offSetHeight) {
    AddHeight(*m_PanelTransform, offSetHeight);
}

// Changes the blurb's size delta, not its anchored position; a popup without a blurb is left as it
// is.
void UIContentContainer::AdjustBlurbPosition(float offSetHeight) {
    if (m_BlurbTransform) {
        AddHeight(*m_BlurbTransform, offSetHeight);
    }
}
