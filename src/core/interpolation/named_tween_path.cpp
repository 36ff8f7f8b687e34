/*
 * Lists the fields of a path for the engine and hands out its nodes, turning local ones into world
 * space on a copy, so the stored nodes stay local.
 */
#include "core/interpolation/named_tween_path.h"

#include "engine/scene/fields.h"

void NamedTweenPath::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_PathPoints", m_PathPoints);
    fields.Add("m_IsLocal", m_IsLocal);
    fields.Add("m_PathName", m_PathName);
}

std::vector<Vector3> NamedTweenPath::GetWorldSpaceNodes() const {
    std::vector<Vector3> nodes = m_PathPoints;
    if (m_IsLocal) {
        for (Vector3& node : nodes) {
            node = GetTransform().PointToWorld(node);
        }
    }
    return nodes;
}
