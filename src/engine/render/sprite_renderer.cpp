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

Bounds SpriteRenderer::LocalBounds() const {
    const Rect area = m_Sprite.Area();
    return {{area.Center(), 0.0f}, {area.Size(), 0.0f}};
}

void SpriteRenderer::Draw(Painter& painter) {
    if (m_Sprite) {
        painter.Use(*SharedMaterial(), m_Sprite.texture.get());
        painter.DrawRect(m_Sprite.Area(), GetTransform().LocalToWorld(), m_Tint, m_Sprite.Uvs());
    }
}
