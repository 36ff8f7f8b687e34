/*
 * Lays out a text for its rectangle, optionally searching for the largest font size that fits, and
 * draws it as a textured mesh. Two caches carry the work: m_Layout holds the arranged lines, and
 * m_Shape the mesh and texture made from them. Setters drop both through Invalidate, and they are
 * rebuilt only when asked for: the layout when the rectangle's size differs, the shape also when
 * the text is shown larger than it was made for. Measuring for a parent layout bypasses both
 * caches.
 */
#include "engine/ui/ui_text.h"

#include "engine/render/material.h"
#include "engine/render/painter.h"
#include "engine/scene/fields.h"
#include "engine/text/font.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/layout/layout_rebuilder.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_canvas.h"

#include <glm/gtc/matrix_transform.hpp>

namespace {

/// Glyphs are drawn somewhat finer than they are shown, and anew only when the text has grown past that.
constexpr float SHARPNESS_RESERVE = 1.25f;

// Takes only the horizontal part of the anchor; the middle column falls to the default.
eTextAlignment LineAlignmentOf(eTextAnchor anchor) {
    switch (anchor) {
    case eTextAnchor::UpperLeft:
    case eTextAnchor::MiddleLeft:
    case eTextAnchor::LowerLeft:
        return eTextAlignment::Left;
    case eTextAnchor::UpperRight:
    case eTextAnchor::MiddleRight:
    case eTextAnchor::LowerRight:
        return eTextAlignment::Right;
    default:
        return eTextAlignment::Center;
    }
}

} // namespace

void FontData::Describe(Fields& fields) {
    fields.Add("font", font);
    fields.Add("fontSize", fontSize);
    fields.Add("bold", bold);
    fields.Add("italic", italic);
    fields.Add("bestFit", bestFit);
    fields.Add("minSize", minSize);
    fields.Add("maxSize", maxSize);
    fields.Add("alignment", alignment);
    fields.Add("lineSpacing", lineSpacing);
    fields.Add("richText", richText);
}

void UIText::ApplyFontData(const FontData& fontData) {
    m_Font = fontData.font;
    m_FontSize = fontData.fontSize;
    m_Format.style.bold = fontData.bold;
    m_Format.style.italic = fontData.italic;
    m_BestFit = fontData.bestFit;
    m_MinSize = fontData.minSize;
    m_MaxSize = fontData.maxSize;
    m_Alignment = fontData.alignment;
    m_Format.lineSpacing = fontData.lineSpacing;
    m_Format.richText = fontData.richText;
    // One call after all the assignments, so the caches are dropped once and not for each field.
    Invalidate();
    MarkLayoutDirty();
}

void UIText::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Add("text", m_Text);
    fields.Add("font", m_Font);
    fields.Add("fontSize", m_FontSize);
    fields.Add("bestFit", m_BestFit);
    fields.Add("minSize", m_MinSize);
    fields.Add("maxSize", m_MaxSize);
    fields.Add("alignment", m_Alignment);
    fields.Add("bold", m_Format.style.bold);
    fields.Add("italic", m_Format.style.italic);
    fields.Add("richText", m_Format.richText);
    fields.Add("lineSpacing", m_Format.lineSpacing);
    fields.Add("outline", m_Decoration.outlineWidth);
    fields.Add("outlineColor", m_Decoration.outlineColor);
    fields.Add("shadowOffset", m_Decoration.shadowOffset);
    fields.Add("shadowColor", m_Decoration.shadowColor);
}

void UIText::SetText(std::string text) {
    // Setting the same text again, even on every frame, keeps the caches and leaves the parent's
    // layout alone.
    if (text != m_Text) {
        m_Text = std::move(text);
        Invalidate();
        MarkLayoutDirty();
    }
}

void UIText::MarkLayoutDirty() {
    RectTransform* rect = Rectangle();
    RectTransform* parent = rect ? rect->ParentRect() : nullptr;
    // Only a parent with a layout group makes use of the preferred size, so otherwise there is
    // nothing to rebuild.
    if (parent && Owner().IsActiveInHierarchy() && parent->GetComponent<LayoutGroup>()) {
        CanvasUpdateRegistry::MarkLayoutForRebuild(*rect);
    }
}

void UIText::SetColor(const Color& color) {
    if (color != GetColor()) {
        Graphic::SetColor(color);
        // The layout carries the colour in its style, so it has to be made again. The preferred
        // size doesn't depend on it, so the parent's layout isn't marked.
        Invalidate();
    }
}

std::shared_ptr<Font> UIText::GetFont() const {
    // The default is looked up on each call and m_Font stays empty, so the text keeps counting as
    // one without its own font.
    return m_Font ? m_Font : Font::Default();
}

void UIText::SetFont(std::shared_ptr<Font> font) {
    m_Font = std::move(font);
    Invalidate();
}

void UIText::SetFontSize(int size) {
    m_FontSize = size;
    Invalidate();
}

void UIText::SetBestFit(bool isBestFit) {
    m_BestFit = isBestFit;
    Invalidate();
}

void UIText::SetMinSize(int size) {
    m_MinSize = size;
    Invalidate();
}

void UIText::SetMaxSize(int size) {
    m_MaxSize = size;
    Invalidate();
}

void UIText::SetBold(bool isBold) {
    m_Format.style.bold = isBold;
    Invalidate();
}

void UIText::SetItalic(bool isItalic) {
    m_Format.style.italic = isItalic;
    Invalidate();
}

void UIText::SetRichText(bool isRichText) {
    m_Format.richText = isRichText;
    Invalidate();
}

void UIText::SetAlignment(eTextAnchor alignment) {
    m_Alignment = alignment;
    Invalidate();
}

int UIText::ShownSize() const {
    // Called for its side effect: Layout brings m_ShownSize up to date, which may be stale after a
    // setter.
    static_cast<void>(Layout());
    return m_ShownSize;
}

std::vector<size_t> UIText::LineStarts(const Rect& area) const {
    // Wraps at the width of the given area, but at the size that was fitted to the component's own
    // rectangle. The result is not cached.
    return MakeLayout(area.width, ShownSize()).lineStarts;
}

TextLayout UIText::MakeLayout(float width, int size) const {
    TextFormat format = m_Format;
    format.anchor = m_Alignment;
    format.alignment = LineAlignmentOf(m_Alignment);
    format.wrapWidth = width;
    format.style.size = static_cast<float>(size);
    format.style.color = GetColor();
    return TextLayout::Make(GetFont(), m_Text, format);
}

float UIText::PreferredWidth() const {
    constexpr float UNWRAPPED = 1.0e6f;
    // The width is so large that lines don't wrap. Best fit measures at its largest size: the
    // shown size depends on the rectangle, which a parent layout may in turn derive from this
    // answer.
    return MakeLayout(UNWRAPPED, m_BestFit ? m_MaxSize : m_FontSize).box.width;
}

float UIText::PreferredHeight() const {
    // Wraps at the present width, so the rectangle needs its final width before its height is
    // asked for.
    return MakeLayout(LocalRect().width, m_BestFit ? m_MaxSize : m_FontSize).box.height;
}

const TextLayout& UIText::Layout() const {
    const Rect area = LocalRect();
    // A layout gives the rectangle its size after the text was set: the lines follow it.
    if (m_Layout && area.Size() == m_LayoutArea) {
        return *m_Layout;
    }
    // Only the size is remembered, since moving the rectangle doesn't change the lines.
    m_LayoutArea = area.Size();
    if (!m_BestFit) {
        m_ShownSize = m_FontSize;
        m_Layout = MakeLayout(area.width, m_FontSize);
        return *m_Layout;
    }
    // Best fit takes the largest size between the two bounds whose lines stay within the rectangle.
    int size = m_MaxSize;
    TextLayout layout = MakeLayout(area.width, size);
    // Goes down one size at a time, with a full layout for each: from 40 to a fitting 33 makes
    // eight. At m_MinSize it stops even if the text still overflows, and a maximum below the
    // minimum is used as it is.
    while (size > m_MinSize && (layout.box.height > area.height || layout.box.width > area.width)) {
        --size;
        layout = MakeLayout(area.width, size);
    }
    m_ShownSize = size;
    m_Layout = std::move(layout);
    return *m_Layout;
}

Vector2 UIText::AnchorPoint(const Rect& area) const {
    // The alignments run along rows of three, from the top.
    const int index = static_cast<int>(m_Alignment);
    // Relies on the order of the enum's values. Index 5 gives column 2 and row 1, so across is 1
    // and up is 0.5: the middle of the right edge. Index 8 gives 1 and 0, the lower right corner,
    // as y grows upwards.
    const int column = index % 3;
    const int rowFromTop = index / 3;
    const float across = static_cast<float>(column) / 2.0f;
    const float up = 1.0f - static_cast<float>(rowFromTop) / 2.0f;
    return {area.x + area.width * across, area.y + area.height * up};
}

void UIText::Draw(Painter& painter) {
    if (m_Text.empty()) {
        return;
    }
    const Vector2 origin = AnchorPoint(LocalRect());
    // The translation is applied in local space, before the object's own transform, so the mesh
    // can lie relative to the anchor point.
    const Matrix4 localToWorld = glm::translate(GetTransform().LocalToWorld(), Vector3(origin, 0.0f));
    // The matrix's second column is the object's y axis, and its length is the scale in that
    // direction.
    const float pixelsPerUnit = painter.PixelsPerUnit() * glm::length(Vector2(localToWorld[1]));
    if (m_Shape && m_ShapeArea != LocalRect().Size()) {
        m_Shape.reset();
    }
    // At 200 pixels per unit the shape is made for 250, and growing up to 250 reuses it. A text
    // that shrinks keeps its finer shape, so a scaling animation doesn't rebuild it on every
    // frame.
    if (!m_Shape || pixelsPerUnit > m_ShapePixelsPerUnit) {
        m_ShapeArea = LocalRect().Size();
        m_ShapePixelsPerUnit = pixelsPerUnit * SHARPNESS_RESERVE;
        m_Shape = TextShape::Make(Layout(), m_Decoration, m_ShapePixelsPerUnit);
    }
    Color tint = Tint();
    // Tint and group alpha are applied while drawing and aren't baked into the shape, so a fade
    // leaves the caches alone.
    tint.a *= CanvasGroup::AlphaAt(Owner());
    // Lives until Draw returns, so it spans both painter calls below.
    const MaskedDrawing masked(painter, *this);
    if (masked.IsHidden()) {
        return;
    }
    painter.Use(*SharedMaterial(), m_Shape->texture.get());
    painter.DrawMesh(m_Shape->mesh, localToWorld, tint);
}

// The shape is made from the layout, so the two are dropped together; otherwise Draw would go on
// showing the old lines.
void UIText::Invalidate() {
    m_Layout.reset();
    m_Shape.reset();
}
