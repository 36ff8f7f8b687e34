/*
 * Copies a described tag onto the owning object at creation.
 */
#include "flow/feedback/apply_tag.h"

#include "engine/scene/fields.h"

void ApplyTag::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_Tag", m_Tag);
}

void ApplyTag::OnCreate() {
    Owner().SetTag(m_Tag);
}
