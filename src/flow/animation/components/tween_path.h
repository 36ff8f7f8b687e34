/*
 * Stores a list of points and gives it out raw or in world space.
 */
#pragma once

#include "engine/scene/component.h"

/// Points for others to move things along.
class TweenPath : public Component {
public:
    // Not converted: these are local coordinates when m_IsLocal is set.
    [[nodiscard]] const std::vector<Vector3>& PathPoints() const { return m_PathPoints; }
    [[nodiscard]] std::vector<Vector3> GetWorldSpaceNodes() const;

    void Describe(Fields& fields) override;

private:
    std::vector<Vector3> m_PathPoints;
    bool m_IsLocal = false;
};
