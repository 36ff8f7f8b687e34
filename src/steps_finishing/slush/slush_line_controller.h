#pragma once

#include "core/observer/subject_observer.h"
#include "engine/math/color.h"

class BezierPath;
class SlushFlowMovementController;

/// One stream path of the slush machine. It spawns a moving stream on a start, lets it run out on a stop, and passes
/// on what each of its streams reports, stopped ones included.
class SlushLineController : public SubjectObserver {
public:
    enum class eLineEvent { STARTED = 0, STOPPED = 1 };

    static constexpr float SLUSH_LINE_WIDTH = 30.0f;

    void Describe(Fields& fields) override;
    void OnNotify(ISubject& sender, const Boxed& args) override;

    virtual void StartLine();
    virtual void StopLine(bool restart);
    [[nodiscard]] std::vector<Vector3> GetLinePositions() const;

    [[nodiscard]] Color SlushColor() const { return m_SlushColor; }
    void SetSlushColor(const Color& color) { m_SlushColor = color; }
    [[nodiscard]] SlushFlowMovementController* ActiveLine() const { return m_ActiveLine.Get(); }

    bool UseBezierPath = false;

protected:
    Ref<BezierPath> m_BezierPath;
    float m_BezierRatio = 0.1f;
    Ref<SlushFlowMovementController> m_MovingLineTemplate;
    std::vector<Ref<Transform>> m_LinePoints;
    Ref<Transform> m_MovingLineParent;
    Ref<SlushFlowMovementController> m_ActiveLine;
    Color m_SlushColor = Color::WHITE;
    float m_LineWidth = SLUSH_LINE_WIDTH;
    float m_LineTime = 0.0f;
};
