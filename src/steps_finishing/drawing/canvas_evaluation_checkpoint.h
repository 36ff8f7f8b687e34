#pragma once

#include "core/values/boxed.h"
#include "engine/math/vectors.h"

namespace OrvikStudios::Drawing {

/// A world position that remembers whether paint has reached it, and which paint did last.
class CanvasEvaluationCheckpoint {
public:
    static constexpr float GIZMO_CHECKPOINT_SIZE = 2.0f;

    explicit CanvasEvaluationCheckpoint(Vector2 position) : m_Position(position) {}
    virtual ~CanvasEvaluationCheckpoint() = default;

    [[nodiscard]] Vector2 Position() const { return m_Position; }
    void SetPosition(Vector2 position) { m_Position = position; }
    [[nodiscard]] bool IsHit() const { return m_IsHit; }
    [[nodiscard]] const Boxed& PointID() const { return m_PointID; }
    [[nodiscard]] bool IsWithin(Vector2 center, float squareMagnitudeRadius) const;

    virtual void SetHit(const Boxed& pointID) { SetHit(true, pointID); }
    virtual void SetHit(bool isHit, const Boxed& pointID);
    /// Whether it is hit, by this brush or an earlier one.
    virtual bool TestHit(Vector2 hitPosition, float squareMagnitudeRadius, const Boxed& pointID);
    /// The id stays.
    virtual void Reset() { m_IsHit = false; }
    virtual void DrawGizmos() const;

private:
    Vector2 m_Position;
    bool m_IsHit = false;
    Boxed m_PointID;
};

class ZoneCanvasEvaluationCheckpoint : public CanvasEvaluationCheckpoint {
public:
    ZoneCanvasEvaluationCheckpoint(Vector2 position, float zoneGreenValue)
        : CanvasEvaluationCheckpoint(position), m_ZoneGreenValue(zoneGreenValue) {}

    [[nodiscard]] float ZoneGreenValue() const { return m_ZoneGreenValue; }

private:
    float m_ZoneGreenValue;
};

} // namespace OrvikStudios::Drawing
