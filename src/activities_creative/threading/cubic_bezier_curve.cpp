/*
 * Samples a cubic curve between four scene transforms into a flat polyline and answers queries on
 * that polyline. BuildBezier finds the line renderer and calls DrawBezier, which refills m_Points,
 * feeds the preview line and stores the length. The position and nearest-point queries read those
 * stored samples, so they reflect the transforms as they were at the last draw. Moving a transform
 * needs a new BuildBezier call before the queries follow it.
 */
#include "activities_creative/threading/cubic_bezier_curve.h"

#include "core/geometry/bezier.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/fields.h"

#include <algorithm>
#include <limits>

void CubicBezierCurve::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_StartPoint", m_StartPoint);
    fields.Add("m_EndPoint", m_EndPoint);
    fields.Add("m_StartControlPoint", m_StartControlPoint);
    fields.Add("m_EndControlPoint", m_EndControlPoint);
    fields.Add("m_ShowPreview", m_ShowPreview);
    fields.Add("m_SegmentsCount", m_SegmentsCount);
}

void CubicBezierCurve::OnCreate() {
    Component::OnCreate();
    BuildBezier();
}

void CubicBezierCurve::OnUpdate() {
    Component::OnUpdate();
    // Compares just the segment count; a moved control point does not cause a redraw here.
    if (m_SegmentsCount != m_LastSegmentsCount) {
        DrawBezier();
    }
}

void CubicBezierCurve::OnDestroy() {
    Component::OnDestroy();
    m_StartPoint = nullptr;
    m_EndPoint = nullptr;
    m_StartControlPoint = nullptr;
    m_EndControlPoint = nullptr;
}

void CubicBezierCurve::BuildBezier() {
    m_Line = GetComponent<LineRenderer>();
    if (m_Line) {
        // The samples are taken from world positions, so the line must not apply its own transform
        // to them.
        m_Line->SetWorldSpace(true);
    }
    DrawBezier();
}

void CubicBezierCurve::SetLineRendererPositionCount(LineRenderer& line, int count) {
    std::vector<Vector3> points = line.Points();
    points.resize(static_cast<size_t>(std::max(count, 0)));
    line.SetPoints(std::move(points));
}

void CubicBezierCurve::SetPosition(Vector3 offset) {
    // If one of the four transforms is missing, the rebuild does not resample and these shifted
    // points stay in use.
    for (Vector2& point : m_Points) {
        point += Vector2(offset);
    }
    BuildBezier();
}

void CubicBezierCurve::DrawBezier() {
    if (m_StartPoint && m_EndPoint && m_StartControlPoint && m_EndControlPoint && m_SegmentsCount > 0) {
        const int count = m_SegmentsCount;
        m_LastSegmentsCount = count;
        m_Points.clear();
        std::vector<Vector3> line;
        const Vector3 p0 = m_StartPoint->Position();
        const Vector3 p1 = m_StartControlPoint->Position();
        const Vector3 p2 = m_EndControlPoint->Position();
        const Vector3 p3 = m_EndPoint->Position();
        // Both ends are included, so 100 segments give 101 samples, with t running from 0 to 1 in
        // steps of 0.01.
        for (int index = 0; index <= count; ++index) {
            const float t = static_cast<float>(index) / static_cast<float>(count);
            const Vector3 sample = Bezier::Cubic(t, p0, p1, p2, p3);
            line.push_back(sample);
            m_Points.emplace_back(sample.x, sample.y);
        }
        if (m_Line && m_ShowPreview) {
            m_Line->SetPoints(std::move(line));
        }
    }
    if (m_Line && !m_ShowPreview) {
        SetLineRendererPositionCount(*m_Line, 0);
    }
    // Runs even when nothing was sampled, so the stored length matches whatever m_Points holds
    // now.
    m_BezierLength = BezierLength();
}

float CubicBezierCurve::BezierLength() const {
    float length = 0.0f;
    for (size_t index = 0; index + 1 < m_Points.size(); ++index) {
        length += glm::distance(m_Points[index], m_Points[index + 1]);
    }
    return length;
}

Vector3 CubicBezierCurve::PositionOnBezier(float ratio) const {
    // The walk sums in the same order as the length, so that a ratio of 1 ends on the last sample exactly.
    const float wanted = m_BezierLength * ratio;
    // Walks the segments until the wanted length is reached, then steps back by the excess. With
    // samples (0,0), (3,0), (3,4) and ratio 0.5, the wanted length is 3.5; the second segment
    // brings the walk to 7, back is 3.5 / 4 = 0.875, and the result is (3, 0.5).
    float walked = 0.0f;
    for (size_t index = 0; index + 1 < m_Points.size(); ++index) {
        const float segment = glm::distance(m_Points[index], m_Points[index + 1]);
        walked += segment;
        if (walked < wanted) {
            continue;
        }
        // Coinciding samples make a segment of no length, which would divide by zero below.
        if (segment <= 0.0f) {
            return {m_Points[index + 1], 0.0f};
        }
        const float back = std::clamp((walked - wanted) / segment, 0.0f, 1.0f);
        return {glm::mix(m_Points[index + 1], m_Points[index], back), 0.0f};
    }
    return {0.0f, 0.0f, 0.0f};
}

// Returns -1 when there is no sample to choose from, and the earliest one on a tie. Samples equal
// to the one in unlike are skipped by value, so duplicates of it at other indices are passed over
// too.
int CubicBezierCurve::NearestSample(Vector2 point, const Vector2* unlike) const {
    int nearest = -1;
    float nearestDistance = std::numeric_limits<float>::max();
    for (size_t index = 0; index < m_Points.size(); ++index) {
        if (unlike != nullptr && m_Points[index] == *unlike) {
            continue;
        }
        const float distance = glm::distance(m_Points[index], point);
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = static_cast<int>(index);
        }
    }
    return nearest;
}

float CubicBezierCurve::ClosestRatioOnBezier(Vector2 point) const {
    const int nearest = NearestSample(point, nullptr);
    if (nearest < 0) {
        return 0.0f;
    }
    const auto first = std::find(m_Points.begin(), m_Points.end(), m_Points[nearest]);
    // Divides by the number of samples, not of segments: the last of 101 samples gives 100 / 101,
    // about 0.99.
    return static_cast<float>(first - m_Points.begin()) / static_cast<float>(m_Points.size());
}

Vector2 CubicBezierCurve::ClosestPointOnBezier(Vector2 point) const {
    const int nearest = NearestSample(point, nullptr);
    if (nearest < 0) {
        return {0.0f, 0.0f};
    }
    const Vector2 a = m_Points[nearest];
    // The second sample must differ in position from the first, or the two would span no segment
    // to project on.
    const int next = NearestSample(point, &a);
    if (next < 0) {
        return a;
    }
    const Vector2 b = m_Points[next];
    const Vector2 along = b - a;
    const float lengthSquared = glm::dot(along, along);
    if (lengthSquared <= 0.0f) {
        return a;
    }
    // Projects the point onto the segment and keeps the result between its ends. For a = (0,0), b
    // = (4,0) and point (1,2), the fraction is 4 / 16 = 0.25 and the result is (1,0).
    return a + along * std::clamp(glm::dot(point - a, along) / lengthSquared, 0.0f, 1.0f);
}
