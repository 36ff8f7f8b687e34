/*
 * Moves a poured stream along a path of points, drawn either as ribbons or as blobs. Initialize
 * builds the pieces and must come before StartSlush, which lets MoveLine run on each unpaused
 * frame. The head advances until it has reached the end and STARTED is sent. StopSlush starts a
 * short timer whose end releases the tail; once the tail has arrived, STOPPED is sent and the
 * owner is destroyed. Head and tail keep separate progress and can both move in the same frame.
 */
#include "steps_finishing/slush/slush_flow_movement_controller.h"

#include "core/logging/deorvik.h"
#include "core/pause/pause_manager.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene_object.h"
#include "steps_finishing/slush/slush_flow_renderer.h"

#include <glm/geometric.hpp>

void SlushFlowMovementController::Describe(Fields& fields) {
    Subject::Describe(fields);
    fields.Add("m_PieceTemplate", m_PieceTemplate, Required);
    fields.Add("m_LineMaterial", m_LineMaterial);
    fields.Add("m_LineSpeed", m_LineSpeed);
}

// Width and time are not used here; the derived versions call this first and then apply them to
// their pieces.
void SlushFlowMovementController::Initialize(const std::vector<Vector3>& linePositions, const Color& color,
                                             float lineWidth, float lineTime) {
    m_LineColor = color;
    m_LinePoints = linePositions;
    m_FrontLineIndex = 0;
    m_BackLineIndex = 0;
}

void SlushFlowMovementController::OnUpdate() {
    if (PauseManager::IsPaused()) {
        return;
    }
    if (m_IsActive) {
        MoveLine();
    }
    if (m_MinimumTimer) {
        m_MinimumTimer->Update();
    }
}

void SlushFlowMovementController::StartSlush() {
    m_IsActive = true;
}

// The tail is let go only after 0.25 seconds, so even a short tap gives a visible stream: at the
// default speed the head gains up to 37.5 units in that time. Another call replaces the timer and
// starts the wait again.
void SlushFlowMovementController::StopSlush() {
    m_MinimumTimer = std::make_unique<Timer>(MINIMUM_LINE_LENGTH_DURATION);
    m_MinimumTimer->m_OnDone = {this, &SlushFlowMovementController::Release};
    m_MinimumTimer->Start();
}

void SlushFlowMovementController::Release() {
    m_IsReleased = true;
}

void SlushLineMovementController::Describe(Fields& fields) {
    SlushFlowMovementController::Describe(fields);
}

void SlushLineMovementController::Initialize(const std::vector<Vector3>& linePositions, const Color& color,
                                             float lineWidth, float lineTime) {
    SlushFlowMovementController::Initialize(linePositions, color, lineWidth, lineTime);
    m_LineRenderers.clear();
    // A segment of no length has no direction to run along: its ends would become NaN.
    std::vector<Vector3> points;
    for (const Vector3& point : m_LinePoints) {
        // Compares with the last point that was kept, so a run of equal points shrinks to one.
        if (!points.empty() && glm::distance(points.back(), point) <= 0.0f) {
            Deorvik::LogWarning(fmt::format("**** SlushLineMovementController::Initialize: {} has a segment of no "
                                            "length, which is skipped.",
                                            Owner().Path()));
            continue;
        }
        points.push_back(point);
    }
    m_LinePoints = std::move(points);
    float totalLength = 0.0f;
    // Piece i - 1 covers the stretch from point i - 1 to point i, so there is one piece fewer than
    // points. SetDisplacement relies on these matching indices.
    for (size_t i = 1; i < m_LinePoints.size(); ++i) {
        auto& piece = dynamic_cast<SlushLineRenderer&>(Instantiate(*m_PieceTemplate, &Owner()));
        if (m_LineMaterial) {
            piece.SetSharedMaterial(m_LineMaterial);
        }
        piece.SetWidth(lineWidth, lineWidth);
        piece.SetVertexCount(2);
        piece.SetColors(m_LineColor, m_LineColor);
        piece.SetUseWorldSpace(true);
        // Both ends start on the first point, so a piece has no length until the head gets to it.
        piece.SetPosition(0, m_LinePoints[0]);
        piece.SetPosition(1, m_LinePoints[0]);
        m_LineRenderers.emplace_back(&piece);
        totalLength += glm::distance(m_LinePoints[i - 1], m_LinePoints[i]);
    }
    // A length of 300 and a time of 2 give a speed of 150 per second. Without a positive time or
    // length, the speed from the scene data stays.
    if (lineTime > 0.0f && totalLength > 0.0f) {
        m_LineSpeed = totalLength / lineTime;
    }
}

void SlushLineMovementController::MoveLine() {
    // Each end reports on the frame after it reached the last point, so that its piece is drawn there first.
    const int pieceCount = static_cast<int>(m_LineRenderers.size());
    const int pointCount = static_cast<int>(m_LinePoints.size());
    const float step = m_LineSpeed * Time::Delta();
    if (!m_HasReached) {
        float distance = step;
        // The body has to run at least once: after the last piece the index equals pieceCount, and
        // a test made up front would skip the branch that reports the arrival. The loop repeats so
        // that one long frame can cross several segments.
        do {
            if (m_FrontLineIndex + 1 < pointCount) {
                SetDisplacement(m_FrontLineIndex, 0, distance);
            } else {
                m_HasReached = true;
                NotifyObservers(eSlushFlowMovementEvent::STARTED);
                break;
            }
        } while (m_FrontLineIndex < pieceCount && distance > 0.0f);
    }
    if (m_IsReleased) {
        float distance = step;
        do {
            if (m_BackLineIndex + 1 < pointCount) {
                SetDisplacement(m_BackLineIndex, 1, distance);
            } else {
                // Cleared before observers are told, so the arrival is reported once. The owner is
                // destroyed only after they have been notified.
                m_IsReleased = false;
                NotifyObservers(eSlushFlowMovementEvent::STOPPED);
                Destroy(&Owner());
                break;
            }
        } while (m_BackLineIndex < pieceCount && distance > 0.0f);
    }
}

// End 0 of a piece is the head and end 1 the tail. The caller must make sure that a point follows
// the index, since the segment runs from that point to the next.
void SlushLineMovementController::SetDisplacement(int& lineRendererIndex, int pointIndex, float& displacement) {
    const int index = lineRendererIndex;
    SlushLineRenderer& piece = *m_LineRenderers.at(index);
    const Vector3 from = m_LinePoints[index];
    const Vector3 to = m_LinePoints[index + 1];
    const float length = glm::distance(from, to);
    const float done = glm::distance(from, piece.GetPosition(pointIndex));
    // Share of the segment covered after this move. With length 10, 8 already done and 5 to go, t
    // is 1.3: the end snaps to the segment's last point, 3 units are left over and the index moves
    // on.
    const float t = (done > 0.0f ? done / length : 0.0f) + displacement / length;
    // At exactly 1 the end rests on the last point and the index stays. The next move then passes
    // its whole distance on to the following segment.
    if (t <= 1.0f) {
        piece.SetPosition(pointIndex, piece.GetPosition(pointIndex) + glm::normalize(to - from) * displacement);
        displacement = 0.0f;
        return;
    }
    displacement = length * (t - 1.0f);
    piece.SetPosition(pointIndex, to);
    ++lineRendererIndex;
    // Only the head prepares the next piece, by placing both ends at its start. The tail's
    // progress is measured from there later, and if the tail did the same it would pull back a
    // head that is already further on.
    if (pointIndex == 0 && lineRendererIndex < static_cast<int>(m_LineRenderers.size())) {
        SlushLineRenderer& next = *m_LineRenderers[lineRendererIndex];
        next.SetPosition(0, m_LinePoints[lineRendererIndex]);
        next.SetPosition(1, m_LinePoints[lineRendererIndex]);
    }
}

// Keeps the colour for GetColor as well as recolouring the existing pieces.
void SlushLineMovementController::ChangeColor(const Color& color) {
    m_LineColor = color;
    for (const Ref<SlushLineRenderer>& piece : m_LineRenderers) {
        if (piece) {
            piece->SetColors(color, color);
        }
    }
}

void SlushCurveMovementController::Describe(Fields& fields) {
    SlushFlowMovementController::Describe(fields);
}

void SlushCurveMovementController::Initialize(const std::vector<Vector3>& linePositions, const Color& color,
                                              float lineWidth, float lineTime) {
    SlushFlowMovementController::Initialize(linePositions, color, lineWidth, lineTime);
    m_CurveRenderers.clear();
    m_TotalDistance = 0.0f;
    // Blobs sit on the second point and onwards; the first point gets none. Equal points do no
    // harm here, because only the total length is used and no direction is needed.
    for (size_t i = 1; i < m_LinePoints.size(); ++i) {
        auto& piece = dynamic_cast<SlushCurveRenderer&>(Instantiate(*m_PieceTemplate, &Owner()));
        if (m_LineMaterial) {
            piece.SetSharedMaterial(m_LineMaterial);
        }
        piece.SetRadius(lineWidth);
        piece.SetColor(m_LineColor);
        piece.GetTransform().SetPosition(m_LinePoints[i]);
        if (MeshRenderer* renderer = piece.GetMeshRenderer()) {
            // Hidden until MoveLine finds that the head has passed it.
            renderer->SetEnabled(false);
        }
        m_CurveRenderers.emplace_back(&piece);
        m_TotalDistance += glm::distance(m_LinePoints[i - 1], m_LinePoints[i]);
    }
    if (lineTime > 0.0f) {
        m_LineSpeed = m_TotalDistance * lineTime;
    }
}

// Spreads the blobs evenly over the total length, whatever their real spacing: with 5 blobs on a
// length of 100, a displacement of 45 gives 2.25, so 2 are passed. A path of no length avoids the
// division and returns the count that MoveLine takes as arrival.
int SlushCurveMovementController::PassedPieces(float displacement) const {
    const int count = static_cast<int>(m_CurveRenderers.size());
    if (m_TotalDistance <= 0.0f) {
        return count - 1;
    }
    return std::min(static_cast<int>(std::floor(displacement / m_TotalDistance * count)), count - 1);
}

void SlushCurveMovementController::MoveLine() {
    const int count = static_cast<int>(m_CurveRenderers.size());
    // Goes through all passed blobs from the first one each time, so a long frame that passes
    // several leaves none behind.
    auto show = [this](int passed, bool isShown) {
        for (int i = 0; i < passed; ++i) {
            if (m_CurveRenderers[i] && m_CurveRenderers[i]->GetMeshRenderer()) {
                m_CurveRenderers[i]->GetMeshRenderer()->SetEnabled(isShown);
            }
        }
    };
    if (!m_HasReached) {
        m_FrontDisplacement += m_LineSpeed * Time::Delta();
        const int passed = PassedPieces(m_FrontDisplacement);
        show(passed, true);
        if (passed == count - 1) {
            m_HasReached = true;
            m_FrontDisplacement = 0.0f;
            NotifyObservers(eSlushFlowMovementEvent::STARTED);
        }
    }
    // Has to follow the head's part: until the head arrives, that part shows all the blobs it has
    // passed again, and the ones behind the tail must then be hidden once more.
    if (m_IsReleased) {
        m_BackDisplacement += m_LineSpeed * Time::Delta();
        const int passed = PassedPieces(m_BackDisplacement);
        show(passed, false);
        if (passed == count - 1) {
            m_IsReleased = false;
            m_BackDisplacement = 0.0f;
            NotifyObservers(eSlushFlowMovementEvent::STOPPED);
            Destroy(&Owner());
        }
    }
}
