/*
 * Finishes a drawing by itself: it takes the size of the canvas being judged, sweeps a brush over
 * a twin canvas and, if that twin was cleared to full transparency, fades it in. Initialize has to
 * come first, because it hands the canvas properties to the twin and records the alpha that
 * decides on the fade. The zone variant replaces only the painting step and repeats the same sweep
 * for each green its evaluation has gathered. Hit tests go straight to the evaluation component.
 */
#include "steps_finishing/drawing/canvas_progression_helper.h"

#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/scene/frame.h"
#include "steps_finishing/drawing/zone_canvas.h"
#include "steps_finishing/drawing/zone_canvas_evaluation.h"

namespace OrvikStudios::Drawing {

void CanvasProgressionHelper::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_AutofillCanvas", m_AutofillCanvas);
}

void CanvasProgressionHelper::Initialize(const Color& defaultAutofillColor, float completionRatio,
                                         bool forceTestCheckpoints, bool generateCheckpoints) {
    CanvasEvaluation& evaluation = Evaluation();
    evaluation.SetCompleteRatio(completionRatio);
    evaluation.SetForceTestHits(forceTestCheckpoints);
    if (generateCheckpoints) {
        evaluation.GenerateReadableTextureCheckpoints();
    }
    // InitiateCanvasAutofill fades the twin in only when this alpha is exactly 0; a twin cleared
    // to a visible colour gets no fade.
    m_DefaultAutofillCanvasTransparency = defaultAutofillColor.a;
    if (m_AutofillCanvas && EvaluationCanvas() != nullptr) {
        m_AutofillCanvas->ApplyCanvasProperties(*EvaluationCanvas());
        // Clearing follows the copy, so that it works on the canvas as the copied properties left
        // it.
        m_AutofillCanvas->Clear(defaultAutofillColor);
    }
}

void CanvasProgressionHelper::Initialize(const Color& defaultAutofillColor, bool generateCheckpoints) {
    // Handing back the evaluation's present ratio and flag leaves both unchanged.
    Initialize(defaultAutofillColor, Evaluation().CompleteRatio(), Evaluation().ForceTestHits(), generateCheckpoints);
}

void CanvasProgressionHelper::InitiateCanvasAutofill() {
    if (!m_AutofillCanvas) {
        return;
    }
    InitializeAutofillValues();
    SimulateDrawing();
    if (m_DefaultAutofillCanvasTransparency == 0.0f) {
        StartRoutine(FadeAutofillRenderer());
    }
}

Canvas* CanvasProgressionHelper::AutofillCanvas() const {
    return m_AutofillCanvas;
}

bool CanvasProgressionHelper::TestHits(Vector2 start, Vector2 end, const Boxed& pointID) {
    return Evaluation().TestHits(start, end, pointID);
}

bool CanvasProgressionHelper::ReverseHits(Vector2 start, Vector2 end, const Boxed& pointID) {
    return Evaluation().ReverseHits(start, end, pointID);
}

void CanvasProgressionHelper::InitializeAutofillValues() {
    const Canvas* canvas = EvaluationCanvas();
    // Without a canvas or a texture the size is zero, and FillCanvas then draws nothing but its
    // first dot at the origin.
    const Vector2 size = canvas != nullptr && canvas->CanvasTexture() ? canvas->CanvasTexture()->Size() : Vector2();
    m_AutofillMaxWidth = size.x;
    m_AutofillMaxHeight = size.y;
    // A step is shorter than the stamp, so neighbouring lines overlap: a stamp 50 wide gives steps
    // of 30. The floor of 1 keeps the points advancing, which the loop in FillCanvas needs to end.
    m_AutofillIncrement = std::max(1.0f, m_AutofillCanvas->StampWidth() * AUTOFILL_INCREMENT_OVERLAP);
}

void CanvasProgressionHelper::FillCanvas() {
    struct SweepPoint {
        bool startsAlongWidth = false;
        bool hasTurned = false;
        Vector2 position;
    };
    SweepPoint moved{.startsAlongWidth = false};
    SweepPoint resting{.startsAlongWidth = true};

    m_AutofillCanvas->RenderLine({}, {});
    while (moved.position.x < m_AutofillMaxWidth || moved.position.y < m_AutofillMaxHeight) {
        // The points take turns, and the one that follows the width goes first. On a 10 by 10
        // canvas with steps of 4 the lines end at (4, 0), (0, 4), (8, 0), (0, 8), (10, 4), (4, 10)
        // and so on.
        std::swap(moved, resting);
        const bool isAlongWidth = moved.startsAlongWidth != moved.hasTurned;
        if (isAlongWidth ? IncrementAutofillWidth(moved.position) : IncrementAutofillHeight(moved.position)) {
            moved.hasTurned = true;
        }
        m_AutofillCanvas->RenderLine(resting.position, moved.position);
    }
}

bool CanvasProgressionHelper::IncrementAutofillWidth(Vector2& position) const {
    position.x += m_AutofillIncrement;
    if (position.x <= m_AutofillMaxWidth) {
        return false;
    }
    // The overshoot is dropped and a full step is taken up the next side: with width 10 and steps
    // of 4, (8, 0) becomes (10, 4).
    position = {m_AutofillMaxWidth, position.y + m_AutofillIncrement};
    return true;
}

bool CanvasProgressionHelper::IncrementAutofillHeight(Vector2& position) const {
    position.y += m_AutofillIncrement;
    if (position.y <= m_AutofillMaxHeight) {
        return false;
    }
    // A point that has already run along the width passes the maximum here, such as (10, 8) to
    // (14, 10), and that ends the sweep.
    position = {position.x + m_AutofillIncrement, m_AutofillMaxHeight};
    return true;
}

Routine CanvasProgressionHelper::FadeAutofillRenderer() {
    float elapsed = 0.0f;
    while (elapsed <= FADE_TIME) {
        SetAutofillAlpha(elapsed / FADE_TIME);
        co_await NextFrame();
        elapsed += Time::Delta();
    }
    // The last frame usually steps past FADE_TIME before alpha reaches 1, so the end value is set
    // outright.
    SetAutofillAlpha(1.0f);
}

void CanvasProgressionHelper::SetAutofillAlpha(float alpha) {
    Material& material = *m_AutofillCanvas->GetRenderer()->OwnMaterial();
    material.SetMainColor(material.MainColor().WithAlpha(alpha));
}

ZoneCanvasEvaluation* ZoneCanvasProgressionHelper::ZoneEvaluation() const {
    return dynamic_cast<ZoneCanvasEvaluation*>(&Evaluation());
}

void ZoneCanvasProgressionHelper::SimulateDrawing() {
    auto* canvas = dynamic_cast<ZoneCanvas*>(AutofillCanvas());
    const ZoneCanvasEvaluation* evaluation = ZoneEvaluation();
    // The greens are gathered while checkpoints are made, so an evaluation without any gets one
    // plain sweep.
    if (canvas == nullptr || evaluation == nullptr || evaluation->AllZoneGreenValues().empty()) {
        FillCanvas();
        return;
    }
    // Each pass is painted with the zones brush inside its own zone, so that the zones together cover the picture.
    for (const float zone : evaluation->AllZoneGreenValues()) {
        canvas->PaintInZone(zone);
        FillCanvas();
    }
}

} // namespace OrvikStudios::Drawing
