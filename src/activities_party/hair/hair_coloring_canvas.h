#pragma once

#include "activities_creative/coloring/coloring_canvas.h"

namespace OrvikStudios::Drawing {
class CanvasEvaluation;
}

/// One streak of the new hairstyle, painted with the streak brush. It measures how much of it is covered along each
/// stroke.
class HairColoringCanvas : public ColoringCanvas {
public:
    // The paint lands under the finger: a young child paints by touching the hair itself, and the brush's tip is
    // drawn there too.
    static constexpr Vector2 TOUCH_OFFSET{0.0f, 0.0f};

    [[nodiscard]] OrvikStudios::Drawing::CanvasEvaluation* Evaluation() const { return m_Evaluation; }
    [[nodiscard]] const Boxed& CurrentEvaluationCheckpointID() const { return m_CurrentEvaluationCheckpointID; }
    void SetCurrentEvaluationCheckpointID(Boxed id) { m_CurrentEvaluationCheckpointID = std::move(id); }
    /// From 0 to 1; 0 without an evaluation.
    [[nodiscard]] float Percentage() const;
    void GenerateCheckpoints();

    /// Also starts the coverage again.
    void Clear(const Color& color) override;
    using ColoringCanvas::Clear;
    virtual void AutoFillWithBrushColor();
    virtual void UpdateCanvasEvaluation(Vector2 touchPosition);

    bool OnTouchBegan(const TouchEvent& evt) override;
    void OnTouchMoved(const TouchEvent& evt) override;

    void Describe(Fields& fields) override;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    [[nodiscard]] Vector3 EvaluationPoint(Vector2 touchPosition) const;

    Ref<OrvikStudios::Drawing::CanvasEvaluation> m_Evaluation;
    Boxed m_CurrentEvaluationCheckpointID;
    Vector3 m_LastEvaluationPoint;
};
