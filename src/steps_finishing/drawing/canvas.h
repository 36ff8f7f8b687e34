#pragma once

#include "core/observer/subject_observer.h"
#include "engine/math/color.h"
#include "engine/render/shader_source.h"

class Camera;
class Material;
class Renderer;
class RenderTexture;
class Texture;

namespace OrvikStudios::Drawing {

class CanvasCamera;

/// A surface whose texture is painted by stamping a brush along lines. Stroke positions are the texture's pixels, from
/// its bottom left. Nothing is drawn before the canvas is created.
class Canvas : public SubjectObserver {
public:
    enum class eBrushMode { BLEND, ERASE };

    static constexpr float MIN_DIRECTION_DISTANCE = 2.0f;
    static constexpr float AVERAGE_BEZIER_SEGMENT_LENGTH = 10.0f;
    static constexpr float CONTROL_POINT_LERP_RATIO = 0.5f;
    static constexpr float BEZIER_EXTRAPOLATION_RATIO = 0.5f;
    static constexpr std::string_view MAIN_TEXTURE_PROPERTY_NAME = "_MainTex";

    static std::shared_ptr<RenderTexture> CreateCanvasTexture(int width, int height);

    void Describe(Fields& fields) override;

    /// Null while the canvas paints into a texture that its camera made.
    [[nodiscard]] const std::shared_ptr<RenderTexture>& CanvasTexture() const { return m_RenderTexture; }
    /// Shows it, and clears it to the canvas colour.
    void SetCanvasTexture(std::shared_ptr<RenderTexture> texture);
    [[nodiscard]] Color CanvasColor() const { return m_CanvasColor; }
    [[nodiscard]] Renderer* GetRenderer() const { return m_Renderer; }
    /// A copy of the picture.
    [[nodiscard]] std::shared_ptr<Texture> GetTexture2D() const;
    /// Makes this canvas a blank twin of the other, of the same size.
    virtual void ApplyCanvasProperties(Canvas& originalCanvas);

    [[nodiscard]] const std::shared_ptr<Texture>& BrushTexture() const { return m_BrushTexture; }
    void SetBrushTexture(std::shared_ptr<Texture> texture);
    [[nodiscard]] float BrushScale() const { return m_BrushScale; }
    void SetBrushScale(float scale);
    /// In texture pixels; 0 without a brush texture.
    [[nodiscard]] float StampWidth() const;
    [[nodiscard]] const std::shared_ptr<Material>& CustomBrush() const { return m_CustomBrush; }
    [[nodiscard]] Color BrushColor() const { return m_BrushColor; }
    /// Chooses the plain brush.
    void SetBrushColor(const Color& color);
    /// Chooses the glitter brush, whose stamps are turned.
    void SetBrushColor(const Color& highlightColor, const Color& baseColor, const Color& outlineColor);
    void SwitchBrushMode(eBrushMode newMode);
    void EnableBrushRotation(bool enabled);
    [[nodiscard]] virtual BlendMode DefaultBlendMode() const { return BlendMode::One; }
    [[nodiscard]] virtual BlendMode EraseBlendMode() const { return BlendMode::Zero; }

    virtual void Clear();
    virtual void Clear(const Color& color);
    virtual void RenderLine(Vector2 start, Vector2 end);
    virtual void RenderSmoothLine(Vector2 start, Vector2 end);
    /// Curves the segment where the stroke turns moderately. The two directions are the state of one stroke.
    virtual void RenderSmoothLine(Vector2 start, Vector2 end, Vector2& bezierLastDirection, Vector2& lastDirection);
    void ResetRenderSmoothLine();
    static void ResetRenderSmoothLine(Vector2& bezierLastDirection, Vector2& lastDirection);

    Vector2 WorldPositionToTexturePosition(Vector3 worldPosition, const Camera* camera, bool& isInsideTexture) const;
    Vector2 WorldPositionToTexturePosition(Vector3 worldPosition, const Camera* camera, bool& isInsideTexture,
                                           int width, int height, Vector2 scale) const;

    /// Nothing painted on it since it was last cleared to a clear colour.
    [[nodiscard]] bool IsBlank() const { return m_IsBlank; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnLateUpdate() override;

    virtual void UpdateBrushTexture();
    virtual void UpdateBrushColor();
    virtual void UpdateCanvasRenderTexture();

    Ref<Renderer> m_Renderer;
    Ref<CanvasCamera> m_CanvasCamera;
    std::shared_ptr<RenderTexture> m_RenderTexture;
    bool m_CreateCanvasTexture = true;
    Color m_CanvasColor = Color::WHITE;
    int m_CanvasSize = 512;
    /// 0 for a square.
    int m_Height = 0;
    bool m_UseSmoothLine = true;
    std::string m_TexturePropertyName{MAIN_TEXTURE_PROPERTY_NAME};

private:
    friend class CanvasCamera;

    /// A canvas hidden while blank shows its renderer only once something is painted on its own texture, or while its
    /// material shows another picture: its shader shows nothing where the canvas is clear.
    void ShowUnlessBlank();

    /// Gives the direction in which the curve arrives.
    Vector2 RenderCurve(Vector2 start, Vector2 end, Vector2 bezierLastDirection);

    eBrushMode m_BrushMode = eBrushMode::BLEND;
    std::shared_ptr<Texture> m_BrushTexture;
    Color m_BrushColor{1, 0, 0, 1};
    float m_BrushScale = 1.0f;
    int m_BrushPixelStep = 3;
    std::shared_ptr<Material> m_CustomBrush;
    bool m_RotateBrush = false;
    Vector2 m_BezierLastDirection;
    Vector2 m_LastDirection;
    bool m_HiddenWhileBlank = false;
    bool m_IsBlank = true;
};

} // namespace OrvikStudios::Drawing
