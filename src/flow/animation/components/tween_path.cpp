/*
 * Gives out path points in world space, converting a copy so that the stored points stay
 * unchanged.
 */
#include "flow/animation/components/tween_path.h"

#include "engine/scene/fields.h"

void TweenPath::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_PathPoints", m_PathPoints);
    fields.Add("m_IsLocal", m_IsLocal);
}

std::vector<Vector3> TweenPath::GetWorldSpaceNodes() const {
    std::vector<Vector3> nodes = m_PathPoints;
    if (m_IsLocal) {
        for (Vector3& node : nodes) {
            // Uses the transform as it is during the call, so nodes fetched earlier do not follow
            // later movement.
            node = GetTransform().PointToWorld(node);
        }
    }
    return nodes;
}
