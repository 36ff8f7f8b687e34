#pragma once

#include "engine/scene/component.h"
#include "input_ui/canvas/oui_style.h"

class Graphic;

namespace OrvikStudios::OrvikUI {

class OUIButton;
class OUIImage;
class OUIText;

/// Gives a button the style's button colours, background and label.
class ButtonStyler : public Component, public IOUIStylable {
public:
    void Describe(Fields& fields) override;

    void SetStyle(const std::shared_ptr<OUIStyleResource>& style) override;

protected:
    void OnAddedByCode() override;

private:
    Ref<OUIButton> m_Button;
    bool m_IsBackgroundStyled = true;
    bool m_IsForegroundStyled = true;
};

/// Gives any graphic one colour of the style.
class GraphicColorStyler : public Component, public IOUIStylable {
public:
    enum class eColorType { DEFAULT, NEUTRAL, NEUTRAL_INVERTED, PRIMARY, PRIMARY_INVERTED, TEXT, TEXT_INVERTED };

    [[nodiscard]] static Color32 ColorOf(const OUIStyleResource& style, eColorType type);

    void Describe(Fields& fields) override;

    void SetStyle(const std::shared_ptr<OUIStyleResource>& style) override;

private:
    Ref<Graphic> m_Target;
    eColorType m_ColorType = eColorType::DEFAULT;
};

/// Colours a text field: its background neutral, its text in the text colour.
class TextFieldStyler : public Component, public IOUIStylable {
public:
    void Describe(Fields& fields) override;

    void SetStyle(const std::shared_ptr<OUIStyleResource>& style) override;

private:
    Ref<OUIImage> m_Background;
    Ref<OUIText> m_Text;
};

} // namespace OrvikStudios::OrvikUI
