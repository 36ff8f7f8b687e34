#pragma once

#include "engine/math/color.h"
#include "engine/render/renderer.h"

/// A ribbon through a list of points. Its width is in world units; its texture runs along it from left to right.
class LineRenderer : public Renderer {
public:
    LineRenderer();

    void Describe(Fields& fields) override;

    const std::vector<Vector3>& Points() const { return m_Points; }
    void SetPoints(std::vector<Vector3> points) { m_Points = std::move(points); }
    /// Otherwise the points are local to the object.
    void SetWorldSpace(bool isWorldSpace) { m_IsWorldSpace = isWorldSpace; }
    float StartWidth() const { return m_StartWidth; }
    float EndWidth() const { return m_EndWidth; }
    void SetWidths(float start, float end);
    Color StartColor() const { return m_StartColor; }
    Color EndColor() const { return m_EndColor; }
    void SetColors(const Color& start, const Color& end);

    Bounds LocalBounds() const override;
    Bounds WorldBounds() const override;
    void Draw(Painter& painter) override;

private:
    std::vector<Vector3> WorldPoints() const;
    Bounds Around(const std::vector<Vector3>& points) const;

    std::vector<Vector3> m_Points;
    bool m_IsWorldSpace = true;
    float m_StartWidth = 1.0f;
    float m_EndWidth = 1.0f;
    Color m_StartColor = Color::WHITE;
    Color m_EndColor = Color::WHITE;
};
