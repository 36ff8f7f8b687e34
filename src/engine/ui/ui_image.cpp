/*
 * Draws a sprite in its rectangle, optionally keeping its proportions or showing only a left
 * share, and reports the sprite's size to layouts. Draw starts from DrawnArea, cuts it by the fill
 * amount and passes through the mask before it reaches the painter.
 */
#include "engine/ui/ui_image.h"

#include "engine/render/material.h"
#include "engine/render/painter.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/layout/layout_rebuilder.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>

void UIImage::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Add("sprite", m_Sprite);
    fields.Add("type", m_Type);
    fields.Add("fillAmount", m_FillAmount);
    fields.Add("preserveAspect", m_PreserveAspect);
}

void UIImage::SetSprite(Sprite sprite) {
    m_Sprite = std::move(sprite);
    RectTransform* rect = Rectangle();
    RectTransform* parent = rect ? rect->ParentRect() : nullptr;
    // The preferred size comes from the sprite, so a layout group in the parent has to arrange its
    // children again. Without one, or while inactive, nothing is marked.
    if (parent && Owner().IsActiveInHierarchy() && parent->GetComponent<LayoutGroup>()) {
        CanvasUpdateRegistry::MarkLayoutForRebuild(*rect);
    }
}

float UIImage::PreferredWidth() const {
    return m_Sprite ? m_Sprite.Area().width : 0.0f;
}

float UIImage::PreferredHeight() const {
    return m_Sprite ? m_Sprite.Area().height : 0.0f;
}

void UIImage::SetSpriteFromTexture(std::shared_ptr<Texture> texture) {
    SetSprite(texture ? Sprite::Of(std::move(texture)) : Sprite{});
}

void UIImage::SetFillAmount(float amount) {
    m_FillAmount = std::clamp(amount, 0.0f, 1.0f);
}

Rect UIImage::DrawnArea() const {
    Rect area = LocalRect();
    if (!m_PreserveAspect || !m_Sprite) {
        return area;
    }
    const Vector2 spriteSize = m_Sprite.Area().Size();
    // Empty sizes would divide by zero or give no scale, so the plain rectangle is returned.
    if (spriteSize.x <= 0.0f || spriteSize.y <= 0.0f || area.width <= 0.0f || area.height <= 0.0f) {
        return area;
    }
    // The smaller ratio keeps the whole sprite inside: 100 by 50 in 200 by 200 gives min(2, 4) =
    // 2, so 200 by 100, centred with 50 free above and below.
    const float scale = std::min(area.width / spriteSize.x, area.height / spriteSize.y);
    const Vector2 size = spriteSize * scale;
    const Vector2 center = area.Center();
    return {center.x - size.x / 2.0f, center.y - size.y / 2.0f, size.x, size.y};
}

void UIImage::Draw(Painter& painter) {
    Rect area = DrawnArea();
    Rect uvs = m_Sprite ? m_Sprite.Uvs() : Rect{0, 0, 1, 1};
    if (m_Type == eImageType::Filled) {
        // Area and uvs shrink by the same share, so the sprite is cut, not squeezed: at 0.25, a
        // 200 wide area shows the sprite's left quarter in 50.
        area.width *= m_FillAmount;
        uvs.width *= m_FillAmount;
    }
    if (area.width <= 0.0f || area.height <= 0.0f) {
        return;
    }
    const MaskedDrawing masked(painter, *this);
    if (masked.IsHidden()) {
        return;
    }
    painter.Use(*SharedMaterial(), m_Sprite ? m_Sprite.texture.get() : nullptr);
    painter.DrawRect(area, GetTransform().LocalToWorld(), DrawColor(), uvs);
}
