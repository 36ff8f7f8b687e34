/*
 * Paints strokes into a texture shown by a renderer, leaving the drawing itself to a CanvasCamera
 * made in OnCreate. RenderSmoothLine sends a segment either to RenderCurve, which cuts a bend into
 * short straight pieces, or directly to RenderLine, which hands the camera points along the
 * segment. Two remembered directions link one call to the next, so ResetRenderSmoothLine has to be
 * called between strokes. Clearing and painting also keep m_IsBlank up to date, which decides
 * whether a canvas with m_HiddenWhileBlank is visible.
 */
#include "steps_finishing/drawing/canvas.h"

#include "core/geometry/bezier.h"
#include "engine/math/math.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"
#include "steps_finishing/drawing/canvas_camera.h"
#include "steps_finishing/drawing/drawing_helper.h"

namespace OrvikStudios::Drawing {

namespace {

// Cosines. A gentler turn needs no curve, and a sharper one is meant as a corner.
constexpr float GENTLEST_CURVED_TURN = 0.985f;
// As angles, 0.985 is about 10 degrees and -0.3 about 107. A turn of 45 degrees (0.707) is
// therefore curved, while a full reversal (-1) stays a corner.
constexpr float SHARPEST_CURVED_TURN = -0.3f;

float DegreesOf(Vector2 direction) {
    // The two-argument arctangent keeps the quadrant: (0, 1) gives 90 and (-1, 0) gives 180.
    return glm::degrees(std::atan2(direction.y, direction.x));
}

} // namespace

std::shared_ptr<RenderTexture> Canvas::CreateCanvasTexture(int width, int height) {
    return std::make_shared<RenderTexture>(width, height);
}

void Canvas::Describe(Fields& fields) {
    SubjectObserver::Describe(fields);
    fields.Add("m_Renderer", m_Renderer, Required);
    fields.Add("m_CreateCanvasTexture", m_CreateCanvasTexture);
    fields.Add("m_RenderTexture", m_RenderTexture);
    fields.Add("m_CanvasColor", m_CanvasColor);
    fields.Add("m_CanvasSize", m_CanvasSize);
    fields.Add("m_Height", m_Height);
    fields.Add("m_UseSmoothLine", m_UseSmoothLine);
    fields.Add("m_TexturePropertyName", m_TexturePropertyName);
    fields.Add("m_BrushMode", m_BrushMode);
    fields.Add("m_BrushTexture", m_BrushTexture);
    fields.Add("m_BrushColor", m_BrushColor);
    fields.Add("m_BrushScale", m_BrushScale);
    fields.Add("m_BrushPixelStep", m_BrushPixelStep);
    fields.Add("m_CustomBrush", m_CustomBrush);
    fields.Add("m_RotateBrush", m_RotateBrush);
    fields.Add("m_HiddenWhileBlank", m_HiddenWhileBlank);
}

void Canvas::OnCreate() {
    // Has to come first: without a camera the two calls below would only store the values they
    // were given.
    m_CanvasCamera = CanvasCamera::CreateInstance(*this);
    SwitchBrushMode(m_BrushMode);
    EnableBrushRotation(m_RotateBrush);
}

void Canvas::OnDestroy() {
    SubjectObserver::OnDestroy();
    if (m_CanvasCamera) {
        Destroy(&m_CanvasCamera->Owner());
    }
}

void Canvas::OnLateUpdate() {
    SubjectObserver::OnLateUpdate();
    // Repeated here because the renderer's material can be swapped without any call to this
    // canvas.
    ShowUnlessBlank();
}

void Canvas::ShowUnlessBlank() {
    if (!m_HiddenWhileBlank || !m_Renderer || !m_CanvasCamera) {
        return;
    }
    const Material* material = m_Renderer->SharedMaterial().get();
    // A blank canvas is hidden only while its material shows the camera's own texture; with
    // another texture on it there is something to see.
    const bool showsOwnTexture = material != nullptr && material->MainTexture() != nullptr &&
                                 material->MainTexture() == m_CanvasCamera->GetRenderTexture();
    // Writes the enabled flag both ways, so with m_HiddenWhileBlank set, a value given to the
    // renderer elsewhere lasts only until the next call.
    m_Renderer->SetEnabled(!(m_IsBlank && showsOwnTexture));
}

void Canvas::SetCanvasTexture(std::shared_ptr<RenderTexture> texture) {
    m_RenderTexture = std::move(texture);
    UpdateCanvasRenderTexture();
}

std::shared_ptr<Texture> Canvas::GetTexture2D() const {
    return m_CanvasCamera ? m_CanvasCamera->GetTexture2D() : nullptr;
}

void Canvas::ApplyCanvasProperties(Canvas& originalCanvas) {
    m_CanvasSize = originalCanvas.m_CanvasSize;
    // Cloned so that later changes to this material leave the original canvas alone.
    m_Renderer->SetSharedMaterial(originalCanvas.m_Renderer->SharedMaterial()->Clone());
    m_Renderer->GetTransform().SetLocalScale(originalCanvas.m_Renderer->GetTransform().LocalScale());
    const std::shared_ptr<RenderTexture>& original = originalCanvas.m_CanvasCamera
                                                         ? originalCanvas.m_CanvasCamera->GetRenderTexture()
                                                         : originalCanvas.m_RenderTexture;
    if (original) {
        // Takes over the size only: a 1024 by 512 original leads to a new 1024 by 512 texture,
        // without its strokes.
        SetCanvasTexture(CreateCanvasTexture(original->Width(), original->Height()));
    }
}

void Canvas::SetBrushTexture(std::shared_ptr<Texture> texture) {
    m_BrushTexture = std::move(texture);
    UpdateBrushTexture();
}

void Canvas::SetBrushScale(float scale) {
    m_BrushScale = scale;
    UpdateBrushTexture();
}

float Canvas::StampWidth() const {
    // A 64 pixel wide texture at scale 0.5 gives 32; without a texture the width is 0.
    return m_BrushTexture ? m_BrushScale * m_BrushTexture->Size().x : 0.0f;
}

void Canvas::SetBrushColor(const Color& color) {
    m_BrushColor = color;
    UpdateBrushColor();
}

void Canvas::SetBrushColor(const Color& highlightColor, const Color& baseColor, const Color& outlineColor) {
    if (m_CanvasCamera) {
        m_CanvasCamera->UpdateGlitterColor(highlightColor, baseColor, outlineColor);
        m_CanvasCamera->EnableBrushRotation(true);
    }
}

void Canvas::SwitchBrushMode(eBrushMode newMode) {
    if (m_CanvasCamera) {
        m_CanvasCamera->SetBrushMode(newMode);
    }
    // Stored even without a camera, so that OnCreate can apply it later.
    m_BrushMode = newMode;
}

void Canvas::EnableBrushRotation(bool enabled) {
    m_RotateBrush = enabled;
    if (m_CanvasCamera) {
        m_CanvasCamera->EnableBrushRotation(enabled);
    }
}

// Clears to the canvas's own colour without going through Clear(color), which a kind of canvas may extend to forget
// what was painted so far.
void Canvas::Clear() {
    if (m_CanvasCamera) {
        m_CanvasCamera->Clear();
        // Only full transparency counts as blank: alpha 0 does, alpha 0.5 does not.
        m_IsBlank = m_CanvasColor.a <= 0.0f;
        ShowUnlessBlank();
    }
}

void Canvas::Clear(const Color& color) {
    if (m_CanvasCamera) {
        m_CanvasCamera->Clear(color);
        m_IsBlank = color.a <= 0.0f;
        ShowUnlessBlank();
    }
}

void Canvas::RenderLine(Vector2 start, Vector2 end) {
    if (m_CanvasCamera) {
        m_CanvasCamera->RenderLine(DrawingHelper::PointsAlong(start, end, static_cast<float>(m_BrushPixelStep)));
        m_IsBlank = false;
        ShowUnlessBlank();
    }
}

void Canvas::RenderSmoothLine(Vector2 start, Vector2 end) {
    RenderSmoothLine(start, end, m_BezierLastDirection, m_LastDirection);
}

void Canvas::RenderSmoothLine(Vector2 start, Vector2 end, Vector2& bezierLastDirection, Vector2& lastDirection) {
    const float distance = glm::distance(start, end);
    const Vector2 direction = Math::Normalized(end - start);
    // A zero vector means that no stroke is under way. The first segment is then compared with
    // itself, giving a cosine of about 1, and is drawn straight.
    if (bezierLastDirection == Vector2(0.0f)) {
        bezierLastDirection = direction;
        lastDirection = direction;
    }
    // Both are unit vectors, so the dot product is the cosine of the turn. It uses the last
    // segment's straight direction, not the direction in which its curve ended.
    const float turn = glm::dot(lastDirection, direction);
    // The length test also guarantees RenderCurve at least one piece; a shorter segment would give
    // it none and leave a gap.
    if (distance >= AVERAGE_BEZIER_SEGMENT_LENGTH && turn > SHARPEST_CURVED_TURN && turn < GENTLEST_CURVED_TURN) {
        // The direction in which this curve ends shapes the start of the next one, which keeps the
        // joint smooth.
        bezierLastDirection = RenderCurve(start, end, bezierLastDirection);
        lastDirection = direction;
        return;
    }
    RenderLine(start, end);
    // The direction of a finger that barely moves is noise.
    if (distance >= MIN_DIRECTION_DISTANCE) {
        bezierLastDirection = direction;
        lastDirection = direction;
    }
}

Vector2 Canvas::RenderCurve(Vector2 start, Vector2 end, Vector2 bezierLastDirection) {
    const float distance = glm::distance(start, end);
    // Mixes the segment's direction with that of the previous curve's end. If the ratio were 0.5,
    // a segment at 90 degrees after an end at 0 would put the control point at 45.
    const float angle =
        Math::LerpAngle(DegreesOf(end - start), DegreesOf(bezierLastDirection), CONTROL_POINT_LERP_RATIO);
    const Vector2 control = start + Math::Rotated({distance * BEZIER_EXTRAPOLATION_RATIO, 0.0f}, angle);
    // Rounds down: a distance of 3.7 segment lengths gives 3 slightly longer pieces.
    const int pieces = Math::TruncateToInt(distance / AVERAGE_BEZIER_SEGMENT_LENGTH);
    Vector2 from = start;
    for (int i = 1; i <= pieces; ++i) {
        // Three pieces use 1/3, 2/3 and 1. The last lands on end, where the next segment begins;
        // the casts prevent an integer division that would yield 0 until then.
        const Vector2 to = Bezier::Quadratic(static_cast<float>(i) / static_cast<float>(pieces), start, control, end);
        RenderLine(from, to);
        from = to;
    }
    // A quadratic curve arrives at its end along the line from the control point, so this is its
    // final direction.
    return Math::Normalized(end - control);
}

void Canvas::ResetRenderSmoothLine() {
    ResetRenderSmoothLine(m_BezierLastDirection, m_LastDirection);
}

void Canvas::ResetRenderSmoothLine(Vector2& bezierLastDirection, Vector2& lastDirection) {
    // Zero is the mark by which RenderSmoothLine recognises a new stroke.
    bezierLastDirection = {};
    lastDirection = {};
}

Vector2 Canvas::WorldPositionToTexturePosition(Vector3 worldPosition, const Camera* camera,
                                               bool& isInsideTexture) const {
    return DrawingHelper::WorldPositionToTexturePosition(worldPosition, camera, isInsideTexture,
                                                         MAIN_TEXTURE_PROPERTY_NAME, m_Renderer);
}

Vector2 Canvas::WorldPositionToTexturePosition(Vector3 worldPosition, const Camera* camera, bool& isInsideTexture,
                                               int width, int height, Vector2 scale) const {
    return DrawingHelper::WorldPositionToTexturePosition(worldPosition, camera, isInsideTexture, width, height, scale,
                                                         m_Renderer);
}

void Canvas::UpdateBrushTexture() {
    if (m_CanvasCamera) {
        m_CanvasCamera->UpdateBrushTexture();
    }
}

void Canvas::UpdateBrushColor() {
    if (m_CanvasCamera) {
        m_CanvasCamera->UpdateBrushColor(m_BrushColor);
        // Switches off the rotation that the three-colour SetBrushColor turns on; m_RotateBrush
        // itself is not changed.
        m_CanvasCamera->EnableBrushRotation(false);
    }
}

void Canvas::UpdateCanvasRenderTexture() {
    if (m_CanvasCamera) {
        m_CanvasCamera->UpdateCanvasRenderTexture(m_RenderTexture);
        // The flag starts again from the canvas colour, as strokes on the former texture no longer
        // count.
        m_IsBlank = m_CanvasColor.a <= 0.0f;
        ShowUnlessBlank();
    }
}

} // namespace OrvikStudios::Drawing
