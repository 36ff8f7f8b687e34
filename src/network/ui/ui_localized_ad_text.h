#pragma once

#include "engine/scene/component.h"

namespace OrvikStudios::OrvikUI {
class OUIImage;
class OUIText;
} // namespace OrvikStudios::OrvikUI

/// The advertisement label: its coloured fill grows to the left with the length of the text in the player's language.
class UILocalizedAdText : public Component {
public:
    static constexpr int REFERENCE_TEXT_LENGTH = 2;
    static constexpr float REFERENCE_FILL_WIDTH = 12.0f;

    void Describe(Fields& fields) override;

    void UpdateAdText();

protected:
    void OnCreate() override;

private:
    Ref<OrvikStudios::OrvikUI::OUIText> m_AdText;
    Ref<OrvikStudios::OrvikUI::OUIImage> m_AdTextColorFill;
    float m_RectLength = 0.0f;
};
