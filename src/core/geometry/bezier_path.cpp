#include "core/geometry/bezier_path.h"

#include "core/geometry/bezier.h"
#include "engine/base/log.h"
#include "engine/math/math.h"
#include "engine/scene/fields.h"

#include <limits>

namespace {

constexpr int BEZIER_INCREMENT = 3;
constexpr size_t MIN_POINT_COUNT = 4;
constexpr float END_TOLERANCE = 0.00001f;
/// Where the handles of a cubic lie on the way to the one control point of the same quadratic curve.
constexpr float HANDLE_SHARE = 2.0f / 3.0f;

float Share(int part, int whole) {
    return static_cast<float>(part) / static_cast<float>(whole);
}

Vector3 PointOfSegment(const std::vector<Vector3>& points, int start, float t) {
    return Bezier::Cubic(t, points.at(start), points.at(start + 1), points.at(start + 2), points.at(start + 3));
}

} // namespace

std::pair<BezierPath::Segment, BezierPath::Segment> BezierPath::SplitBezier(const Segment& segment, float t) {
    const auto& [p0, p1, p2, p3] = segment;
    const Vector3 firstHandle = Math::Lerp(p0, p1, t);
    const Vector3 middle = Math::Lerp(p1, p2, t);
    const Vector3 lastHandle = Math::Lerp(p2, p3, t);
    const Vector3 incoming = Math::Lerp(firstHandle, middle, t);
    const Vector3 outgoing = Math::Lerp(middle, lastHandle, t);
    const Vector3 anchor = Math::Lerp(incoming, outgoing, t);
    return {{p0, firstHandle, incoming, anchor}, {anchor, outgoing, lastHandle, p3}};
}

void BezierPath::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_CurveType", m_CurveType);
    fields.Add("m_CurveDefinition", m_CurveDefinition);
    fields.Add("m_SegmentCount", m_SegmentCount);
    fields.Add("m_PointDistance", m_PointDistance);
    fields.Add("m_ExtendOffset", m_ExtendOffset);
    fields.Add("m_Points", m_Points);
    fields.Add("m_PathPoints", m_PathPoints);
    fields.Add("m_Precision", m_Precision);
}

std::vector<Vector3> BezierPath::PathWorldPoints() const {
    std::vector<Vector3> points = m_PathPoints;
    for (Vector3& point : points) {
        point = GetTransform().PointToWorld(point);
    }
    return points;
}

void BezierPath::PreCalculatePoints() {
    m_PathPoints.clear();
    if (m_Points.empty()) {
        return;
    }
    // Content gives only the control points, so the length may never have been measured.
    UpdateLength();
    m_PathPoints.push_back(m_Points.front());
    if (const CalculationMethod method = GetCalculationMethod()) {
        (this->*method)([this](Vector3 point, int, float) { m_PathPoints.push_back(point); });
    }
    m_PathPoints.push_back(m_Points.back());
}

Vector3 BezierPath::GetPointOnPath(float ratio, Space space) const {
    if (!IsPreCalculated()) {
        throw std::logic_error("The path has no points yet: call PreCalculatePoints first.");
    }
    const Vector3 point = LocalPointAt(ratio);
    return space == Space::WORLD ? GetTransform().PointToWorld(point) : point;
}

float BezierPath::GetNearestPoint(Vector3 point, float ratioIncrement, Space space) const {
    float nearestRatio = 0.0f;
    float nearestDistance = std::numeric_limits<float>::max();
    for (float ratio = 0.0f; ratioIncrement > 0.0f && ratio < 1.0f + ratioIncrement; ratio += ratioIncrement) {
        const float distance = glm::distance(GetPointOnPath(ratio, space), point);
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearestRatio = ratio;
        }
    }
    return std::min(nearestRatio, 1.0f);
}

float BezierPath::GetPointDistance(float ratio, float ratioIncrement) const {
    float distance = 0.0f;
    for (float sample = ratioIncrement; ratioIncrement > 0.0f && sample <= ratio; sample += ratioIncrement) {
        distance += glm::distance(GetPointOnPath(sample - RATIO_INCREMENT), GetPointOnPath(sample));
    }
    return distance;
}

float BezierPath::GetSegmentLength(int startIndex, int endIndex) const {
    float length = 0.0f;
    for (int start = startIndex; start + BEZIER_INCREMENT <= endIndex; start += BEZIER_INCREMENT) {
        Vector3 previous = m_Points.at(start);
        for (int i = 1; i < m_Precision; ++i) {
            const Vector3 point = PointOfSegment(m_Points, start, Share(i, m_Precision));
            length += glm::distance(std::exchange(previous, point), point);
        }
    }
    return length;
}

int BezierPath::GetIndexBeforePoint(Vector3 point, float& pointQuadRatio) {
    int nearestIndex = -1;
    float nearestDistance = std::numeric_limits<float>::max();
    pointQuadRatio = 0.0f;
    if (const CalculationMethod method = GetCalculationMethod()) {
        (this->*method)([&](Vector3 candidate, int segmentIndex, float ratio) {
            if (const float distance = glm::distance(candidate, point); distance < nearestDistance) {
                nearestDistance = distance;
                nearestIndex = segmentIndex;
                pointQuadRatio = ratio;
            }
        });
    }
    return nearestIndex;
}

void BezierPath::UpdateLength() {
    m_Length = GetSegmentLength(0, LastIndex());
}

void BezierPath::OnPathUpdated() {
    UpdateLength();
}

void BezierPath::CreateDefaultControlPoints() {
    if (m_Points.empty()) {
        m_Points = {{0.0f, 0.0f, 0.0f}, {0.25f, 1.0f, 0.0f}, {0.75f, 1.0f, 0.0f}, {1.0f, 0.0f, 0.0f}};
        UpdateLength();
    }
}

void BezierPath::Extend() {
    if (m_Points.size() < MIN_POINT_COUNT) {
        return;
    }
    const Vector3 offset(m_ExtendOffset, 0.0f, 0.0f);
    const Vector3 direction = Math::Normalized(m_Points.back() - m_Points[LastIndex() - 1]);
    const Vector3 outgoing = m_Points.back() + direction - offset;
    const Vector3 incoming = outgoing + direction;
    m_Points.insert(m_Points.end(), {outgoing, incoming, incoming + direction - offset});
    OnPathUpdated();
}

void BezierPath::Extend(float distance) {
    if (m_Points.size() < MIN_POINT_COUNT) {
        return;
    }
    const Vector3 offset(m_ExtendOffset, 0.0f, 0.0f);
    const Vector3 anchor = GetPointOnPath(distance, Space::SELF);
    m_Points.insert(m_Points.end() - 2, {anchor - offset, anchor, anchor + offset});
    OnPathUpdated();
}

void BezierPath::Add(Vector3 point) {
    float ratio = 0.0f;
    const int start = GetIndexBeforePoint(point, ratio);
    if (start < 0 || start + BEZIER_INCREMENT > LastIndex()) {
        return;
    }
    const auto first = m_Points.begin() + start;
    const auto [before, after] = SplitBezier({first[0], first[1], first[2], first[3]}, ratio);
    std::ranges::copy(after, first);
    m_Points.insert(first, before.begin(), before.end() - 1);
    OnPathUpdated();
}

void BezierPath::Reduce() {
    if (m_Points.size() >= MIN_POINT_COUNT + BEZIER_INCREMENT) {
        m_Points.resize(m_Points.size() - BEZIER_INCREMENT);
        OnPathUpdated();
    }
}

void BezierPath::GenerateFourPointBezier(std::span<const Vector3> nodes, float apexHeight, Space space) {
    if (nodes.size() < 2) {
        Log::Error("There are not enough nodes in the list to generate a bezier curve (minimum of 2 nodes required).");
        return;
    }
    if (nodes.size() >= MIN_POINT_COUNT) {
        Log::Warning("The node list has a valid count for a bezier curve; no node generation is required.");
        return;
    }
    const Vector3 origin = space == Space::WORLD ? GetTransform().Position() : Vector3(0.0f);
    const Vector3 first = nodes.front() - origin;
    const Vector3 last = nodes.back() - origin;
    const Vector3 apex = nodes.size() == 2 ? WithY((first + last) * 0.5f, first.y + apexHeight) : nodes[1] - origin;
    m_Points = {first, Math::Lerp(first, apex, HANDLE_SHARE), Math::Lerp(last, apex, HANDLE_SHARE), last};
    UpdateLength();
}

void BezierPath::LegacyForPointPerSegment(const PointAction& action) {
    for (int start = 0; start + BEZIER_INCREMENT <= LastIndex(); start += BEZIER_INCREMENT) {
        for (int i = 1; i < m_SegmentCount; ++i) {
            const float ratio = Share(i, m_SegmentCount);
            action(PointOfSegment(m_Points, start, ratio), start, ratio);
        }
    }
}

void BezierPath::ForPointPerSegment(const PointAction& action) {
    m_PointDistance = GetSegmentLength(0, LastIndex()) / static_cast<float>(m_SegmentCount);
    ForPointPerDistance(action);
}

void BezierPath::ForPointPerDistance(const PointAction& action) {
    if (m_PointDistance <= 0.0f || m_Points.empty()) {
        return;
    }
    std::vector<Vector3> dense = GeneratePointsForPerDistance(m_Points);
    dense.push_back(m_Points.back());

    const int pieceCount = static_cast<int>(dense.size()) - 1;
    float along = m_PointDistance;
    for (int piece = 0; piece < pieceCount; ++piece) {
        const float length = glm::distance(dense[piece], dense[piece + 1]);
        // The path's end is added by the caller, and must not come twice.
        const float limit = piece == pieceCount - 1 ? length - END_TOLERANCE : length;
        for (; along <= limit; along += m_PointDistance) {
            const float share = along / length;
            const float ratio = (static_cast<float>(piece % m_Precision) + share) / static_cast<float>(m_Precision);
            action(Math::Lerp(dense[piece], dense[piece + 1], share), BEZIER_INCREMENT * (piece / m_Precision), ratio);
        }
        along -= length;
    }
}

BezierPath::CalculationMethod BezierPath::GetCalculationMethod() const {
    switch (m_CurveDefinition) {
    case eCurveDefinition::LEGACY:
        return &BezierPath::LegacyForPointPerSegment;
    case eCurveDefinition::SEGMENT:
        return &BezierPath::ForPointPerSegment;
    case eCurveDefinition::DISTANCE:
        return &BezierPath::ForPointPerDistance;
    }
    return nullptr;
}

void BezierPath::OnCreate() {
    CreateDefaultControlPoints();
    UpdateLength();
}

std::vector<Vector3> BezierPath::GeneratePointsForPerDistance(const std::vector<Vector3>& points) const {
    std::vector<Vector3> dense;
    for (int start = 0; start + BEZIER_INCREMENT < std::ssize(points); start += BEZIER_INCREMENT) {
        for (int i = 0; i < m_Precision; ++i) {
            dense.push_back(PointOfSegment(points, start, Share(i, m_Precision)));
        }
    }
    return dense;
}

Vector3 BezierPath::LocalPointAt(float ratio) const {
    if (ratio <= 0.0f) {
        return m_PathPoints.front();
    }
    float remaining = m_Length * ratio;
    for (size_t i = 1; ratio < 1.0f && i < m_PathPoints.size(); ++i) {
        const float length = glm::distance(m_PathPoints[i - 1], m_PathPoints[i]);
        if (length >= remaining) {
            return Math::Lerp(m_PathPoints[i - 1], m_PathPoints[i], Math::InverseLerp(0.0f, length, remaining));
        }
        remaining -= length;
    }
    return m_PathPoints.back();
}
