/*
 * Exposes the anchor as a field and caches the collider that DraggableItem tests, which passes
 * over zones without one.
 */
#include "activities_party/dragging/draggable_item_zone.h"

#include "engine/scene/fields.h"

void DraggableItemZone::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_Anchor", m_Anchor);
}

void DraggableItemZone::OnCreate() {
    m_Collider = GetComponent<RectCollider>();
}
