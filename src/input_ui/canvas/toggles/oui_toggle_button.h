/*
 * Declares a toggle that shows its value through button colours instead of a separate mark. Two
 * colour blocks, one for the background and one for the label, hold the colours for every state,
 * and the public colour methods choose the state to show. The label is optional, and text access
 * works without it.
 */
#pragma once

#include "input_ui/canvas/oui_text.h"
#include "input_ui/canvas/toggles/oui_toggle.h"

namespace OrvikStudios::OrvikUI {

/// A toggle drawn as a button: while on, its background and label show their pressed colours.
class OUIToggleButton : public OUIToggle {
public:
    void Describe(Fields& fields) override;

    // Null when no label is assigned, so check it before use.
    [[nodiscard]] OUIText* Label() const { return m_Text.Get(); }
    /// Empty without a label.
    [[nodiscard]] std::string GetText() const;
    void SetText(std::string text);
    [[nodiscard]] std::shared_ptr<Font> GetFont() const;
    void SetFont(std::shared_ptr<Font> font);
    [[nodiscard]] OUIText::eFontStyle GetFontStyle() const;
    void SetFontStyle(OUIText::eFontStyle style);
    // Refers to the live block, whose contents OnCreate and SetStyle replace.
    [[nodiscard]] const ColorBlock& BackgroundColors() const { return m_BackgroundColors; }
    [[nodiscard]] const ColorBlock& TextColors() const { return m_TextColors; }

    void SetStyle(const std::shared_ptr<OUIStyleResource>& style) override;

    // By default these three fade over each block's own duration; immediate makes the change take
    // no time.
    void SetNormalColors(bool immediate = false);
    void SetHighlightedColors(bool immediate = false);
    void SetPressedColors(bool immediate = false);
    /// Pressed while on, normal while off.
    void InitializeColors();

    void OnPointerEnter(const PointerEventData& data) override;
    void OnPointerExit(const PointerEventData& data) override;
    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnSubmit() override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnValueChanged(bool isOn) override;
    void DoStateTransition(eSelectionState state, bool instant) override;

private:
    // Takes a pointer to a ColorBlock member, such as &ColorBlock::pressedColor, so one method
    // serves all states.
    void SetColors(Color ColorBlock::* state, bool immediate);
    void SetBackgroundColor(const Color& color, float duration);
    void SetTextColor(const Color& color, float duration);
    static void CrossFadeGraphicColor(Graphic* graphic, const Color& color, float duration);
    void ShowResting(bool immediate = false);

    Ref<OUIText> m_Text;
    ColorBlock m_BackgroundColors;
    // Keeps its previous colours when SetStyle finds a mask that excludes text, unlike the
    // background block, which is reset.
    ColorBlock m_TextColors;
};

} // namespace OrvikStudios::OrvikUI
