#pragma once

#include "engine/scene/component.h"

#include <array>
#include <functional>
#include <span>

enum class Space { WORLD, SELF };

/// A path of cubic segments that share their ends: 3k + 1 control points for k segments, in local space. The queries
/// work on the path points, so call `PreCalculatePoints` first, and again after any edit.
class BezierPath : public Component {
public:
    enum class eCurveType { SMOOTH, BROKEN };

    /// How the path points are spaced.
    enum class eCurveDefinition {
        LEGACY,   ///< `m_SegmentCount` equal steps of each segment's ratio
        SEGMENT,  ///< `m_SegmentCount` equal lengths of the whole path
        DISTANCE, ///< every `m_PointDistance` units
    };

    using Segment = std::array<Vector3, 4>;
    /// Receives a point, the index of its segment's first control point, and its ratio within that segment.
    using PointAction = std::function<void(Vector3 point, int segmentIndex, float ratio)>;
    using CalculationMethod = void (BezierPath::*)(const PointAction&);

    static constexpr float RATIO_INCREMENT = 0.01f;
    static constexpr int SEGMENT_COUNT = 50;
    static constexpr int LENGTH_CALCULATION_SEGMENTS = 100;
    static constexpr float DEFAULT_DISTANCE = 1.0f;
    static constexpr float EXTEND_OFFSET = 1.0f;

    /// The two segments that together follow the given one, meeting at ratio `t`.
    static std::pair<Segment, Segment> SplitBezier(const Segment& segment, float t);

    void Describe(Fields& fields) override;

    std::vector<Vector3>& Points() { return m_Points; }
    void SetPoints(std::vector<Vector3> points) { m_Points = std::move(points); }
    const std::vector<Vector3>& PathPoints() const { return m_PathPoints; }
    std::vector<Vector3> PathWorldPoints() const;
    float Length() const { return m_Length; }
    bool IsPreCalculated() const { return !m_PathPoints.empty(); }
    bool IsSegmentBased() const { return m_CurveDefinition != eCurveDefinition::DISTANCE; }

    virtual void PreCalculatePoints();
    /// The point at that share of the length. Throws when there are no path points.
    virtual Vector3 GetPointOnPath(float ratio, Space space = Space::WORLD) const;
    /// The ratio of the nearest of the samples taken every `ratioIncrement`.
    virtual float GetNearestPoint(Vector3 point, float ratioIncrement = RATIO_INCREMENT,
                                  Space space = Space::WORLD) const;
    /// The length in world space up to `ratio`, given the default increment.
    virtual float GetPointDistance(float ratio, float ratioIncrement = RATIO_INCREMENT) const;
    /// Between two control points. It leaves out each segment's last sample, so it falls a little short.
    float GetSegmentLength(int startIndex, int endIndex) const;
    /// The segment index of the path point nearest `point`, or -1 when there is none between the ends.
    int GetIndexBeforePoint(Vector3 point, float& pointQuadRatio);

    virtual void UpdateLength();
    virtual void OnPathUpdated();
    virtual void CreateDefaultControlPoints();

    /// Appends a segment.
    void Extend();
    /// Inserts an anchor at that share of the length.
    void Extend(float distance);
    /// Splits a segment at the path point nearest `point`.
    void Add(Vector3 point);
    /// Removes the last segment, unless it is the only one.
    void Reduce();
    /// Makes the path one arch: from two nodes with the apex that high above the first, or through three.
    void GenerateFourPointBezier(std::span<const Vector3> nodes, float apexHeight, Space space = Space::WORLD);
    void OnBezierFinishedUpdatedInEditor() { m_OnBezierUpdated(); }

    // The three spacing rules. None produces the path's two ends.
    void LegacyForPointPerSegment(const PointAction& action);
    void ForPointPerSegment(const PointAction& action);
    void ForPointPerDistance(const PointAction& action);
    CalculationMethod GetCalculationMethod() const;

    Callback<> m_OnBezierUpdated;
    eCurveType m_CurveType = eCurveType::SMOOTH;
    eCurveDefinition m_CurveDefinition = eCurveDefinition::LEGACY;
    int m_SegmentCount = SEGMENT_COUNT;
    float m_PointDistance = DEFAULT_DISTANCE;
    float m_ExtendOffset = EXTEND_OFFSET;
    /// Samples for each segment when measuring.
    int m_Precision = LENGTH_CALCULATION_SEGMENTS;

protected:
    void OnCreate() override;
    virtual std::vector<Vector3> GeneratePointsForPerDistance(const std::vector<Vector3>& points) const;

private:
    int LastIndex() const { return static_cast<int>(m_Points.size()) - 1; }
    Vector3 LocalPointAt(float ratio) const;

    std::vector<Vector3> m_Points;
    std::vector<Vector3> m_PathPoints;
    float m_Length = 0.0f;
};
