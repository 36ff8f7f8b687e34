#pragma once

#include "engine/physics/collider.h"

class CircleCollider : public Collider2D {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] float Radius() const { return m_Radius; }
    void SetRadius(float radius) { m_Radius = radius; }
    /// It stays round: the larger of its object's two scales counts.
    [[nodiscard]] float WorldRadius() const;

    [[nodiscard]] Bounds WorldBounds() const override;
    [[nodiscard]] Vector2 ClosestPoint(Vector2 point) const override;

protected:
    [[nodiscard]] bool Covers(Vector2 point) const override;

private:
    float m_Radius = 0.5f;
};

/// A 2D shape made of straight edges.
class OutlineCollider : public Collider2D {
public:
    [[nodiscard]] std::vector<Vector2> WorldPoints() const;

    [[nodiscard]] Bounds WorldBounds() const override;
    [[nodiscard]] Vector2 ClosestPoint(Vector2 point) const override;

protected:
    [[nodiscard]] bool Covers(Vector2 point) const override;
    [[nodiscard]] virtual std::vector<Vector2> Corners() const = 0;
    [[nodiscard]] virtual bool IsClosed() const { return true; }
};

/// Added by code, it takes the size of its object's renderer.
class RectCollider : public OutlineCollider {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] Vector2 Size() const { return m_Size; }
    void SetSize(Vector2 size) { m_Size = size; }

protected:
    void OnAddedByCode() override;
    [[nodiscard]] std::vector<Vector2> Corners() const override;

private:
    Vector2 m_Size{1.0f};
};

/// An outline given point by point, in its object's space and without the offset.
class PointsCollider : public OutlineCollider {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] const std::vector<Vector2>& Points() const { return m_Points; }
    void SetPoints(std::vector<Vector2> points) { m_Points = std::move(points); }

protected:
    [[nodiscard]] std::vector<Vector2> Corners() const override { return m_Points; }

private:
    std::vector<Vector2> m_Points;
};

/// It may be concave.
class PolygonCollider : public PointsCollider {};

/// An open path, which contains no point.
class EdgeCollider : public PointsCollider {
protected:
    [[nodiscard]] bool IsClosed() const override { return false; }
};
