#pragma once

#include "steps_finishing/drawing/touchable_canvas.h"

class RevealCanvasHint;

namespace OrvikStudios::Drawing {
class CanvasEvaluation;
}

/// A surface of a dessert or a pan that a tool paints: each stroke is stamped as a wide outline and a narrower inline
/// on top, and measured by its evaluation. Observers also receive the evaluation whenever it changes.
class RevealingCanvas : public OrvikStudios::Drawing::TouchableCanvas {
public:
    static constexpr float BRUSH_DEFAULT_SCALE = 0.5f;

    void Describe(Fields& fields) override;
    void OnNotify(ISubject& sender, const Boxed& args) override;

    bool OnTouchBegan(const TouchEvent& evt) override;
    void OnTouchMoved(const TouchEvent& evt) override;
    void OnTouchEnded(const TouchEvent& evt) override;
    void RenderLine(Vector2 start, Vector2 end) override;

    virtual void StartHint();
    virtual void StopHint();
    virtual void SetColors(const Color& inlineBrushColor, const Color& outlineColor);
    /// Shows the surface as wholly covered.
    virtual void Fill();
    /// A scale relative to the surface's size, as a stamp scale in texture pixels.
    [[nodiscard]] virtual float ResizeBrushScale(float initialBrushScale) const;
    void GenerateCheckpoints();
    void SetBrushScale(float inlineScale, float outlineBrushScale);

    [[nodiscard]] OrvikStudios::Drawing::CanvasEvaluation* Evaluation() const { return m_Evaluation; }
    [[nodiscard]] RevealCanvasHint* Hint() const { return m_Hint; }
    [[nodiscard]] const Boxed& CurrentEvaluationCheckpointID() const { return m_CurrentEvaluationCheckpointID; }
    void SetCurrentEvaluationCheckpointID(Boxed pointID) { m_CurrentEvaluationCheckpointID = std::move(pointID); }
    [[nodiscard]] const TouchEvent& SuccessfulTouchEvent() const { return m_SuccessfulTouchEvent; }
    [[nodiscard]] Color InlineColor() const { return m_InlineColor; }
    [[nodiscard]] Color OutlineColor() const { return m_OutlineColor; }
    [[nodiscard]] float InlineBrushScale() const { return m_InlineBrushScale; }
    [[nodiscard]] float OutlineBrushScale() const { return m_OutlineBrushScale; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void UpdateCanvasEvaluation(Vector2 touchPosition);

private:
    [[nodiscard]] Vector3 MainCameraWorld(Vector2 screenPosition) const;

    bool m_RenderOutline = true;
    Ref<OrvikStudios::Drawing::CanvasEvaluation> m_Evaluation;
    Ref<RevealCanvasHint> m_Hint;
    std::string m_Key;
    Color m_InlineColor = Color::WHITE;
    Color m_OutlineColor = Color::WHITE;
    float m_InlineBrushScale = BRUSH_DEFAULT_SCALE;
    float m_OutlineBrushScale = 1.0f;
    std::optional<Vector2> m_LastPosition;
    Vector3 m_LastTouchPosition{0.0f};
    float m_GameplayScale = 1.0f;
    Boxed m_CurrentEvaluationCheckpointID;
    TouchEvent m_SuccessfulTouchEvent;
};

/// The pan's canvases, which the butter greases.
class GreaseCanvas : public RevealingCanvas {};
