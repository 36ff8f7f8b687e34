#pragma once

#include "engine/scene/component.h"

class LineRenderer;

/// A curve through four points of the scene, sampled once into a polyline on which every query runs: its length,
/// the point at a fraction of that length, and the nearest sample or point.
class CubicBezierCurve : public Component {
public:
    static constexpr int DEFAULT_SEGMENTS_COUNT = 100;

    void Describe(Fields& fields) override;

    /// Adds the offset to the samples, which the rebuild then replaces from the four points.
    virtual void SetPosition(Vector3 offset);
    /// By arc length; the origin past the end.
    [[nodiscard]] virtual Vector3 PositionOnBezier(float ratio) const;
    /// Counts samples, not length, and so never reaches 1.
    [[nodiscard]] virtual float ClosestRatioOnBezier(Vector2 point) const;
    /// On the segment between the two nearest samples.
    [[nodiscard]] virtual Vector2 ClosestPointOnBezier(Vector2 point) const;
    virtual void BuildBezier();

    void DrawBezier();
    [[nodiscard]] float BezierLength() const;
    static void SetLineRendererPositionCount(LineRenderer& line, int count);

    [[nodiscard]] float Length() const { return m_BezierLength; }
    [[nodiscard]] bool ShowPreview() const { return m_ShowPreview; }
    [[nodiscard]] const std::vector<Vector2>& Points() const { return m_Points; }
    [[nodiscard]] int SegmentsCount() const { return m_SegmentsCount; }
    void SetSegmentsCount(int count) { m_SegmentsCount = count; }

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    [[nodiscard]] int NearestSample(Vector2 point, const Vector2* unlike) const;

    Ref<Transform> m_StartPoint;
    Ref<Transform> m_EndPoint;
    Ref<Transform> m_StartControlPoint;
    Ref<Transform> m_EndControlPoint;
    bool m_ShowPreview = true;
    int m_SegmentsCount = DEFAULT_SEGMENTS_COUNT;
    Ref<LineRenderer> m_Line;
    std::vector<Vector2> m_Points;
    int m_LastSegmentsCount = -1;
    float m_BezierLength = 0.0f;
};
