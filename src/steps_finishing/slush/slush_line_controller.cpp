/*
 * Turns a configured path into world positions and runs a moving stream along them. StartLine
 * spawns the stream from a template and listens to it, StopLine tells it to stop and lets go of
 * it, and OnNotify translates the stream's events into this controller's own. At most one stream
 * is held as active, though earlier ones may still be running out.
 */
#include "steps_finishing/slush/slush_line_controller.h"

#include "core/geometry/bezier_path.h"
#include "core/logging/deorvik.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "steps_finishing/slush/slush_flow_movement_controller.h"

void SlushLineController::Describe(Fields& fields) {
    SubjectObserver::Describe(fields);
    fields.Add("UseBezierPath", UseBezierPath);
    fields.Add("m_BezierPath", m_BezierPath);
    fields.Add("m_BezierRatio", m_BezierRatio);
    fields.Add("m_MovingLineTemplate", m_MovingLineTemplate, Required);
    fields.Add("m_LinePoints", m_LinePoints);
    fields.Add("m_MovingLineParent", m_MovingLineParent);
    fields.Add("m_SlushColor", m_SlushColor);
    fields.Add("m_LineWidth", m_LineWidth);
    fields.Add("m_LineTime", m_LineTime);
}

std::vector<Vector3> SlushLineController::GetLinePositions() const {
    std::vector<Vector3> positions;
    if (UseBezierPath) {
        if (!m_BezierPath) {
            Deorvik::LogError(
                fmt::format("**** SlushLineController::GetLinePositions: {} has no Bezier path.", Owner().Path()));
            return positions;
        }
        // A step of nothing would never get to the end of the path.
        if (!(m_BezierRatio > 0.0f)) {
            Deorvik::LogError(fmt::format("**** SlushLineController::GetLinePositions: {} samples its path with a "
                                          "step of {}, which must be above 0.",
                                          Owner().Path(), m_BezierRatio));
            return positions;
        }
        m_BezierPath->PreCalculatePoints();
        // Each ratio is computed from the index, so rounding errors do not add up. A step of 0.25
        // samples 0, 0.25, 0.5 and 0.75; a step of 1 or more yields a single point, which
        // StartLine rejects.
        for (int i = 0;; ++i) {
            const float ratio = static_cast<float>(i) * m_BezierRatio;
            if (ratio >= 1.0f) {
                break;
            }
            positions.push_back(m_BezierPath->GetPointOnPath(ratio, Space::WORLD));
        }
        return positions;
    }
    for (const Ref<Transform>& point : m_LinePoints) {
        // Empty references are skipped, so three points with one unset still give a usable path of
        // two.
        if (point) {
            positions.push_back(point->Position());
        }
    }
    return positions;
}

void SlushLineController::StartLine() {
    if (m_ActiveLine) {
        return;
    }
    std::vector<Vector3> positions = GetLinePositions();
    if (positions.size() < 2) {
        Deorvik::LogError(
            fmt::format("**** SlushLineController::StartLine: {} has no path to run a stream along.", Owner().Path()));
        return;
    }
    SceneObject* parent = m_MovingLineParent ? &m_MovingLineParent->Owner() : &Owner();
    SlushFlowMovementController& line = Instantiate(*m_MovingLineTemplate, parent);
    line.GetTransform().SetLocalPosition(Vector3{0.0f});
    // Registering and storing the stream come before Initialize and activation, so an event sent
    // during either already finds its listener.
    line.RegisterObserver(Ref<IObserver>(static_cast<IObserver*>(this)));
    m_ActiveLine = &line;
    line.Initialize(positions, m_SlushColor, m_LineWidth, m_LineTime);
    line.SetIsActive(true);
}

void SlushLineController::StopLine(bool restart) {
    if (!m_ActiveLine) {
        return;
    }
    m_ActiveLine->StopSlush();
    // Clearing the reference lets StartLine past its guard, so a restart can spawn a new stream at
    // once. The observer registration stays, and the old stream's later events still arrive.
    m_ActiveLine = nullptr;
    if (restart) {
        StartLine();
    }
}

void SlushLineController::OnNotify(ISubject& sender, const Boxed& args) {
    SubjectObserver::OnNotify(sender, args);
    if (dynamic_cast<SlushFlowMovementController*>(&sender) == nullptr) {
        return;
    }
    if (const auto* event = args.TryAs<SlushFlowMovementController::eSlushFlowMovementEvent>()) {
        // Whatever is not STARTED goes out as STOPPED.
        NotifyObservers(*event == SlushFlowMovementController::eSlushFlowMovementEvent::STARTED ? eLineEvent::STARTED
                                                                                                : eLineEvent::STOPPED);
    }
}
