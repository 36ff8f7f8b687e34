#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout/layout_element.h"

/// A sprite stretched over its rectangle. Filled, it shows only the share `FillAmount` of it, from the left.
class UIImage : public Graphic, public ILayoutElement {
public:
    enum class eImageType { Simple, Filled };

    void Describe(Fields& fields) override;

    [[nodiscard]] const Sprite& GetSprite() const { return m_Sprite; }
    void SetSprite(Sprite sprite);
    /// A sprite that covers the whole of a texture.
    void SetSpriteFromTexture(std::shared_ptr<Texture> texture);
    [[nodiscard]] eImageType Type() const { return m_Type; }
    void SetType(eImageType type) { m_Type = type; }
    [[nodiscard]] float FillAmount() const { return m_FillAmount; }
    void SetFillAmount(float amount);
    [[nodiscard]] bool PreserveAspect() const { return m_PreserveAspect; }
    void SetPreserveAspect(bool preserve) { m_PreserveAspect = preserve; }

    /// The part of the rectangle that the sprite covers.
    [[nodiscard]] Rect DrawnArea() const;
    void Draw(Painter& painter) override;

    /// The sprite's own size; nothing without a sprite.
    [[nodiscard]] float PreferredWidth() const override;
    [[nodiscard]] float PreferredHeight() const override;

private:
    Sprite m_Sprite;
    eImageType m_Type = eImageType::Simple;
    float m_FillAmount = 1.0f;
    bool m_PreserveAspect = false;
};
