#pragma once

#include "engine/text/text_layout.h"
#include "engine/text/text_shape.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout/layout_element.h"

#include <optional>

class Font;

/// How a text is set, as a whole, for whoever makes texts alike.
struct FontData {
    void Describe(Fields& fields);

    std::shared_ptr<Font> font;
    int fontSize = 40;
    bool bold = false;
    bool italic = false;
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 40;
    eTextAnchor alignment = eTextAnchor::UpperLeft;
    float lineSpacing = 1.0f;
    bool richText = true;
};

/// A text laid out inside its rectangle: wrapped to its width and, with best fit, shrunk to fit its height.
class UIText : public Graphic, public ILayoutElement {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] const std::string& Text() const { return m_Text; }
    virtual void SetText(std::string text);
    void SetColor(const Color& color) override;
    [[nodiscard]] std::shared_ptr<Font> GetFont() const;
    void SetFont(std::shared_ptr<Font> font);
    [[nodiscard]] int FontSize() const { return m_FontSize; }
    void SetFontSize(int size);
    [[nodiscard]] bool IsBestFit() const { return m_BestFit; }
    void SetBestFit(bool isBestFit);
    [[nodiscard]] int MinSize() const { return m_MinSize; }
    [[nodiscard]] int MaxSize() const { return m_MaxSize; }
    void SetMinSize(int size);
    void SetMaxSize(int size);
    [[nodiscard]] bool IsBold() const { return m_Format.style.bold; }
    void SetBold(bool isBold);
    [[nodiscard]] bool IsItalic() const { return m_Format.style.italic; }
    void SetItalic(bool isItalic);
    [[nodiscard]] bool IsRichText() const { return m_Format.richText; }
    void SetRichText(bool isRichText);
    [[nodiscard]] eTextAnchor Alignment() const { return m_Alignment; }
    void SetAlignment(eTextAnchor alignment);
    void ApplyFontData(const FontData& fontData);

    /// The size actually used, after best fit.
    [[nodiscard]] int ShownSize() const;
    /// The byte offset at which each line begins, when laid out in `area`.
    [[nodiscard]] std::vector<size_t> LineStarts(const Rect& area) const;
    [[nodiscard]] const TextLayout& Layout() const;

    void Draw(Painter& painter) override;

    /// The width of its longest line unwrapped, and the height of its lines wrapped to its width.
    [[nodiscard]] float PreferredWidth() const override;
    [[nodiscard]] float PreferredHeight() const override;

protected:
    void Invalidate();
    /// The layout around it measures it anew at the next canvas update.
    void MarkLayoutDirty();

private:
    [[nodiscard]] TextLayout MakeLayout(float width, int size) const;
    [[nodiscard]] Vector2 AnchorPoint(const Rect& area) const;

    std::string m_Text;
    std::shared_ptr<Font> m_Font;
    int m_FontSize = 40;
    bool m_BestFit = false;
    int m_MinSize = 10;
    int m_MaxSize = 40;
    eTextAnchor m_Alignment = eTextAnchor::MiddleCenter;
    TextFormat m_Format;
    TextDecoration m_Decoration;
    mutable std::optional<TextLayout> m_Layout;
    mutable Vector2 m_LayoutArea{0.0f};
    mutable int m_ShownSize = 0;
    std::optional<TextShape> m_Shape;
    float m_ShapePixelsPerUnit = 0.0f;
    Vector2 m_ShapeArea{0.0f};
};
