/*
 * Layers the label colours over a button type given as the template parameter, so that plain and
 * action buttons share one implementation.
 */
#pragma once

#include "engine/math/color.h"
#include "input_ui/scene_ui/action_ui_button.h"

class TextRenderer;

/// Adds to a kind of button a label that changes colour while it is pressed.
template <class Button>
class WithColoredText : public Button {
public:
    void Describe(Fields& fields) override;

    bool OnButtonDown() override;
    void OnButtonUp() override;
    void OnButtonFire() override;
    void OnButtonCancel() override;

protected:
    void SwitchButtonDownTextColor();
    void SwitchButtonUpTextColor();

private:
    Color m_UpStateTextColor = Color::WHITE;
    Color m_DownStateTextColor = Color::BLACK;
    // Must be set before the first press, as both colour switches go straight through it.
    Ref<TextRenderer> m_TextMesh;
};

// Stops including files from instantiating the members themselves; they link to the definitions in
// the .cpp.
extern template class WithColoredText<UIButton>;
extern template class WithColoredText<ActionUIButton>;

class ColoredTextUIButton : public WithColoredText<UIButton> {};
class ColoredTextActionUIButton : public WithColoredText<ActionUIButton> {};
