/*
 * Turns a list of points into a strip of quads whose width and colour run evenly from start to end
 * by distance travelled. Drawing and world bounds both start from the points in world space.
 * Drawing then measures the path, works out a sideways offset for each point, and joins each pair
 * of neighbours with one quad.
 */
#include "engine/render/line_renderer.h"

#include "engine/math/math.h"
#include "engine/render/material.h"
#include "engine/render/painter.h"

#include <algorithm>

namespace {

/// A sharp corner is widened to keep the ribbon's width, but no further than this many times.
constexpr float MITRE_LIMIT = 2.0f;

/// From the point to the ribbon's left edge, for a half width of 1.
Vector2 SideAt(const std::vector<Vector3>& points, size_t index) {
    // An end point stands in for its own missing neighbour, which makes that difference zero and
    // leaves the direction to the other side.
    const Vector2 in = Math::Normalized(Vector2(points[index] - points[index > 0 ? index - 1 : 0]));
    const Vector2 out = Math::Normalized(Vector2(points[std::min(index + 1, points.size() - 1)] - points[index]));
    const Vector2 along = Math::Normalized(in + out);
    // The dot product is the cosine of half the turn, and dividing by it lengthens the side. A
    // turn of 90 degrees gives about 0.71, so a side of 1.41; beyond 120 degrees the floor of 0.5
    // holds it at 2.
    const float narrowing = std::max({glm::dot(along, in), glm::dot(along, out), 1.0f / MITRE_LIMIT});
    return Vector2(-along.y, along.x) / narrowing;
}

// Starts with a 0, so back() is valid even without points. Depth is left out: (0, 0), (3, 4), (3,
// 9) give 0, 5, 10, and the middle point has a share of 0.5.
std::vector<float> DistancesAlong(const std::vector<Vector3>& points) {
    std::vector<float> distances{0.0f};
    for (size_t i = 1; i < points.size(); ++i) {
        distances.push_back(distances.back() + glm::length(Vector2(points[i] - points[i - 1])));
    }
    return distances;
}

} // namespace

LineRenderer::LineRenderer() {
    SetSharedMaterial(Material::Default());
}

void LineRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Add("points", m_Points);
    fields.Add("worldSpace", m_IsWorldSpace);
    fields.Add("startWidth", m_StartWidth);
    fields.Add("endWidth", m_EndWidth);
    fields.Add("startColor", m_StartColor);
    fields.Add("endColor", m_EndColor);
}

void LineRenderer::SetWidths(float start, float end) {
    m_StartWidth = start;
    m_EndWidth = end;
}

void LineRenderer::SetColors(const Color& start, const Color& end) {
    m_StartColor = start;
    m_EndColor = end;
}

Bounds LineRenderer::LocalBounds() const {
    std::vector<Vector3> points = m_Points;
    if (m_IsWorldSpace) {
        for (Vector3& point : points) {
            point = GetTransform().PointToLocal(point);
        }
    }
    return Around(points);
}

Bounds LineRenderer::WorldBounds() const {
    return Around(WorldPoints());
}

void LineRenderer::Draw(Painter& painter) {
    const std::vector<Vector3> points = WorldPoints();
    const std::vector<float> distances = DistancesAlong(points);
    painter.Use(*SharedMaterial());
    Painter::Quad quad;
    for (size_t i = 0; i < points.size(); ++i) {
        const float share = Math::InverseLerp(0.0f, distances.back(), distances[i]);
        const Vector2 side = SideAt(points, i) * Math::Lerp(m_StartWidth, m_EndWidth, share) * 0.5f;
        const Color32 color = Color32::From(Math::Lerp(m_StartColor, m_EndColor, share));
        const Vector2 point = points[i];
        // The last two corners of the previous quad become the first two of this one, swapped so
        // that the corners go round the quad. Neighbours thus share an edge and leave no gap at a
        // bend. The first pass only fills that edge, so a single point draws nothing.
        quad = {quad[3], quad[2], {point + side, {share, 1.0f}, color}, {point - side, {share, 0.0f}, color}};
        if (i > 0) {
            painter.DrawQuad(quad);
        }
    }
}

std::vector<Vector3> LineRenderer::WorldPoints() const {
    std::vector<Vector3> points = m_Points;
    if (!m_IsWorldSpace) {
        for (Vector3& point : points) {
            point = GetTransform().PointToWorld(point);
        }
    }
    return points;
}

Bounds LineRenderer::Around(const std::vector<Vector3>& points) const {
    if (points.empty()) {
        return {};
    }
    // Growing from the first point, not from an empty box, keeps the origin out of the bounds.
    Bounds bounds{points.front(), Vector3(0.0f)};
    for (const Vector3& point : points) {
        bounds.Encapsulate(point);
    }
    bounds.size += Vector3(Vector2(std::max(m_StartWidth, m_EndWidth)), 0.0f);
    return bounds;
}
