/*
 * Turns touches on a paintable surface into two-layer brush strokes and into hit tests against the
 * canvas's evaluation. Each touch is handled twice: the base class handles the stroke, while the
 * touch point in world space is passed to the evaluation as a segment from the previous touch.
 * When the evaluation notifies the canvas, the canvas notifies its own observers in turn, so they
 * need to watch only the canvas. Brush scales are given relative to the surface and converted
 * before they are stored.
 */
#include "steps_finishing/revealing/revealing_canvas.h"

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"
#include "flow/presentation/cameras/camera_manager.h"
#include "steps_finishing/drawing/canvas_evaluation.h"
#include "steps_finishing/revealing/reveal_canvas_hint.h"

#include <algorithm>

void RevealingCanvas::Describe(Fields& fields) {
    TouchableCanvas::Describe(fields);
    fields.Add("m_RenderOutline", m_RenderOutline);
    fields.Add("m_Evaluation", m_Evaluation, Required);
    fields.Add("m_Hint", m_Hint);
    fields.Add("m_Key", m_Key);
    fields.Add("m_InlineBrushScale", m_InlineBrushScale);
    fields.Add("m_OutlineBrushScale", m_OutlineBrushScale);
    fields.Add("m_GameplayScale", m_GameplayScale);
}

void RevealingCanvas::OnCreate() {
    TouchableCanvas::OnCreate();
    if (m_CreateCanvasTexture) {
        SetCanvasTexture(CreateCanvasTexture(m_CanvasSize, m_CanvasSize));
        Clear();
    }
    // The brush's own colour replaces the white defaults, so SetColors has an effect only when
    // called after creation.
    m_InlineColor = BrushColor();
    m_OutlineColor = BrushColor();
}

void RevealingCanvas::OnStart() {
    TouchableCanvas::OnStart();
    if (m_Evaluation) {
        m_Evaluation->RegisterObserver(this);
    }
}

void RevealingCanvas::OnDestroy() {
    TouchableCanvas::OnDestroy();
    if (m_Evaluation) {
        m_Evaluation->UnregisterObserver(this);
    }
    m_Evaluation = nullptr;
    m_Hint = nullptr;
}

// The evaluation is boxed as the payload and the canvas becomes the sender, which lets an observer
// tell which canvas changed and tell this from a touch notification.
void RevealingCanvas::OnNotify(ISubject& sender, const Boxed& args) {
    TouchableCanvas::OnNotify(sender, args);
    if (m_Evaluation && &sender == static_cast<ISubject*>(m_Evaluation.Get())) {
        NotifyObservers(Boxed(m_Evaluation));
    }
}

void RevealingCanvas::RenderLine(Vector2 start, Vector2 end) {
    if (!m_RenderOutline) {
        SetBrushColor(m_InlineColor);
        // The call is qualified because the two-argument SetBrushScale of this class hides the
        // base one, and the stored scale is already converted.
        Canvas::SetBrushScale(m_InlineBrushScale);
        TouchableCanvas::RenderLine(start, end);
        return;
    }
    SetBrushColor(m_OutlineColor);
    Canvas::SetBrushScale(m_OutlineBrushScale);
    TouchableCanvas::RenderLine(start, end);
    SetBrushColor(m_InlineColor);
    // With an outline, the inline scale is a fraction of the outline's: an outline of 1.0 and an
    // inline of 0.5 stamp the inline at 0.5.
    Canvas::SetBrushScale(m_OutlineBrushScale * m_InlineBrushScale);
    TouchableCanvas::RenderLine(start, end);
    // The new segment's outline covered the end of the previous one's inline.
    if (m_LastPosition) {
        TouchableCanvas::RenderLine(start, *m_LastPosition);
    }
    m_LastPosition = start;
}

// Converts a surface-relative scale by the canvas resolution and the larger side of the renderer.
// With a gameplay scale of 1, a canvas of 512, a renderer scaled to 256 and an input of 0.5, the
// result is 512 * 0.5 / 256 = 1.0. A missing renderer counts as scale 1, and a non-positive size
// returns the input unchanged to avoid the division.
float RevealingCanvas::ResizeBrushScale(float initialBrushScale) const {
    const Renderer* renderer = GetRenderer();
    const Vector3 scale = renderer != nullptr ? renderer->GetTransform().LocalScale() : Vector3(1.0f);
    const float largest = std::max(scale.x, scale.y);
    if (largest <= 0.0f) {
        return initialBrushScale;
    }
    return m_GameplayScale * static_cast<float>(m_CanvasSize) * initialBrushScale / largest;
}

void RevealingCanvas::SetBrushScale(float inlineScale, float outlineBrushScale) {
    m_InlineBrushScale = ResizeBrushScale(inlineScale);
    m_OutlineBrushScale = ResizeBrushScale(outlineBrushScale);
}

void RevealingCanvas::SetColors(const Color& inlineBrushColor, const Color& outlineColor) {
    m_InlineColor = inlineBrushColor;
    m_OutlineColor = outlineColor;
}

Vector3 RevealingCanvas::MainCameraWorld(Vector2 screenPosition) const {
    const Camera* camera = CameraManager::IsInstanceNull() ? nullptr : CameraManager::Instance().MainCamera();
    return camera != nullptr ? camera->ScreenToWorld(screenPosition) : Vector3(screenPosition, 0.0f);
}

void RevealingCanvas::UpdateCanvasEvaluation(Vector2 touchPosition) {
    const Vector3 world = MainCameraWorld(touchPosition);
    m_Evaluation->TestHits({world.x, world.y}, {m_LastTouchPosition.x, m_LastTouchPosition.y},
                           m_CurrentEvaluationCheckpointID);
    m_LastTouchPosition = world;
}

bool RevealingCanvas::OnTouchBegan(const TouchEvent& evt) {
    m_SuccessfulTouchEvent = evt;
    if (!IsEnabled()) {
        return false;
    }
    // Forgetting the previous segment keeps the first inline of this stroke from being joined to
    // the last stroke.
    m_LastPosition.reset();
    TouchableCanvas::OnTouchBegan(evt);
    // Setting the last position to the touch itself makes the first hit test a single point.
    // Otherwise it would sweep from where the previous stroke ended and count checkpoints the
    // finger never crossed.
    m_LastTouchPosition = MainCameraWorld(evt.position);
    UpdateCanvasEvaluation(evt.position);
    return true;
}

void RevealingCanvas::OnTouchMoved(const TouchEvent& evt) {
    m_SuccessfulTouchEvent = evt;
    TouchableCanvas::OnTouchMoved(evt);
    UpdateCanvasEvaluation(evt.position);
}

void RevealingCanvas::OnTouchEnded(const TouchEvent& evt) {
    m_SuccessfulTouchEvent = evt;
    TouchableCanvas::OnTouchEnded(evt);
}

// Swaps the material's main texture instead of painting. The shared pointer has an empty owner, so
// it never deletes the engine's texture.
void RevealingCanvas::Fill() {
    Renderer* renderer = GetRenderer();
    Material* material = renderer != nullptr ? renderer->OwnMaterial() : nullptr;
    if (material != nullptr) {
        // The blank textures live as long as the engine.
        material->SetMainTexture(
            std::shared_ptr<Texture>(std::shared_ptr<Texture>(), &Texture::Blank(eBlankTexture::White)));
    }
}

void RevealingCanvas::StartHint() {
    if (m_Hint) {
        m_Hint->SetIsActive(true);
    }
}

void RevealingCanvas::StopHint() {
    if (m_Hint) {
        m_Hint->StopHint();
    }
}

void RevealingCanvas::GenerateCheckpoints() {
    if (m_Evaluation) {
        m_Evaluation->GenerateCheckpoints();
    }
}
