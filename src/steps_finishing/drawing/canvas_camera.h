#pragma once

#include "engine/render/painter.h"
#include "steps_finishing/drawing/canvas.h"

namespace OrvikStudios::Drawing {

/// The off-screen camera that stamps a canvas's brush into its texture. It renders only when asked, and keeps what is
/// already there.
class CanvasCamera : public Component {
public:
    static constexpr std::string_view CANVAS_CAMERA_NAME = "CanvasCamera({0})";
    static constexpr std::string_view DRAWING_BRUSH_SHADER = "Orvik Studios/Drawing Brushes/Standard";
    static constexpr std::string_view GLITTER_BRUSH_SHADER = "Orvik Studios/Drawing Brushes/Highlighted Color";

    static CanvasCamera& CreateInstance(Canvas& canvas);

    /// The texture that is painted into.
    [[nodiscard]] const std::shared_ptr<RenderTexture>& GetRenderTexture() const;
    [[nodiscard]] std::shared_ptr<Texture> GetTexture2D() const;
    void UpdateCanvasRenderTexture(std::shared_ptr<RenderTexture> renderTexture);

    [[nodiscard]] const std::shared_ptr<Material>& BrushMaterial() const { return m_BrushMaterial; }
    void SetBrushMaterial(std::shared_ptr<Material> material) { m_BrushMaterial = std::move(material); }
    void SetBrushMode(Canvas::eBrushMode mode);
    void UpdateBrushTexture();
    virtual void UpdateBrushColor(const Color& color);
    /// In straight alpha; the shader premultiplies them.
    virtual void UpdateGlitterColor(const Color& highlightColor, const Color& baseColor, const Color& outlineColor);
    virtual void EnableBrushRotation(bool enabled) { m_RotateBrush = enabled; }
    /// Of a stamp, in pixels. It stays as it was while the brush has no texture.
    Vector2 Size();

    void Clear();
    void Clear(const Color& color);
    /// Draws a stamp at each position, within the call.
    void RenderLine(std::vector<Vector2> vertexData);

protected:
    virtual void Initialize(Canvas& canvas);
    virtual void DrawQuad(Painter& painter, Vector2 position, Vector2 size, bool shouldRotate);

private:
    void CreateBrushMaterial();
    void UseShader(std::string_view name);
    void Render();
    void OnRendered(Painter* painter);
    /// In the frames after the canvas is made, rather than at the child's first stroke: readying the brush's program
    /// can hold a frame for tens of milliseconds.
    void WarmUpBrush();

    std::vector<Vector2> m_VertexData;
    std::shared_ptr<Material> m_BrushMaterial;
    Ref<Canvas> m_Canvas;
    Ref<Camera> m_Camera;
    bool m_RotateBrush = false;
    Vector2 m_Size;
    int m_FramesWarmingUp = 0;
};

} // namespace OrvikStudios::Drawing
