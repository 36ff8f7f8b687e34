#pragma once

#include "engine/math/color.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

/// Draws one sprite; its texture stands in for the material's main texture.
class SpriteRenderer : public Renderer {
public:
    SpriteRenderer();

    void Describe(Fields& fields) override;

    const Sprite& GetSprite() const { return m_Sprite; }
    void SetSprite(Sprite sprite) { m_Sprite = std::move(sprite); }
    Color Tint() const { return m_Tint; }
    void SetTint(const Color& tint) { m_Tint = tint; }

    Bounds LocalBounds() const override;
    void Draw(Painter& painter) override;

private:
    Sprite m_Sprite;
    Color m_Tint = Color::WHITE;
};
