/*
 * Resolves the live object behind a touched collider, describes a hit as text and ranks hits.
 */
#include "input_ui/touch/touch_hit.h"

#include "engine/scene/scene_object.h"

#include <fmt/core.h>

#include <tuple>

SceneObject* sTouchHit::HitObject() const {
    return m_ColliderTransform && m_ColliderTransform->Owner().IsAlive() ? &m_ColliderTransform->Owner() : nullptr;
}

std::string sTouchHit::ToString() const {
    const SceneObject* object = HitObject();
    return fmt::format("[sTouchHit: CT={}, D={}, FId={}]", object != nullptr ? object->Name() : "", m_Distance,
                       m_FingerId);
}

// Compared as a pair: the lower priority value wins at any distance, and distance decides only
// between equal priorities.
bool sTouchHit::operator<(const sTouchHit& other) const {
    return std::tie(m_TouchPriority, m_Distance) < std::tie(other.m_TouchPriority, other.m_Distance);
}
