#pragma once

#include "engine/math/color.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

#include <optional>

/// Draws one sprite; its texture stands in for the material's main texture.
class SpriteRenderer : public Renderer {
public:
    SpriteRenderer();

    void Describe(Fields& fields) override;

    const Sprite& GetSprite() const { return m_Sprite; }
    void SetSprite(Sprite sprite) { m_Sprite = std::move(sprite); }
    Color Tint() const { return m_Tint; }
    void SetTint(const Color& tint) { m_Tint = tint; }
    /// The sprite stretched to this size, centred where its area's centre is, in place of its own area.
    const std::optional<Vector2>& DrawSize() const { return m_DrawSize; }
    void SetDrawSize(std::optional<Vector2> size) { m_DrawSize = size; }

    Bounds LocalBounds() const override;
    void Draw(Painter& painter) override;

private:
    [[nodiscard]] Rect DrawnArea() const;

    Sprite m_Sprite;
    std::optional<Vector2> m_DrawSize;
    Color m_Tint = Color::WHITE;
};
