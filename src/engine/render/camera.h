#pragma once

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

#include <optional>

class Painter;
class Renderer;
class RenderTexture;

enum class eClearMode { Color, Nothing };

/// A component beside a camera that turns the camera's finished picture into the one that is shown.
class ImageEffect : public Component {
public:
    virtual void ProcessImage(RenderTexture& source, RenderTexture& destination) = 0;
};

/// An orthographic view along z. While enabled it draws every frame; `Render` works either way.
/// Viewport positions run from 0 to 1 and screen positions are pixels, both from the bottom left. Their z is the
/// distance in front of the camera.
class Camera : public Component {
public:
    static constexpr float REFERENCE_SIZE = 384.0f;

    /// Raised after each render, with a painter in the pixels of its target. The painter is null for a frame in which
    /// the screen is not drawn.
    Event<Painter*> Rendered;

    /// The enabled cameras, in the order they draw.
    static std::vector<Camera*> All();
    /// The first enabled one whose object has the tag "MainCamera".
    static Camera* Main();

    void Describe(Fields& fields) override;
    /// Read into a scene that is not yet open, the first camera of the world on the screen tells the pictures named
    /// after it the detail it will show them at: the scene waits for them to be sent, and only then does it draw.
    void CheckFields() const override;

    /// A higher order draws later, on top.
    float Order() const { return m_Order; }
    void SetOrder(float order) { m_Order = order; }
    LayerMask CullingMask() const { return m_CullingMask; }
    void SetCullingMask(LayerMask mask) { m_CullingMask = mask; }
    eClearMode ClearMode() const { return m_ClearMode; }
    void SetClearMode(eClearMode mode) { m_ClearMode = mode; }
    /// Premultiplied.
    Color Background() const { return m_Background; }
    void SetBackground(const Color& color) { m_Background = color; }
    /// Null for the screen.
    const std::shared_ptr<RenderTexture>& Target() const { return m_Target; }
    void SetTarget(std::shared_ptr<RenderTexture> target) { m_Target = std::move(target); }

    /// Half the height of the view, in world units.
    float OrthographicSize() const { return m_OrthographicSize; }
    /// Reaching its zoom's aim, it forgets the aim.
    void SetOrthographicSize(float size);
    /// The half height that the view is on its way to, as an eased zoom's end: none while it rests, or where the end
    /// is not known, as under a pinch.
    [[nodiscard]] std::optional<float> ZoomAim() const { return m_ZoomAim; }
    void SetZoomAim(std::optional<float> orthographicSize);
    /// How much finer than now it will show the world at its zoom's aim: above one only while it comes closer towards
    /// a known end, as the map's camera does as the map opens on the heroine.
    [[nodiscard]] float DetailAimScale() const;
    /// Below one, its pictures are sent that much coarser than it shows them, and read so: for a view that something
    /// all but opaque covers, as the menu's veil covers the map at launch. One unless the scene says.
    float DetailScale() const { return m_DetailScale; }
    void SetDetailScale(float scale) { m_DetailScale = scale; }
    /// That of the pixel rectangle, until one is set.
    float Aspect() const;
    void SetAspect(std::optional<float> aspect) { m_Aspect = aspect; }
    /// The part of the target it draws into, in 0..1.
    Rect Viewport() const { return m_Viewport; }
    void SetViewport(const Rect& viewport) { m_Viewport = viewport; }
    Rect PixelRect() const;
    /// It sees what lies between these distances in front of it.
    float NearDistance() const { return m_NearDistance; }
    float FarDistance() const { return m_FarDistance; }
    void SetFarDistance(float distance) { m_FarDistance = distance; }
    /// The smallest rectangle along the world's axes that holds the view.
    Rect VisibleArea() const;
    /// Whether it would draw the renderer, as it stands now.
    [[nodiscard]] bool Sees(const Renderer& renderer) const;
    /// Whether an enabled camera would draw a renderer of that object or of its active children. Asked every frame
    /// by what stops animating out of sight, so it gathers nothing and stops at the first renderer seen.
    [[nodiscard]] static bool AnySees(const SceneObject& root);

    Vector3 ViewportToWorld(Vector3 position) const;
    Vector3 WorldToViewport(Vector3 position) const;
    Vector3 ScreenToWorld(Vector3 position) const { return ViewportToWorld(ScreenToViewport(position)); }
    Vector3 ScreenToWorld(Vector2 position) const { return ScreenToWorld(Vector3(position, 0.0f)); }
    Vector3 WorldToScreen(Vector3 position) const { return ViewportToScreen(WorldToViewport(position)); }
    Vector3 ScreenToViewport(Vector3 position) const;
    Vector3 ViewportToScreen(Vector3 position) const;
    /// Starts at the near distance.
    Ray ScreenRay(Vector2 position) const;

    /// Draws only within `shownPixels` of its target where given: what is drawn after it hides the rest.
    void Render(const std::optional<Rect>& shownPixels = std::nullopt);
    /// Readies what drawing the renderer takes, where nothing shows (`Painter::eMode`).
    /// Whether all that the renderer draws has been readied: not while a picture that it draws is on its way.
    [[nodiscard]] bool WarmUp(Renderer& renderer, bool withFades) const;
    /// The screen's pixels that its picture paints with nothing showing through, where it can tell: its whole view
    /// when it clears it, or else the part of its largest opaque cover that it sees. None for a picture of its own.
    [[nodiscard]] std::optional<Rect> HiddenPixels() const;
    /// Whether what it draws on the screen hides everything drawn before it.
    [[nodiscard]] bool HidesScreen() const;
    /// Whether leaving out its drawing changes nothing but the pixels: no hook or effect looks at them.
    [[nodiscard]] bool OnlyPaints() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vector2 HalfView() const { return {m_OrthographicSize * Aspect(), m_OrthographicSize}; }
    Matrix4 WorldToClip() const;
    void DrawScene(RenderTexture& target, const std::optional<Rect>& shownPixels) const;
    /// Draws it in calls of its own, and notes what they filled under its object's path.
    static void DrawCounted(Painter& painter, Renderer& renderer);
    /// In draw order, from the nearest renderer that hides the whole view, if any does.
    [[nodiscard]] std::vector<Renderer*> SeenRenderers() const;
    void ApplyImageEffects(RenderTexture& target);

    float m_Order = 0.0f;
    LayerMask m_CullingMask = LayerMask::Everything();
    eClearMode m_ClearMode = eClearMode::Color;
    Color m_Background = Color::BLACK;
    std::shared_ptr<RenderTexture> m_Target;
    float m_OrthographicSize = REFERENCE_SIZE;
    std::optional<float> m_ZoomAim;
    float m_DetailScale = 1.0f;
    std::optional<float> m_Aspect;
    Rect m_Viewport{0, 0, 1, 1};
    float m_NearDistance = 0.0f;
    float m_FarDistance = 10000.0f;
    std::shared_ptr<RenderTexture> m_EffectSource;
};
