/*
 * Keeps a text's layout and its drawn shape as caches over the fields. The layout is built on
 * first request and needs no painter, so bounds can be had without drawing; Draw makes the shape
 * from it for the size on screen. The setters drop both caches when a value changes, as does the
 * hook for animated fields.
 */
#include "engine/text/text_renderer.h"

#include "engine/render/material.h"
#include "engine/render/painter.h"
#include "engine/text/font.h"

namespace {

/// Glyphs are drawn somewhat finer than they are shown, and anew only when the text has grown past that.
constexpr float SHARPNESS_RESERVE = 1.25f;

} // namespace

TextRenderer::TextRenderer() {
    SetSharedMaterial(Material::Default());
}

void TextRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Add("text", m_Text);
    fields.Add("font", m_Font);
    fields.Add("fontSize", m_FontSize);
    fields.Add("characterSize", m_CharacterSize);
    fields.Add("color", m_Format.style.color);
    fields.Add("bold", m_Format.style.bold);
    fields.Add("italic", m_Format.style.italic);
    fields.Add("anchor", m_Format.anchor);
    fields.Add("alignment", m_Format.alignment);
    fields.Add("lineSpacing", m_Format.lineSpacing);
    fields.Add("wrapWidth", m_Format.wrapWidth);
    fields.Add("richText", m_Format.richText);
    fields.Add("outline", m_Decoration.outlineWidth);
    fields.Add("outlineColor", m_Decoration.outlineColor);
    fields.Add("shadowOffset", m_Decoration.shadowOffset);
    fields.Add("shadowColor", m_Decoration.shadowColor);
}

std::shared_ptr<Font> TextRenderer::GetFont() const {
    return m_Font ? m_Font : Font::Default();
}

Bounds TextRenderer::LocalBounds() const {
    const Rect& box = Layout().box;
    return {{box.Center(), 0.0f}, {box.Size(), 0.0f}};
}

void TextRenderer::Draw(Painter& painter) {
    const Matrix4& localToWorld = GetTransform().LocalToWorld();
    // Column 1 is where the local y axis goes, so its length is the vertical scale: 10 pixels per
    // unit at a scale of 3 make 30.
    const float pixelsPerUnit = painter.PixelsPerUnit() * glm::length(Vector2(localToWorld[1]));
    // The stored figure includes the reserve: a shape made at 30 is kept up to 37.5. A shrinking
    // text keeps its finer shape.
    if (!m_Shape || pixelsPerUnit > m_ShapePixelsPerUnit) {
        m_ShapePixelsPerUnit = pixelsPerUnit * SHARPNESS_RESERVE;
        m_Shape = TextShape::Make(Layout(), m_Decoration, m_ShapePixelsPerUnit);
    }
    painter.Use(*SharedMaterial(), m_Shape->texture.get());
    painter.DrawMesh(m_Shape->mesh, localToWorld);
}

void TextRenderer::Invalidate() {
    m_Layout.reset();
    m_Shape.reset();
}

const TextLayout& TextRenderer::Layout() const {
    if (!m_Layout) {
        // A copy, since these sizes are derived: font size 32 at character size 5 gives a unit of
        // 0.5 and an em of 16.
        TextFormat format = m_Format;
        format.sizeUnit = m_CharacterSize / DEFAULT_CHARACTER_SIZE;
        format.style.size = static_cast<float>(m_FontSize) * format.sizeUnit;
        m_Layout = TextLayout::Make(GetFont(), m_Text, format);
    }
    return *m_Layout;
}
