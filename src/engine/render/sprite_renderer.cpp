/*
 * Draws a sprite as one tinted rectangle, whose bounds and drawing share DrawnArea so that they
 * agree.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/material.h"
#include "engine/render/painter.h"

SpriteRenderer::SpriteRenderer() {
    SetSharedMaterial(Material::Default());
}

void SpriteRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Add("sprite", m_Sprite);
    fields.Add("color", m_Tint);
}

Rect SpriteRenderer::DrawnArea() const {
    const Rect area = m_Sprite.Area();
    // Resizing keeps the centre: an area from (0, 0) to (2, 4) given size (4, 4) spans (-1, 0) to
    // (3, 4).
    return m_DrawSize ? Rect::FromCorners(area.Center() - *m_DrawSize / 2.0f, area.Center() + *m_DrawSize / 2.0f)
                      : area;
}

Bounds SpriteRenderer::LocalBounds() const {
    const Rect area = DrawnArea();
    return {{area.Center(), 0.0f}, {area.Size(), 0.0f}};
}

void SpriteRenderer::Draw(Painter& painter) {
    // LocalBounds makes no such check: without a texture, bounds are still reported.
    if (m_Sprite) {
        painter.Use(*SharedMaterial(), m_Sprite.texture.get());
        painter.DrawRect(DrawnArea(), GetTransform().LocalToWorld(), m_Tint, m_Sprite.Uvs());
    }
}
