#pragma once

#include "steps_finishing/drawing/canvas_evaluation.h"

namespace OrvikStudios::Drawing {

class ZoneCanvasEvaluation;

/// Sets up the evaluation beside it, and can finish the picture: it sweeps a brush over a twin canvas and fades that
/// in.
class CanvasProgressionHelper : public Component {
public:
    static constexpr float AUTOFILL_INCREMENT_OVERLAP = 0.6f;
    static constexpr float FADE_TIME = 0.12f;

    void Describe(Fields& fields) override;

    virtual void Initialize(const Color& defaultAutofillColor, float completionRatio, bool forceTestCheckpoints,
                            bool generateCheckpoints);
    virtual void Initialize(const Color& defaultAutofillColor, bool generateCheckpoints);
    /// After Initialize, which gives the autofill canvas its size.
    void InitiateCanvasAutofill();

    /// Throws when the object has none.
    [[nodiscard]] CanvasEvaluation& Evaluation() const { return *Ref(GetComponent<CanvasEvaluation>()); }
    [[nodiscard]] Canvas* EvaluationCanvas() const { return Evaluation().GetCanvas(); }
    [[nodiscard]] Canvas* AutofillCanvas() const;
    [[nodiscard]] float Percentage() const { return Evaluation().Percentage(); }
    [[nodiscard]] int CheckpointHitCount() const { return Evaluation().HitCount(); }
    [[nodiscard]] virtual CanvasEvaluation::PointValues GetPointValues() const { return Evaluation().GetPointValues(); }
    virtual bool TestHits(Vector2 start, Vector2 end, const Boxed& pointID = {});
    virtual bool ReverseHits(Vector2 start, Vector2 end, const Boxed& pointID = {});
    virtual void SetHits(const Boxed& pointID = {}) { Evaluation().SetHits(pointID); }

protected:
    virtual void InitializeAutofillValues();
    virtual void SimulateDrawing() { FillCanvas(); }
    /// Zigzags between two points that run round opposite sides, from the bottom left corner to the top right.
    void FillCanvas();

private:
    // Both tell whether the point turned a corner.
    bool IncrementAutofillWidth(Vector2& position) const;
    bool IncrementAutofillHeight(Vector2& position) const;
    Routine FadeAutofillRenderer();
    void SetAutofillAlpha(float alpha);

    Ref<Canvas> m_AutofillCanvas;
    float m_DefaultAutofillCanvasTransparency = 0.0f;
    float m_AutofillIncrement = 1.0f;
    float m_AutofillMaxWidth = 0.0f;
    float m_AutofillMaxHeight = 0.0f;
};

/// Sweeps once for each zone.
class ZoneCanvasProgressionHelper : public CanvasProgressionHelper {
public:
    /// Null when the evaluation is of another kind.
    [[nodiscard]] ZoneCanvasEvaluation* ZoneEvaluation() const;

protected:
    void SimulateDrawing() override;
};

} // namespace OrvikStudios::Drawing
