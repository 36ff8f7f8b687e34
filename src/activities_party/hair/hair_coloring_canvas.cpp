/*
 * Couples a paintable canvas with an optional evaluation that measures how much of it a stroke has
 * covered. Touches pass through the base canvas for painting and through UpdateCanvasEvaluation
 * for measuring, which tests the stretch between the previous point and the new one. Without an
 * evaluation the canvas still paints and reports zero coverage.
 */
#include "activities_party/hair/hair_coloring_canvas.h"

#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/scene/fields.h"
#include "flow/presentation/cameras/camera_manager.h"
#include "steps_finishing/drawing/canvas_evaluation.h"

void HairColoringCanvas::Describe(Fields& fields) {
    ColoringCanvas::Describe(fields);
    fields.Add("m_Evaluation", m_Evaluation);
}

void HairColoringCanvas::OnStart() {
    ColoringCanvas::OnStart();
    if (m_Evaluation) {
        m_Evaluation->RegisterObserver(*this);
    }
    if (m_CreateCanvasTexture) {
        SetCanvasTexture(CreateCanvasTexture(m_CanvasSize, m_CanvasSize));
    }
    m_TouchOffset = TOUCH_OFFSET;
}

void HairColoringCanvas::OnDestroy() {
    ColoringCanvas::OnDestroy();
    if (m_Evaluation) {
        m_Evaluation->UnregisterObserver(*this);
    }
    m_Evaluation = nullptr;
}

void HairColoringCanvas::GenerateCheckpoints() {
    if (m_Evaluation) {
        m_Evaluation->GenerateReadableTextureCheckpoints();
    }
}

float HairColoringCanvas::Percentage() const {
    return m_Evaluation ? m_Evaluation->Percentage() : 0.0f;
}

bool HairColoringCanvas::OnTouchBegan(const TouchEvent& evt) {
    // A disabled canvas notes the position but refuses the touch, and no coverage is tested.
    if (!IsEnabled()) {
        RecordTouchPosition(evt);
        return false;
    }
    // The first test of a stroke covers only its first point.
    m_LastEvaluationPoint = EvaluationPoint(evt.position);
    UpdateCanvasEvaluation(evt.position);
    return ColoringCanvas::OnTouchBegan(evt);
}

void HairColoringCanvas::OnTouchMoved(const TouchEvent& evt) {
    ColoringCanvas::OnTouchMoved(evt);
    UpdateCanvasEvaluation(evt.position);
}

Vector3 HairColoringCanvas::EvaluationPoint(Vector2 touchPosition) const {
    const Camera* camera = CameraManager::Instance().MainCamera();
    // With no main camera the point falls back to the world origin plus the offset.
    const Vector3 world = camera != nullptr ? camera->ScreenToWorld(Vector3(touchPosition, 0.0f)) : Vector3();
    return world + Vector3(m_TouchOffset, 0.0f);
}

void HairColoringCanvas::UpdateCanvasEvaluation(Vector2 touchPosition) {
    if (!m_Evaluation) {
        return;
    }
    const Vector3 point = EvaluationPoint(touchPosition);
    // Testing a segment keeps a fast finger from skipping checkpoints between two events. A stroke
    // through A, B and C tests A to A, A to B, then B to C, which is why the last point is updated
    // only after the test.
    m_Evaluation->TestHits(Vector2(point), Vector2(m_LastEvaluationPoint), m_CurrentEvaluationCheckpointID);
    m_LastEvaluationPoint = point;
}

void HairColoringCanvas::Clear(const Color& color) {
    ColoringCanvas::Clear(color);
    if (m_Evaluation) {
        m_Evaluation->Reset();
    }
}

void HairColoringCanvas::AutoFillWithBrushColor() {
    // Clearing to the brush colour paints the whole canvas at once, and it also resets the
    // evaluation through the override above.
    Clear(BrushColor());
}
