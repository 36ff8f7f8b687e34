#pragma once

#include "engine/math/color.h"
#include "engine/render/renderer.h"

class RectTransform;

/// A canvas element that draws inside its rectangle. What it shows is its colour times a tint, which cross-fades
/// in unscaled time, times the alpha of the canvas groups above it.
class Graphic : public Renderer {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] Color GetColor() const { return m_Color; }
    virtual void SetColor(const Color& color) { m_Color = color; }
    [[nodiscard]] Color Tint() const { return m_Tint; }
    /// Fades the tint from where it stands to `target`. A duration of 0 sets it at once.
    void CrossFadeColor(const Color& target, float seconds, bool ignoreTimeScale, bool useAlpha = true);
    /// Whether the event system can hit it.
    [[nodiscard]] bool IsRaycastTarget() const { return m_RaycastTarget; }
    void SetRaycastTarget(bool isTarget) { m_RaycastTarget = isTarget; }

    [[nodiscard]] RectTransform* Rectangle() const;
    [[nodiscard]] Rect LocalRect() const;
    [[nodiscard]] Color DrawColor() const;

    Bounds LocalBounds() const override;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Color m_Color = Color::WHITE;
    Color m_Tint = Color::WHITE;
    Color m_TintFrom = Color::WHITE;
    Color m_TintTo = Color::WHITE;
    float m_FadeSeconds = 0.0f;
    float m_FadeElapsed = 0.0f;
    bool m_FadeIgnoresTimeScale = true;
    bool m_RaycastTarget = true;
};
