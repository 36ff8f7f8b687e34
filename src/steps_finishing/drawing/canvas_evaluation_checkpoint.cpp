/*
 * Tests stroke samples against one checkpoint, records the paint that reached it and draws it as a
 * green or red debug circle.
 */
#include "steps_finishing/drawing/canvas_evaluation_checkpoint.h"

#include "engine/render/debug/debug_lines.h"

namespace OrvikStudios::Drawing {

bool CanvasEvaluationCheckpoint::IsWithin(Vector2 center, float squareMagnitudeRadius) const {
    const Vector2 offset = m_Position - center;
    // The edge counts: an offset of (3, 4) is within a squared radius of 25.
    return glm::dot(offset, offset) <= squareMagnitudeRadius;
}

void CanvasEvaluationCheckpoint::SetHit(bool isHit, const Boxed& pointID) {
    m_IsHit = isHit;
    m_PointID = pointID;
}

bool CanvasEvaluationCheckpoint::TestHit(Vector2 hitPosition, float squareMagnitudeRadius, const Boxed& pointID) {
    if (IsWithin(hitPosition, squareMagnitudeRadius)) {
        SetHit(pointID);
    }
    // A checkpoint hit earlier gives true even when this sample misses it.
    return m_IsHit;
}

void CanvasEvaluationCheckpoint::DrawGizmos() const {
    DebugLines::AddCircle(m_Position, GIZMO_CHECKPOINT_SIZE * 0.5f, m_IsHit ? Color{0, 1, 0, 1} : Color{1, 0, 0, 1});
}

} // namespace OrvikStudios::Drawing
