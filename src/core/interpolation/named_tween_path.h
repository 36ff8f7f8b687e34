/*
 * Keeps nodes, a name and a flag that tells which space the nodes are in; changing the flag
 * reinterprets the stored nodes and does not convert them.
 */
#pragma once

#include "engine/scene/component.h"

/// The nodes of a path for tweens, laid out in a scene.
class NamedTweenPath : public Component {
public:
    void Describe(Fields& fields) override;

    const std::vector<Vector3>& PathPoints() const { return m_PathPoints; }
    void SetPathPoints(std::vector<Vector3> points) { m_PathPoints = std::move(points); }
    bool IsLocal() const { return m_IsLocal; }
    void SetIsLocal(bool isLocal) { m_IsLocal = isLocal; }
    const std::string& PathName() const { return m_PathName; }
    void SetPathName(std::string name) { m_PathName = std::move(name); }

    // Follows the object's transform when the nodes are local; otherwise equals `PathPoints`.
    std::vector<Vector3> GetWorldSpaceNodes() const;

private:
    std::vector<Vector3> m_PathPoints;
    bool m_IsLocal = false;
    std::string m_PathName;
};
