#pragma once

#include "engine/scene/component.h"
#include "input_ui/canvas/oui_style.h"

namespace OrvikStudios::OrvikUI {

class OUIExpandableLayoutElement;
class OUIImage;
class OUIToggleButton;
class SpriteSwapper;

/// A style-coloured overlay over an expandable section.
class OUIExpandableSectionOverlay : public Component, public IOUIStylable {
public:
    void Describe(Fields& fields) override;

    /// None is ignored; otherwise the overlay takes the style's background colour.
    void SetStyle(const std::shared_ptr<OUIStyleResource>& style) override;
    [[nodiscard]] Color GetColor() const { return m_Color; }
    void SetColor(const Color& color);

private:
    std::vector<Ref<OUIImage>> m_Images;
    std::shared_ptr<OUIStyleResource> m_Style;
    Color m_Color = Color::WHITE;
};

/// Opens its expandable element while its toggle button is on, and turns its arrow.
class OUIExpandableSection : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

    [[nodiscard]] OUIExpandableSectionOverlay* ContentOverlay() const { return m_ContentOverlay.Get(); }

private:
    void OnToggleValueChanged(bool isOn);

    Ref<OUIExpandableLayoutElement> m_Expandable;
    Ref<OUIExpandableSectionOverlay> m_ContentOverlay;
    Ref<OUIToggleButton> m_Toggle;
    Ref<SpriteSwapper> m_StateIndicator;
};

} // namespace OrvikStudios::OrvikUI
