#pragma once

#include "engine/render/renderer.h"
#include "engine/text/text_layout.h"
#include "engine/text/text_shape.h"

#include <optional>

/// A text in the scene. Its bounds follow every change at once. An em is `FontSize` times `CharacterSize` / 10 units
/// high, so at the default character size the font size is in units.
class TextRenderer : public Renderer {
public:
    static constexpr float DEFAULT_CHARACTER_SIZE = 10.0f;

    TextRenderer();

    void Describe(Fields& fields) override;
    void OnFieldsAnimated() override { Invalidate(); }

    const std::string& Text() const { return m_Text; }
    void SetText(std::string text) { Change(m_Text, std::move(text)); }
    std::shared_ptr<Font> GetFont() const;
    void SetFont(std::shared_ptr<Font> font) { Change(m_Font, std::move(font)); }
    int FontSize() const { return m_FontSize; }
    void SetFontSize(int size) { Change(m_FontSize, size); }
    float CharacterSize() const { return m_CharacterSize; }
    void SetCharacterSize(float size) { Change(m_CharacterSize, size); }
    /// Of the letters; its alpha fades the outline and the shadow too.
    Color TextColor() const { return m_Format.style.color; }
    void SetTextColor(const Color& color) { Change(m_Format.style.color, color); }
    eTextAnchor Anchor() const { return m_Format.anchor; }
    void SetAnchor(eTextAnchor anchor) { Change(m_Format.anchor, anchor); }
    eTextAlignment Alignment() const { return m_Format.alignment; }
    void SetAlignment(eTextAlignment alignment) { Change(m_Format.alignment, alignment); }
    bool IsRichText() const { return m_Format.richText; }
    void SetRichText(bool isRichText) { Change(m_Format.richText, isRichText); }

    Bounds LocalBounds() const override;
    void Draw(Painter& painter) override;

private:
    template <class T>
    void Change(T& member, T value) {
        if (member != value) {
            member = std::move(value);
            Invalidate();
        }
    }

    void Invalidate();
    const TextLayout& Layout() const;

    std::string m_Text;
    std::shared_ptr<Font> m_Font;
    int m_FontSize = 32;
    float m_CharacterSize = DEFAULT_CHARACTER_SIZE;
    TextFormat m_Format;
    TextDecoration m_Decoration;
    mutable std::optional<TextLayout> m_Layout;
    std::optional<TextShape> m_Shape;
    float m_ShapePixelsPerUnit = 0.0f;
};
