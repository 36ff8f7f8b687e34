/*
 * Paints a canvas by rendering a disabled camera on demand: each render calls back into
 * OnRendered, which draws one quad for each position held in m_VertexData. Between clears the
 * camera wipes nothing, so strokes pile up in its target texture. The brush setters change the one
 * material that the next stroke uses, so that material must exist before they are called.
 */
#include "steps_finishing/drawing/canvas_camera.h"

#include "engine/math/math.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/frame.h"
#include "steps_finishing/drawing/drawing_helper.h"

#include <fmt/core.h>

namespace OrvikStudios::Drawing {

namespace {

/// It looks random, yet a stroke repainted at the same place looks the same.
float StampDegrees(Vector2 position) {
    const Vector2 ARBITRARY_POSITION(12.9898f, 78.233f);
    // The sine is moved from -1..1 to 0..1 and then to degrees: position (0, 0) has sine 0, which
    // gives 0.5 and a turn of 180.
    return (std::sin(glm::dot(position, ARBITRARY_POSITION)) * 0.5f + 0.5f) * 360.0f;
}

} // namespace

CanvasCamera& CanvasCamera::CreateInstance(Canvas& canvas) {
    SceneObject& object = SceneObject::Create(fmt::format(CANVAS_CAMERA_NAME, canvas.Owner().Name()));
    auto& instance = object.AddComponent<CanvasCamera>();
    instance.Initialize(canvas);
    return instance;
}

// The canvas is stored first because CreateBrushMaterial and Clear read it, and the target is set
// before Clear, which renders nothing without one. A size of 512 with height 0 gives a texture of
// 512 by 512.
void CanvasCamera::Initialize(Canvas& canvas) {
    m_Canvas = canvas;
    Owner().KeepAcrossLoads();
    m_Camera = Owner().AddComponent<Camera>();
    m_Camera->SetEnabled(false);
    m_Camera->SetCullingMask(LayerMask());
    m_Camera->Rendered.Add(this, &CanvasCamera::OnRendered);

    // A canvas that was given its texture before its camera paints into that one.
    const int height = canvas.m_Height == 0 ? canvas.m_CanvasSize : canvas.m_Height;
    const bool makesTexture = canvas.m_CreateCanvasTexture && !canvas.CanvasTexture();
    // If the canvas neither makes nor has a texture, the target is null and Render skips every
    // stroke until UpdateCanvasRenderTexture supplies one.
    m_Camera->SetTarget(makesTexture ? Canvas::CreateCanvasTexture(canvas.m_CanvasSize, height)
                                     : canvas.CanvasTexture());
    canvas.m_Renderer->OwnMaterial()->SetTexture(canvas.m_TexturePropertyName, GetRenderTexture());
    CreateBrushMaterial();
    Clear();
    FramePhase(eFramePhase::UPDATE).Add(this, &CanvasCamera::WarmUpBrush);
}

void CanvasCamera::WarmUpBrush() {
    // Its picture may be on its way for a while; a stroke before then readies the program itself.
    constexpr int MOST_FRAMES_WARMING_UP = 30;
    // Having nothing to ready counts as warm, so the callback is then dropped at once.
    const bool isWarm = !Screen::IsDrawing() || !m_BrushMaterial || !GetRenderTexture() ||
                        Painter::WarmUp(*GetRenderTexture(), *m_BrushMaterial);
    // The counter rises only in cold frames, and the 30th ends the attempts even if the brush is
    // still not ready.
    if (isWarm || ++m_FramesWarmingUp >= MOST_FRAMES_WARMING_UP) {
        FramePhase(eFramePhase::UPDATE).Remove(this, &CanvasCamera::WarmUpBrush);
    }
}

void CanvasCamera::CreateBrushMaterial() {
    if (m_Canvas->CustomBrush()) {
        // The custom brush keeps its own texture and colour here, and later blend changes go to
        // the clone.
        m_BrushMaterial = m_Canvas->CustomBrush()->Clone();
        return;
    }
    m_BrushMaterial = std::make_shared<Material>(Shader::Find(DRAWING_BRUSH_SHADER));
    m_BrushMaterial->SetMainTexture(m_Canvas->BrushTexture());
    m_BrushMaterial->SetMainColor(m_Canvas->BrushColor());
}

const std::shared_ptr<RenderTexture>& CanvasCamera::GetRenderTexture() const {
    return m_Camera->Target();
}

std::shared_ptr<Texture> CanvasCamera::GetTexture2D() const {
    return DrawingHelper::TextureToTexture2D(GetRenderTexture());
}

void CanvasCamera::UpdateCanvasRenderTexture(std::shared_ptr<RenderTexture> renderTexture) {
    // The pointer is handed over here before the move below empties it. Clear comes last so that
    // it wipes the new target, along with any picture it held.
    m_Camera->SetTarget(renderTexture);
    m_Canvas->m_Renderer->OwnMaterial()->SetMainTexture(std::move(renderTexture));
    Clear();
}

void CanvasCamera::SetBrushMode(Canvas::eBrushMode mode) {
    const bool isErasing = mode == Canvas::eBrushMode::ERASE;
    DrawingExtensions::SetSrcBlendMode(*m_BrushMaterial,
                                       isErasing ? m_Canvas->EraseBlendMode() : m_Canvas->DefaultBlendMode());
}

void CanvasCamera::UpdateBrushTexture() {
    m_BrushMaterial->SetMainTexture(m_Canvas->BrushTexture());
}

void CanvasCamera::UpdateBrushColor(const Color& color) {
    // Returns from the glitter shader before the colour is set; a custom brush keeps its shader
    // and just takes the colour.
    UseShader(DRAWING_BRUSH_SHADER);
    m_BrushMaterial->SetMainColor(color);
}

void CanvasCamera::UpdateGlitterColor(const Color& highlightColor, const Color& baseColor, const Color& outlineColor) {
    UseShader(GLITTER_BRUSH_SHADER);
    m_BrushMaterial->SetColor("_HighlightColor", highlightColor);
    m_BrushMaterial->SetColor("_BaseColor", baseColor);
    m_BrushMaterial->SetColor("_OutlineColor", outlineColor);
}

void CanvasCamera::UseShader(std::string_view name) {
    if (!m_Canvas->CustomBrush() && m_BrushMaterial->GetShader()->Name() != name) {
        m_BrushMaterial->SetShader(Shader::Find(name));
    }
}

Vector2 CanvasCamera::Size() {
    if (m_Canvas && m_BrushMaterial && m_BrushMaterial->MainTexture()) {
        // A texture of 64 by 64 at scale 0.5 gives a stamp of 32 by 32.
        m_Size = m_BrushMaterial->MainTexture()->Size() * m_Canvas->BrushScale();
    }
    return m_Size;
}

void CanvasCamera::Clear() {
    Clear(m_Canvas->CanvasColor());
}

void CanvasCamera::Clear(const Color& color) {
    m_Camera->SetClearMode(eClearMode::Color);
    // For example, (1, 0, 0, 0.5) becomes (0.5, 0, 0, 0.5).
    m_Camera->SetBackground(DrawingExtensions::Premultiply(color));
    Render();
    // Left on Color, the next stroke would wipe everything painted before it.
    m_Camera->SetClearMode(eClearMode::Nothing);
}

void CanvasCamera::RenderLine(std::vector<Vector2> vertexData) {
    m_VertexData = std::move(vertexData);
    Render();
    // Emptied so that a later Clear, which renders through the same callback, does not stamp this
    // stroke again.
    m_VertexData.clear();
}

void CanvasCamera::Render() {
    // Without a target the camera would paint on the screen.
    if (GetRenderTexture()) {
        m_Camera->Render();
    }
}

void CanvasCamera::OnRendered(Painter* painter) {
    if (painter == nullptr || !m_BrushMaterial || m_VertexData.empty()) {
        return;
    }
    painter->Use(*m_BrushMaterial);
    const Vector2 size = Size();
    for (const Vector2& position : m_VertexData) {
        DrawQuad(*painter, position, size, m_RotateBrush);
    }
}

void CanvasCamera::DrawQuad(Painter& painter, Vector2 position, Vector2 size, bool shouldRotate) {
    const float degrees = shouldRotate ? StampDegrees(position) : 0.0f;
    const auto vertex = [&](Vector2 uv) {
        // An unrotated stamp shows its picture turned by half a turn.
        const Vector2 offset = size * (uv - 0.5f);
        // With a size of 32 by 32, uv (0, 0) has offset (-16, -16), so an unrotated stamp puts
        // that corner at position + (16, 16).
        return PaintVertex{position + (shouldRotate ? Math::Rotated(offset, degrees) : -offset), uv};
    };
    painter.DrawQuad({vertex({0, 0}), vertex({0, 1}), vertex({1, 1}), vertex({1, 0})});
}

} // namespace OrvikStudios::Drawing
